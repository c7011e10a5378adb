#include "core/lesen/bruchaustext.h"

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/zahlen/checked.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/zahlen/textzuint64.h"
#include "core/zahlen/u128.h"

// The texts BruchAusText reads:
//
//   text    = blanks ( zahl | zahl blanks "/" blanks zahl
//                    | zahl blank blanks teil blanks "/" blanks teil ) blanks
//   blanks  = { " " | "\t" }              blank = " " | "\t"
//   zahl    = [ "+" | "-" ] [ praefix ] ziffer { ziffer }
//   teil    = [ praefix ] ziffer { ziffer }
//   praefix = "$" | "x" | "X" | "0x" | "0X"   hexadecimal
//           | "%"                             binary
//           | "&"                             octal
//
// A zahl is what an integer field takes, without the field's length limit
// and with -9223372036854775808 also as written: decimal from
// -9223372036854775808 to 9223372036854775807; in the other bases any 64-bit
// pattern, read as two's complement ($FFFFFFFFFFFFFFFF is -1), which a "-"
// negates modulo 2^64, as the fields do.
//
// "g z/n" is a mixed number, g + z/n. Its sign is g's (or, for g = 0, the
// "-" written before it): "-19 123/456" is -(19 + 123/456). z and n are
// written without a sign and lie in 0 to 9223372036854775807 in every base,
// so that nothing but g's sign can make the value negative; a sign before
// them does not belong. z may exceed n ("3 8/7" is 29/7).
//
// A character that does not belong is reported at its position, a text
// that ends where a digit or the fraction bar is due one past its end, and
// a number past its range at the digit that takes it there. A zero
// denominator is a zero denominator in every form. The value is reduced
// before it has to fit, with the mixed number's numerator in 128 bits, so
// -9223372036854775808/-2 is 4611686018427387904.
namespace quotiva {
namespace {

constexpr std::uint64_t Betrag63 = std::uint64_t{1} << 63U;  // 2^63

// One number as written: its magnitude, with the "-" before it.
struct TZahl {
    std::uint64_t Betrag = 0;
    bool Minus = false;
    unsigned Basis = 10;
};

bool IstBlank(char c)
{
    return c == ' ' || c == '\t';
}

class TLeser {
public:
    explicit TLeser(std::string_view text) : text_(text) {}

    bool AmEnde() const { return i_ == text_.size(); }
    void Weiter() { ++i_; }
    char Zeichen() const { return text_[i_]; }
    std::size_t Position() const { return i_ + 1; }

    // Whether at least one blank was skipped.
    bool UeberspringeBlanks()
    {
        const std::size_t anfang = i_;
        while (!AmEnde() && IstBlank(Zeichen())) {
            ++i_;
        }
        return i_ != anfang;
    }

    [[noreturn]] void Fehler(TBruchTextFehler amEndeFehlt) const
    {
        KeinBruch(AmEnde() ? amEndeFehlt : TBruchTextFehler::UnerwartetesZeichen, Position());
    }

