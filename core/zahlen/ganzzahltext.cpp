/*
 * Reads one integer in a single pass: sign, prefix, then digits. Sign and base are settled first
 * because Grenze derives the largest magnitude from them, and each digit is checked against it
 * before being added. The result carries magnitude and sign separately, and Wert joins them into a
 * signed value. Faults are returned in the result, not thrown.
 */
#include "core/zahlen/ganzzahltext.h"

#include "core/zahlen/minuszeichen.h"

namespace quotiva {
namespace {

constexpr std::uint64_t Betrag63 = std::uint64_t{1} << 63U;  // 2^63

// A base prefix: its base and its length, 0 where the text has none.
struct TPraefix {
    unsigned Basis = 10;
    std::size_t Laenge = 0;
};

// Looks only at the prefix itself, not at whether a digit follows; "x" alone yields base 16 and
// length 1, and both callers check the rest.
TPraefix Praefix(std::string_view text)
{
    if (text.empty()) {
        return {};
    }
    const char c = text[0];
    if (c == '$' || c == 'x' || c == 'X') {
        return {16, 1};
    }
    if (c == '%') {
        return {2, 1};
    }
    if (c == '&') {
        return {8, 1};
    }
    if (c == '0' && text.size() > 1 && (text[1] == 'x' || text[1] == 'X')) {
        return {16, 2};
    }
    return {};
}

// The value of a digit of the integer texts, 0-9 and A-F in either case
// (what each base admits is the reader's to check), or -1 for anything else.
int HexZiffernwert(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// The largest magnitude the zahl may have.
std::uint64_t Grenze(const TGanzzahl& z, TGanzzahlArt art)
{
    if (art == TGanzzahlArt::Betrag) {
        return Betrag63 - 1;
    }
    if (z.Basis != 10) {
        return ~std::uint64_t{0};
    }
    return z.Minus ? Betrag63 : Betrag63 - 1;
}

}  // namespace

std::int64_t TGanzzahl::Wert() const
{
    // Unsigned negation wraps, so it works for 2^63 as well: "-9223372036854775808" gives the
    // smallest value, "$FFFFFFFFFFFFFFFF" gives -1 and the same with "-" gives 1.
    const std::uint64_t muster = Minus ? 0 - Betrag : Betrag;
    return static_cast<std::int64_t>(muster);  // two's complement, modular since C++20
}

TGanzzahl LiesGanzzahl(std::string_view text, std::size_t anfang, TGanzzahlArt art)
{
    TGanzzahl z;
    // anfang may equal the text's length, which ends in ZifferFehlt, but must not exceed it:
    // substr would throw std::out_of_range.
    std::size_t i = anfang;
    if (art != TGanzzahlArt::Betrag && i < text.size() && (text[i] == '+' || text[i] == '-')) {
        z.Minus = text[i] == '-';
        ++i;
    } else if (art == TGanzzahlArt::Text && text.substr(i, MinusZeichen.size()) == MinusZeichen) {
        z.Minus = true;
        i += MinusZeichen.size();
    }
    const TPraefix praefix = Praefix(text.substr(i));
    z.Basis = praefix.Basis;
    i += praefix.Laenge;

    const std::uint64_t grenze = Grenze(z, art);
    const std::size_t ersteZiffer = i;
    const auto fehler = [&](TGanzzahlFehler f) {
        z.Ende = i;
        z.Fehler = f;
        return z;
    };
    for (; i < text.size(); ++i) {
        const int ziffer = HexZiffernwert(text[i]);
        if (ziffer < 0) {
            break;
        }
        const auto wert = static_cast<std::uint64_t>(ziffer);
        // A digit too large for the base is a fault, not the end: decimal "12A" fails at index 2,
        // whereas "12G" ends there with 12.
        if (wert >= z.Basis) {
            return fehler(TGanzzahlFehler::UnerwartetesZeichen);
        }
        // Tests before multiplying, so nothing wraps. With limit 9223372036854775807 and
        // 922337203685477580 read so far, a 7 passes (quotient 922337203685477580) and an 8 fails
        // (quotient one less).
        if (z.Betrag > (grenze - wert) / z.Basis) {
            return fehler(TGanzzahlFehler::ZuGross);
        }
        z.Betrag = z.Betrag * z.Basis + wert;
    }
    // Without this a bare sign or prefix would pass as 0: "-" lacks a digit, "-," has an
    // unexpected character.
    if (i == ersteZiffer) {
        return fehler(i == text.size() ? TGanzzahlFehler::ZifferFehlt : TGanzzahlFehler::UnerwartetesZeichen);
    }
    z.Ende = i;
    return z;
}

bool BeginntZahl(std::string_view text)
{
    const TPraefix praefix = Praefix(text);
    // Covers the empty text and a lone prefix, and guards the index below.
    if (text.size() <= praefix.Laenge) {
        return false;
    }
    const int ziffer = HexZiffernwert(text[praefix.Laenge]);
    return ziffer >= 0 && static_cast<unsigned>(ziffer) < praefix.Basis;
}

bool IstBlank(char c)
{
    return c == ' ' || c == '\t';
}

}  // namespace quotiva
