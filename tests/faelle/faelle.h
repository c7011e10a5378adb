#pragma once

// Tables of cases that the core's tests and the browser tests of the web
// edition both read, so that both check the same answers: one case a line,
// fields separated by tabs, lines starting with "#" and empty lines skipped.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/quotiva.h"
#include "../core/fehlererwartung.h"

namespace faelle {

using TZeile = std::vector<std::string>;

// The rows of tests/faelle/<name>; a missing file is an error, never an empty table.
inline std::vector<TZeile> Lies(std::string_view name)
{
    const std::string pfad = std::string(QUOTIVA_FAELLE) + "/" + std::string(name);
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        throw std::runtime_error("cannot read " + pfad);
    }
    std::vector<TZeile> zeilen;
    for (std::string zeile; std::getline(datei, zeile);) {
        if (zeile.empty() || zeile.front() == '#') {
            continue;
        }
        TZeile felder;
        std::size_t anfang = 0;
        for (std::size_t tab; (tab = zeile.find('\t', anfang)) != std::string::npos; anfang = tab + 1) {
            felder.push_back(zeile.substr(anfang, tab - anfang));
        }
        felder.push_back(zeile.substr(anfang));
        zeilen.push_back(std::move(felder));
    }
    if (zeilen.empty()) {
        throw std::runtime_error(pfad + " holds no case");
    }
    return zeilen;
}

// "z/n" as written in the tables.
inline quotiva::TBruch Bruch(const std::string& text)
{
    const std::size_t strich = text.find('/');
    return {std::stoll(text.substr(0, strich)), std::stoll(text.substr(strich + 1))};
}

// Whether `aufruf` gives what a table's last column expects: a fraction
// "z/n", "ueberlauf" (EIntOverflow) or "syntax:" and the message (and the
// position the message names, where it names one).
template <class F>
::testing::AssertionResult Erwartet(F&& aufruf, const std::string& erwartet)
{
    if (erwartet == "ueberlauf") {
        return Wirft<quotiva::EIntOverflow>(aufruf, "Arithmetic overflow");
    }
    if (erwartet.rfind("syntax:", 0) == 0) {
        const std::string meldung = erwartet.substr(7);
        ::testing::AssertionResult wirft = Wirft<quotiva::ESyntaxException>(aufruf, meldung);
        // The position the error carries is the one its message names.
        const std::size_t genannt = meldung.rfind("Position ");
        if (!wirft || genannt == std::string::npos) {
            return wirft;
        }
        try {
            aufruf();
        } catch (const quotiva::ESyntaxException& e) {
            if (e.Position() != std::stoul(meldung.substr(genannt + 9))) {
                return ::testing::AssertionFailure() << "position " << e.Position() << ", the message names another";
            }
        }
        return wirft;
    }
    const quotiva::TBruch b = aufruf();
    if (b == Bruch(erwartet)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << b.Zaehler << "/" << b.Nenner << ", expected " << erwartet;
}

inline quotiva::TLesart Lesart(const std::string& name)
{
    return name == "gerundet" ? quotiva::TLesart::Gerundet : quotiva::TLesart::Abgeschnitten;
}

inline quotiva::TSchreibweise Schreibweise(const std::string& name)
{
    if (name == "p") {
        return quotiva::TSchreibweise::P;
    }
    if (name == "klammern") {
        return quotiva::TSchreibweise::Klammern;
    }
    if (name == "ueberstrich") {
        return quotiva::TSchreibweise::Ueberstrich;
    }
    if (name == "latex") {
        return quotiva::TSchreibweise::LaTeX;
    }
    throw std::invalid_argument("unknown form " + name);
}

}  // namespace faelle
