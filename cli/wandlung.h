#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/optionen.h"
#include "core/zahlen/bruch.h"
#include "core/perioden/laengeninbasis.h"
#include "core/erklaerungen/erklaerung.h"
#include "core/perioden/periodenanalyse.h"

namespace quotiva::cli {

// What one input gave. A fraction whose period is too long to print keeps
// its fraction and analysis beside the message.
struct TErgebnis {
    bool AusBruch = false;                      // the input was a fraction
    bool AusAusdruck = false;                   // the input was an expression of several numbers
    std::optional<TPeriodenAnalyse> Analyse;    // the fraction in lowest terms, its pre-period and period
    std::optional<TBasisLaengen> Laengen;       // its pre-period and period in the base asked for
    std::optional<TLesart> Lesart;              // a decimal read as rounded or cut digits
    std::optional<TErklaerungsZeile> Suche;     // what that reading searched
    std::optional<TBruch> Eingabe;              // a fraction as written, not reduced, where it fits
    std::optional<std::vector<std::string>> Rechenweg;  // its lines, with --rechenweg
    std::optional<std::string> Meldung;         // why the input failed
    std::optional<std::size_t> FehlerPosition;  // where its text stopped being one, when that was why

    bool Umgewandelt() const { return !Meldung; }
};

// The longest period quotiva-cli prints.
inline constexpr std::uint64_t MaxDruckPeriode = 100000000;

// Converts one input, without blanks or byte-order mark around it: with a
// fraction bar ("/", ":", "÷") a fraction as BruchAusText reads it;
// otherwise a decimal in any notation, read exactly or as the options say.
// In base 10, read exactly, an input neither reads whole is an expression
// (Rechne's grammar) where that reading gets further: "0,p3 + 0,p6",
// "1/2,5". Never throws.
TErgebnis Wandle(std::string_view eingabe, const TOptionen& optionen);

// Whether a decimal read as rounded or cut digits gets the sentence on
// what was searched (ErklaereSuche): only where it is written, with --json
// or --erklaerung. It quotes the text as typed, leading zeros and all (a
// long line's by its first and last characters).
bool SuchsatzGefragt(const TOptionen& o);

// `eingabe` without a leading UTF-8 byte-order mark and surrounding blanks and tabs.
std::string_view OhneRand(std::string_view eingabe);

// What is known of a line from its beginning `anfang` alone: what it gives
// as a fraction, and as a decimal, wherever every line that begins so gives
// the same (its text stopped being one at a character before the last of
// `anfang`, and as a decimal no other form can begin so). Whether it is a
// fraction, a fraction bar anywhere in it decides (HatBruchstrich). Lets a
// long line be refused without holding the rest of it.
struct TVorentscheidung {
    std::optional<TErgebnis> AlsBruch;
    std::optional<TErgebnis> AlsDezimal;

    // The result, once it no longer depends on the rest of the line.
    const TErgebnis* Ergebnis(bool strich) const
    {
        const std::optional<TErgebnis>& e = strich ? AlsBruch : AlsDezimal;
        return AlsBruch && (strich || AlsDezimal) ? &*e : nullptr;
    }
};
void Vorentscheide(std::string_view anfang, const TOptionen& optionen, TVorentscheidung& v);

}  // namespace quotiva::cli
