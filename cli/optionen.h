#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/lesen/einfachsterbruch.h"
#include "core/schreiben/schreibweise.h"
#include "core/ueben/blattangabe.h"

namespace quotiva::cli {

// Fractional positions Von to Bis, 1 being the first after the point.
struct TZiffernBereich {
    std::uint64_t Von = 1;
    std::uint64_t Bis = 1;
};

// The most digits --ziffer A-B writes.
inline constexpr std::uint64_t MaxZiffernBereich = 100000000;

// What the command line asks for.
struct TOptionen {
    bool Laengen = false;     // --laengen: pre-period, period and notation lengths
    bool Approx = false;      // --approx: the 50-digit approximation
    bool Json = false;        // --json: one JSON object per input
    bool Erklaerung = false;  // --erklaerung: why the period is what it is
    bool Rechenweg = false;   // --rechenweg: the written division or the equation method
    TSchreibweise Schreibweise = TSchreibweise::P;  // --schreibweise: the form only
    bool Punkt = false;       // --punkt: the decimal sign only, wherever one is written
    std::optional<TLesart> Lesart;  // --gerundet, --abgeschnitten: how decimals are read
    int Basis = 10;                 // --basis: the base fractions are written and decimals read in
    std::optional<TZiffernBereich> Ziffer;  // --ziffer N or A-B: the digits there instead of the notation
    bool NurLaengen = false;  // --nur-laengen: the lengths instead of the notation
    bool Gemischt = false;    // --gemischt: a fraction written as a mixed number
    bool Bild = false;        // --bild: the one input's remainder cycle as an SVG document, nothing else
    std::optional<TBlattAngabe> Blatt;  // --blatt: a worksheet in LaTeX instead of conversions
    bool Hilfe = false;       // --help
    bool Version = false;     // --version
    std::vector<std::string> Eingaben;  // the inputs; "-" (or none): standard input

    char Dezimalzeichen() const { return Punkt ? '.' : ','; }
};

// One option of the command line, as parsing, the help and the tests of the
// completions and the manual read it.
struct TOption {
    std::string_view Name;      // "--basis"
    std::string_view Kurzname;  // "-h", or empty
    std::string_view Wert;      // what the help calls its value ("N"); empty for a switch
    // Sets in `o` what the option asks for, `wert` being its value (empty
    // for a switch); the text of a usage error, or nothing.
    std::optional<std::string> (*Setze)(TOptionen& o, std::string_view wert);
    std::string Fehlt;               // the usage error when its value is missing
    std::vector<std::string> Hilfe;  // its lines in the help; "--name WERT\ttext" starts a second form
};

// Every option, in the order the help lists them.
const std::vector<TOption>& Optionstabelle();

// "--name=wert" as its name and value; any other argument as a name alone.
struct TOptionsWort {
    std::string_view Name;
    std::optional<std::string_view> Wert;
};
TOptionsWort TeileOption(std::string_view argument);

// The options and inputs of argv[1..], or the text of a usage error.
// Options begin with "--", short ones with "-" and a letter ("-h"; any
// other is unknown); "--" ends them. "-" alone stands for standard input,
// and "-" before a digit, a decimal sign or a base prefix is an input
// ("-1/2", "-,5", "-$FF/3"), as before a letter that is a digit of the
// base --basis names ("-A,8" with --basis 16); "-h" stays the help.
std::variant<TOptionen, std::string> LiesBefehlszeile(int argc, const char* const* argv);

// What the command line asks for that matters before it is read: the base,
// which decides whether "-A,8" is an input, and whether a usage error is
// reported in JSON too. Looked for in every option before "--", so that an
// error in an earlier one does not hide them; a value that is no base is
// left to LiesBefehlszeile to refuse.
struct TVorab {
    int Basis = 10;
    bool Json = false;
};
TVorab Vorab(int argc, const char* const* argv);

// What the inputs lack for the options read, as the text of a usage error:
// --bild takes exactly one input, given as an argument.
std::optional<std::string> Eingabenfehler(const TOptionen& o);

// The texts for --help and --version.
std::string Hilfetext();
std::string Versionstext();

}  // namespace quotiva::cli