    // A zahl, or with `teil` a teil of a mixed number (see the grammar).
    TZahl LiesZahl(bool teil)
    {
        TZahl z;
        if (!teil && !AmEnde() && (Zeichen() == '+' || Zeichen() == '-')) {
            z.Minus = Zeichen() == '-';
            ++i_;
        }
        if (!AmEnde()) {
            const char c = Zeichen();
            if (c == '$' || c == 'x' || c == 'X') {
                z.Basis = 16;
                ++i_;
            } else if (c == '%') {
                z.Basis = 2;
                ++i_;
            } else if (c == '&') {
                z.Basis = 8;
                ++i_;
            } else if (c == '0' && i_ + 1 < text_.size() && (text_[i_ + 1] == 'x' || text_[i_ + 1] == 'X')) {
                z.Basis = 16;
                i_ += 2;
            }
        }
        const std::uint64_t grenze = teil              ? Betrag63 - 1
                                     : z.Basis != 10   ? ~std::uint64_t{0}
                                     : z.Minus         ? Betrag63
                                                       : Betrag63 - 1;
        const std::size_t anfang = i_;
        for (; !AmEnde(); ++i_) {
            const int ziffer = HexZiffernwert(Zeichen());
            if (ziffer < 0) {
                break;
            }
            const auto wert = static_cast<std::uint64_t>(ziffer);
            if (wert >= z.Basis) {
                KeinBruch(TBruchTextFehler::UnerwartetesZeichen, Position());
            }
            if (z.Betrag > (grenze - wert) / z.Basis) {
                KeinBruch(TBruchTextFehler::ZahlZuGross, Position());
            }
            z.Betrag = z.Betrag * z.Basis + wert;
        }
        if (i_ == anfang) {
            Fehler(TBruchTextFehler::ZifferFehlt);
        }
        return z;
    }

private:
    std::string_view text_;
    std::size_t i_ = 0;
};

// The signed 64-bit value of a zahl, as an integer field gives it.
std::int64_t Wert(const TZahl& z)
{
    const std::uint64_t muster = z.Minus ? 0 - z.Betrag : z.Betrag;
    return static_cast<std::int64_t>(muster);  // two's complement, modular since C++20
}

// betrag/nenner with the given sign as a TBruch, where it fits.
std::optional<TBruch> Passend(bool negativ, TU128 betrag, std::uint64_t nenner)
{
    if (betrag == 0) {
        return TBruch{0, 1};
    }
    const TU128 grenze = negativ ? TU128(Betrag63) : TU128(Betrag63 - 1);
    if (betrag > grenze || nenner > Betrag63 - 1) {
        return std::nullopt;
    }
    const auto b = static_cast<std::uint64_t>(betrag);
    return TBruch{static_cast<std::int64_t>(negativ ? 0 - b : b), static_cast<std::int64_t>(nenner)};
}

// The same for a value in lowest terms: EIntOverflow where it does not fit.
TBruch AlsBruch(bool negativ, TU128 betrag, std::uint64_t nenner)
{
    const std::optional<TBruch> b = Passend(negativ, betrag, nenner);
    if (!b) {
        checked::raiseOverflow();
    }
    return *b;
}

}  // namespace

TBruchText LiesBruchText(std::string_view text)
{
    TLeser leser(text);
    leser.UeberspringeBlanks();
    const TZahl erste = leser.LiesZahl(false);
    const bool blankDanach = leser.UeberspringeBlanks();
    if (leser.AmEnde()) {
        const TBruch ganz{Wert(erste), 1};
        return {ganz, ganz};
    }

    if (leser.Zeichen() == '/') {
        leser.Weiter();
        leser.UeberspringeBlanks();
        const TZahl zweite = leser.LiesZahl(false);
        leser.UeberspringeBlanks();
        if (!leser.AmEnde()) {
            leser.Fehler(TBruchTextFehler::UnerwartetesZeichen);
        }
        const std::int64_t zaehler = Wert(erste);
        const std::int64_t nenner = Wert(zweite);
        if (nenner == 0) {
            NennerNull();
        }
        const std::uint64_t z = checked::magnitude(zaehler);
        const std::uint64_t n = checked::magnitude(nenner);
        const std::uint64_t teiler = GgtDerBetraege(n, z);
        return {AlsBruch((zaehler < 0) != (nenner < 0), z / teiler, n / teiler), TBruch{zaehler, nenner}};
    }

    if (!blankDanach) {
        leser.Fehler(TBruchTextFehler::UnerwartetesZeichen);
    }
    const std::uint64_t z = leser.LiesZahl(true).Betrag;
    leser.UeberspringeBlanks();
    if (leser.AmEnde() || leser.Zeichen() != '/') {
        leser.Fehler(TBruchTextFehler::StrichFehlt);
    }
    leser.Weiter();
    leser.UeberspringeBlanks();
    const std::uint64_t n = leser.LiesZahl(true).Betrag;
    leser.UeberspringeBlanks();
    if (!leser.AmEnde()) {
        leser.Fehler(TBruchTextFehler::UnerwartetesZeichen);
    }
    if (n == 0) {
        NennerNull();
    }
    const std::int64_t ganz = Wert(erste);
    const bool negativ = ganz < 0 || (ganz == 0 && erste.Minus);
    const TU128 ganzBetrag(checked::magnitude(ganz));
    const std::uint64_t teiler = GgtDerBetraege(n, z);
    // |g| * n + z stays below 2^127: no wrap in 128 bits.
    return {AlsBruch(negativ, ganzBetrag * TU128(n / teiler) + TU128(z / teiler), n / teiler),
            Passend(negativ, ganzBetrag * TU128(n) + TU128(z), n)};
}

TBruch BruchAusText(std::string_view text)
{
    return LiesBruchText(text).Wert;
}

}  // namespace quotiva
