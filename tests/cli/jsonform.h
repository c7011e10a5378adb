#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The keys of every object --json writes, in their order.
inline const std::vector<std::string> JsonSchluessel = {
    "version", "eingabe", "gekuerzt", "lesart",        "bruch",   "zaehler", "nenner",    "gemischt",   "notation", "vorperiode",
    "periode", "stringlaenge", "approximation", "meldung", "basis", "ziffer", "suche", "erklaerung", "rechenweg"};

// Each line of what --json wrote, parsed by a real JSON parser, each checked
// for the one shape: every key in its order, each value of its type.
inline std::vector<nlohmann::ordered_json> JsonZeilen(const std::string& aus)
{
    std::vector<nlohmann::ordered_json> zeilen;
    if (aus.empty() || aus.back() != '\n') {
        ADD_FAILURE() << "not ended by a line break: " << aus.substr(0, 300);
    }
    for (std::size_t von = 0; von < aus.size();) {
        const std::size_t bis = std::min(aus.find('\n', von), aus.size());
        const std::string zeile = aus.substr(von, bis - von);
        von = bis + 1;
        SCOPED_TRACE(zeile.substr(0, 300));
        const nlohmann::ordered_json j = nlohmann::ordered_json::parse(zeile, nullptr, false);
        if (j.is_discarded()) {
            ADD_FAILURE() << "no JSON";
            continue;
        }
        std::vector<std::string> namen;
        for (const auto& [name, wert] : j.items()) {
            namen.push_back(name);
        }
        EXPECT_EQ(namen, JsonSchluessel);
        if (namen != JsonSchluessel) {
            continue;
        }
        EXPECT_EQ(j["version"], 1);
        // A command line not understood has no input and no base, but its message.
        const bool aufruffehler = j["eingabe"].is_null();
        if (aufruffehler) {
            EXPECT_TRUE(j["meldung"].is_string());
            for (const auto& [name, wert] : j.items()) {
                EXPECT_TRUE(name == "version" || name == "meldung" || wert.is_null()) << name;
            }
            zeilen.push_back(j);
            continue;
        }
        EXPECT_TRUE(j["eingabe"].is_string());
        EXPECT_TRUE(j["gekuerzt"].is_boolean());
        EXPECT_TRUE(j["basis"].is_number_integer());
        EXPECT_TRUE(j["vorperiode"].is_number_integer() || j["vorperiode"].is_null());
        for (const char* text : {"lesart", "bruch", "zaehler", "nenner", "gemischt", "notation", "periode",
                                 "stringlaenge", "approximation", "meldung", "ziffer", "suche"}) {
            EXPECT_TRUE(j[text].is_string() || j[text].is_null()) << text;
        }
        for (const char* liste : {"erklaerung", "rechenweg"}) {
            EXPECT_TRUE(j[liste].is_array() || j[liste].is_null()) << liste;
            if (j[liste].is_array()) {
                for (const auto& eintrag : j[liste]) {
                    EXPECT_TRUE(eintrag.is_string()) << liste;
                }
            }
        }
        // A converted input has its fraction; a failed one keeps what is known.
        if (j["meldung"].is_null()) {
            EXPECT_TRUE(j["bruch"].is_string());
        }
        zeilen.push_back(j);
    }
    return zeilen;
}
