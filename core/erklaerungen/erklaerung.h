#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/zahlen/bruch.h"
#include "core/lesen/einfachsterbruch.h"
#include "core/perioden/periodenanalyse.h"

namespace quotiva {

// One line of an explanation: what it is about, and what is said of it.
struct TErklaerungsZeile {
    std::string Titel;
    std::string Text;
};

// Why b has the pre-period and period it has, in German, UTF-8, exponents as
// superscript digits: the reduced fraction, the denominator as 2^a 5^b Rest
// with Rest's factorisation, the pre-period as the larger exponent, the
// period as the order of 10 modulo Rest with Carmichael's lambda, its length
// also where a search remainder by remainder stops short of it, and the
// first digits (at most MaxZiffern) after `dezimalzeichen`.
//
// In a base other than 10 (2 to 36) the same for the expansion in that
// base: a line on the base names its primes (and that the explanation's
// numbers are decimal, its digits in the base), the pre-period is for each
// prime of the base in the denominator its exponent there divided by its
// exponent in the base, rounded up, the largest of these (in base 16, 2⁵
// gives ⌈5/4⌉ = 2 places), the rest is the denominator without the base's
// primes, the period the order of the base modulo the rest, and the digits
// are those of the base, "…" where they are cut.
//
// Raises what Kuerzen raises, and std::invalid_argument for a sign other
// than ',' or '.' or a base outside 2 to 36.
std::vector<TErklaerungsZeile> ErklaereBruch(TBruch b, char dezimalzeichen = ',', int basis = 10);

// The same for the fraction `a` analysed, as if it had been given reduced:
// for a caller that has the analysis already.
std::vector<TErklaerungsZeile> ErklaereBruch(const TPeriodenAnalyse& a, char dezimalzeichen = ',', int basis = 10);

// What EinfachsterBruch searched to find `ergebnis` for `text`, as the
// explanation's first line: "0,8 gerundet (ab 5 aufgerundet): einfachster
// Bruch von 0,75 einschließlich bis 0,85 ausschließlich ist 3/4 (genau
// 0,75)", the exact notation cut after 60 digits with "…". Raises what Suchintervall and Kuerzen raise.
TErklaerungsZeile ErklaereSuche(std::string_view text, TLesart lesart, TBruch ergebnis);

// The same with `dezimalzeichen` for every decimal sign of the line, the
// one of `text` included; a text longer than `ganzBis` characters, and the
// ends of its interval, quoted by their first and last 30 characters around
// "…" (the sentence names the digits three times: a caller that holds a
// long line passes LangesZitat). std::invalid_argument for a sign other
// than ',' or '.'.
inline constexpr std::size_t LangesZitat = 1000;
TErklaerungsZeile ErklaereSuche(std::string_view text, TLesart lesart, TBruch ergebnis, char dezimalzeichen,
                                std::size_t ganzBis = SIZE_MAX);

// b in another base as the explanation's line: "Basis 2" with "Vorperiode 1
// Stelle, Periode 4 Stellen: 0,0p0011", the digits cut after 60 with "…".
// Raises what LaengenInBasis raises; std::invalid_argument for a
// `dezimalzeichen` other than ',' or '.'.
TErklaerungsZeile ErklaereBasis(TBruch b, int basis, char dezimalzeichen = ',');

// A count in German digit groups: "1.000.001".
std::string Gruppiert(std::uint64_t w);

// The digits of w as superscripts ("²³" for 23).
std::string Hochgestellt(std::uint64_t w);

// Digits 0-9 as superscripts, in any base up to 10 ("¹⁰¹" for 101).
std::string Hochgestellt(std::string_view ziffern);

}  // namespace quotiva
