#pragma once

#include <cstdio>
#include <string_view>

namespace quotiva::cli {

// A write or read that failed, with the system's error number.
struct TSchreibfehler {
    int Nummer = 0;
};
struct TLesefehler {
    int Nummer = 0;
};

// An output stream whose every write is checked: a failure (a full disk, a
// reader that has gone) raises TSchreibfehler as soon as the stream notices
// it, at the latest when Leere() flushes it.
class TSchreiber {
public:
    explicit TSchreiber(std::FILE* datei) : datei_(datei) {}

    void operator()(std::string_view text);
    void Leere();

private:
    std::FILE* datei_;
};

}  // namespace quotiva::cli
