#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/zahlen/bruch.h"
#include "core/zahlen/gruppiert.h"
#include "core/lesen/einfachsterbruch.h"
#include "core/perioden/periodenanalyse.h"

namespace quotiva {

// The two parts of an explanation: what a pupil learns at school, and the
// number theory behind it.
enum class TErklaerungsTeil {
    Schule,
    Fortgeschrittene,
};

// One line of an explanation: what it is about, what is said of it, and the
// part it belongs to.
struct TErklaerungsZeile {
    std::string Titel;
    std::string Text;
    TErklaerungsTeil Teil = TErklaerungsTeil::Schule;
};

// The heading of the explanation's second part.
inline constexpr std::string_view FortgeschritteneTitel = "Für Fortgeschrittene";

// Why b has the pre-period and period it has, in German, UTF-8, exponents as
// superscript digits. First, in school words (TErklaerungsTeil::Schule): the
// reduced fraction; whether its expansion is "endlich", "rein periodisch"
// or "gemischt periodisch", because of the prime factors of the reduced
// denominator; the denominator's factorisation; the pre-period as the larger
// exponent of 2 and 5; the remainders of the division, of which only 1 to
// n - 1 can occur, listed for this fraction up to MaxReste of them ("dann
// wieder 1" where one comes back); the period as the steps until a
// remainder comes back, its length also where a search remainder by
// remainder stops short of it; and the first digits (at most MaxZiffern)
// after `dezimalzeichen`. Then, for those who know number theory
// (TErklaerungsTeil::Fortgeschrittene): the denominator without the factors
// 2 and 5, the period as the order of 10 modulo it, and Carmichael's lambda,
// which the period divides. "Rest" is only ever the division's remainder.
// A whole number is written without "/1".
//
// In a base other than 10 (2 to 36) the same for the expansion in that
// base: a line on the base names its primes (and that the explanation's
// numbers are decimal, its digits in the base), the base's primes take the
// place of 2 and 5, the pre-period is for each prime of the base in the
// denominator its exponent there divided by its exponent in the base,
// rounded up, the largest of these (in base 16, 2⁵ gives ⌈5/4⌉ = 2 places),
// the period the order of the base modulo the denominator without the
// base's primes, and the digits are those of the base, "…" where they are
// cut.
//
// Raises what Kuerzen raises, and std::invalid_argument for a sign other
// than ',' or '.' or a base outside 2 to 36.
std::vector<TErklaerungsZeile> ErklaereBruch(TBruch b, char dezimalzeichen = ',', int basis = 10);

// The same for the fraction `a` analysed, as if it had been given reduced:
// for a caller that has the analysis already.
std::vector<TErklaerungsZeile> ErklaereBruch(const TPeriodenAnalyse& a, char dezimalzeichen = ',', int basis = 10);

// The same for `b` as typed, whose lowest terms `a` analyses: its first
// line says "2/6 = 1/3 gekürzt" where a pupil typed 2/6.
std::vector<TErklaerungsZeile> ErklaereBruch(TBruch b, const TPeriodenAnalyse& a, char dezimalzeichen = ',',
                                             int basis = 10);

// An explanation as lines of text, "Titel: Text", in its order; before the
// first line of the second part the heading FortgeschritteneTitel on a line
// of its own (a line without ": ").
std::vector<std::string> ErklaerungsText(const std::vector<TErklaerungsZeile>& zeilen);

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

// The digits of w as superscripts ("²³" for 23).
std::string Hochgestellt(std::uint64_t w);

// Digits 0-9 as superscripts, in any base up to 10 ("¹⁰¹" for 101).
std::string Hochgestellt(std::string_view ziffern);

}  // namespace quotiva
