#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/optionen.h"
#include "core/zahlen/bruch.h"
#include "core/basen/basis.h"
#include "core/erklaerungen/erklaerung.h"
#include "core/perioden/periodenanalyse.h"

namespace quotiva::cli {

// What one input gave. A fraction whose period is too long to print keeps
// its fraction and analysis beside the message.
struct TErgebnis {
    bool AusBruch = false;                      // the input was a fraction
    std::optional<TPeriodenAnalyse> Analyse;    // the fraction in lowest terms, its pre-period and period
    std::optional<TBasisLaengen> Laengen;       // its pre-period and period in the base asked for
    std::optional<TLesart> Lesart;              // a decimal read as rounded or cut digits
    std::optional<TErklaerungsZeile> Suche;     // what that reading searched
    std::optional<TBruch> Eingabe;              // a fraction as typed, not reduced
    std::optional<std::string> Notation;        // a decimal in the program's own form
    std::optional<std::string> Meldung;         // why the input failed

    bool Umgewandelt() const { return !Meldung; }
};

// The longest period quotiva-cli prints.
inline constexpr std::uint64_t MaxDruckPeriode = 100000000;

// Converts one input, without blanks or byte-order mark around it: with a
// "/" the numerator and denominator texts as the window's integer fields
// read them (and -9223372036854775808 as written); otherwise a decimal in
// any notation, read exactly or as the options say. Never throws.
TErgebnis Wandle(std::string_view eingabe, const TOptionen& optionen);

// `eingabe` without a leading UTF-8 byte-order mark and surrounding blanks and tabs.
std::string_view OhneRand(std::string_view eingabe);

}  // namespace quotiva::cli
