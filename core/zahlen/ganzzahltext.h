#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The integer syntax every integer text of the program shares, here and
// nowhere else:
//
//   zahl    = [ "+" | "-" | "−" ] [ praefix ] ziffer { ziffer }
//   praefix = "$" | "x" | "X" | "0x" | "0X"   hexadecimal
//           | "%"                             binary
//           | "&"                             octal
//   ziffer  = a digit of the base: 0-9, A-F in either case
//
// Blanks (space, tab) around a number belong to the text that holds it.
// The minus sign U+2212 (−) stands for "-" only where a number is read from
// a line of text (TGanzzahlArt::Text), never in an integer field.
namespace quotiva {

// Which numbers a zahl takes.
enum class TGanzzahlArt {
    // As an integer field: with a sign; decimal from -9223372036854775808 to
    // 9223372036854775807, in the other bases any 64-bit pattern, read as
    // two's complement and negated modulo 2^64 by a "-".
    Feld,
    // As Feld, with U+2212 as a "-" too: a number in a line of text, where a
    // typeset or pasted minus is that sign.
    Text,
    // Without a sign, from 0 to 9223372036854775807 in every base.
    Betrag,
};

// What keeps the text from being a zahl.
enum class TGanzzahlFehler {
    Keiner,
    UnerwartetesZeichen,  // a character that does not belong (a digit of a larger base too)
    ZifferFehlt,          // the text ends where a digit is due
    ZuGross,              // a digit takes the number past its range
};

// One zahl as written.
struct TGanzzahl {
    std::uint64_t Betrag = 0;  // the magnitude as written
    bool Minus = false;        // a "-" (or "−") stood before it
    unsigned Basis = 10;
    // The 0-based index after the last digit, or of the fault (the text's
    // length where a digit is missing at its end).
    std::size_t Ende = 0;
    TGanzzahlFehler Fehler = TGanzzahlFehler::Keiner;

    // The signed 64-bit value, as an integer field gives it.
    std::int64_t Wert() const;
};

// Reads a zahl in `text` from the 0-based index `anfang` on, as far as its
// digits go: whatever follows them is the caller's to judge. Linear in the
// number's length.
TGanzzahl LiesGanzzahl(std::string_view text, std::size_t anfang, TGanzzahlArt art);

// Whether `text` begins as the number of an integer text does after its
// sign: with a digit, or with a base prefix and a digit of that base ("x1F",
// "0x1F", "%1"; "x" alone does not). A "-" before such a text is that
// number's sign.
bool BeginntZahl(std::string_view text);

// A blank of the integer texts: space or tab.
bool IstBlank(char c);

}  // namespace quotiva
