#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quotiva {

// The program's own notation (comma, "p") for a text in any of the forms,
// or nothing when the text is none of them. One line break at the end
// ("\n" or "\r\n"), surrounding blanks and tabs, and one surrounding pair
// of math delimiters ("$…$", "\(…\)" or "\[…\]", with blanks and tabs
// inside) are ignored; then an optional "-" (U+2212
// too) or "+", the integer digits (empty before a decimal sign means 0), the
// decimal sign ("," or ".", "{,}" too), the pre-period digits, and the
// period as "p" and digits, "(" digits ")", "\overline{" digits "}" or
// "\overline" and one digit ("\bar" likewise), or a trailing run of digits
// each followed by U+0305 or U+0304. Without a period at least one digit
// stands beside the decimal sign, and one that ends the text leaves the
// integer ("123." is "123", "+0,5" is "0,5"); a text of only "-" and digits
// comes back unchanged. Digits are kept exactly as written.
//
// In another base (2 to 36) the same forms with the digits of that base,
// letters in either case for 10 to 35 (but the lower-case "p"), as
// quotiva-cli writes them ("0,2(A)", "0{,}2\overline{A}"), into the shape
// AusBasis reads.
std::optional<std::string> AusSchreibweise(std::string_view text, int basis = 10);

// False where no text that begins with `anfang` is one AusSchreibweise
// reads in `basis`: it holds a character that none of the forms writes, a letter
// outside "\overline" and "\bar", or a byte of a character other than
// U+0305, U+0304 and U+2212. True promises nothing: only the characters are
// looked at, not their order. Lets a reader give up on a long text early.
bool KannSchreibweiseBeginnen(std::string_view anfang, int basis = 10);

// Whether `anfang` is made only of the single characters `zeichen` and the
// words `worte`, a word cut by the end of `anfang` counted: what the
// early verdicts on a long text look at.
bool NurZeichenUndWorte(std::string_view anfang, std::string_view zeichen, std::span<const std::string_view> worte);

}  // namespace quotiva
