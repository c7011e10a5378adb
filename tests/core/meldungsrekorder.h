/*
 * Installs a handler that appends each message to a vector, and puts the previous handler back on
 * destruction.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/quotiva.h"

// Collects the core's messages while it lives, then restores the display.
class MeldungsRekorder {
public:
    MeldungsRekorder()
        : vorher_(quotiva::SetzeMeldungsanzeige([this](const std::string& m) { meldungen.push_back(m); }))
    {
    }
    ~MeldungsRekorder() { quotiva::SetzeMeldungsanzeige(std::move(vorher_)); }
    // The installed lambda captures this, so the object must stay where it was built.
    MeldungsRekorder(const MeldungsRekorder&) = delete;
    MeldungsRekorder& operator=(const MeldungsRekorder&) = delete;

    std::vector<std::string> meldungen;

private:
    quotiva::Meldungsanzeige vorher_;
};
