#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/optionen.h"
#include "core/bruch.h"
#include "core/erklaerung.h"

namespace quotiva::cli {

// Everything one input gave, as far as it exists.
struct TErgebnis {
    bool Umgewandelt = false;                 // a result exists; else Meldung says why not
    bool AusBruch = false;                    // the input was a fraction
    std::optional<TBruch> Bruch;              // the fraction: as typed, or as read back (reduced)
    std::optional<std::string> Notation;      // the decimal notation, for a fraction
    std::optional<std::int64_t> Vorperiode;
    std::optional<std::int64_t> Periode;      // empty after a failed period search
    std::optional<std::int64_t> Stringlaenge;
    std::optional<std::string> Approximation;
    std::optional<std::string> Meldung;       // the failure, or the period search's message
    std::vector<TErklaerungsZeile> Erklaerung;
};

// Converts one input: with a "/" the numerator and denominator texts as the
// window's integer fields read them, into the notation (and what the options
// add); otherwise the decimal back into a reduced fraction. Never throws for
// any input.
TErgebnis Wandle(std::string_view eingabe, const TOptionen& optionen);

}  // namespace quotiva::cli
