#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/schreibweise.h"

namespace quotiva::cli {

// What the command line asks for.
struct TOptionen {
    bool Laengen = false;     // --laengen: pre-period, period and notation lengths
    bool Approx = false;      // --approx: the 50-digit approximation
    bool Json = false;        // --json: one JSON object per input
    bool Erklaerung = false;  // --erklaerung: why the period is what it is
    std::optional<TSchreibweise> Schreibweise;  // --schreibweise: another form, whole period
    bool Punkt = false;       // --punkt: a decimal point instead of the comma
    bool Hilfe = false;       // --help
    bool Version = false;     // --version
    std::vector<std::string> Eingaben;  // the inputs; none: read standard input
};

// The options and inputs of argv[1..], or the text of a usage error.
// Options begin with "--" (and "-h"); "--" ends them, so anything after it,
// and any other argument, is an input ("-1/2" is a fraction).
std::variant<TOptionen, std::string> LiesBefehlszeile(int argc, const char* const* argv);

// The texts for --help and --version.
std::string Hilfetext();
std::string Versionstext();

}  // namespace quotiva::cli
