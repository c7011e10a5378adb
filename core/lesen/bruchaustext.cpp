#include "core/lesen/bruchaustext.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

#include "core/zahlen/checked.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/zahlen/ganzzahltext.h"
#include "core/zahlen/u128.h"

// The texts BruchAusText reads, each number a zahl, nenner or teil of the
// integer syntax (ganzzahltext.h):
//
//   text    = blanks ( zahl blanks | bruch blanks [ "=" { any character } ] )
//   bruch   = zahl blanks strich blanks nenner
//           | zahl blank blanks teil blanks "/" blanks teil
//   strich  = "/" | ":" | "÷"
//   nenner  = zahl | "(" blanks zahl blanks ")"
//   blanks  = { " " | "\t" }              blank = " " | "\t"
//   zahl    = a zahl as a line of text holds it (TGanzzahlArt::Text)
//   teil    = a zahl without a sign (TGanzzahlArt::Betrag)
//
// A zahl is what an integer field takes, without the field's length limit,
// with -9223372036854775808 also as written and with the minus sign "−"
// (U+2212) for "-": decimal from -9223372036854775808 to
// 9223372036854775807; in the other bases any 64-bit pattern, read as two's
// complement ($FFFFFFFFFFFFFFFF is -1), which a "-" negates modulo 2^64, as
// the fields do.
//
// The bar of z/n may be written as school writes a division: "1 : 7",
// "1÷7". A number after it may stand in brackets, as a negative divisor is
// written ("22 : (−7)"). What follows a "=" after a fraction is not read:
// the written division's head line, "1234 : 7 = 176,2̅8̅5̅7̅1̅4̅", reads back as
// the fraction it divides. A whole number takes no "=" ("7 = 7" is refused
// at the "="): every head line has its bar.
//
// "g z/n" is a mixed number, g + z/n. Its sign is g's (or, for g = 0, the
// "-" written before it): "-19 123/456" is -(19 + 123/456). z and n are
// written without a sign and lie in 0 to 9223372036854775807 in every base,
// so that nothing but g's sign can make the value negative; a sign before
// them does not belong. z may exceed n ("3 8/7" is 29/7). Its bar is "/"
// alone: ":" divides, and "3 1:7" is no way to write 3 + 1/7.
//
// A character that does not belong is reported at its position, a text
// that ends where a digit, the fraction bar or a ")" is due one past its
// end, and a number past its range at the digit that takes it there. A zero
// denominator is a zero denominator in every form. The value is reduced
// before it has to fit, with the mixed number's numerator in 128 bits, so
// -9223372036854775808/-2 is 4611686018427387904.
namespace quotiva {
namespace {

constexpr std::uint64_t Betrag63 = std::uint64_t{1} << 63U;  // 2^63

// The fraction bars of z/n; the first is the mixed number's only one.
constexpr std::string_view Bruchstriche[] = {"/", ":", "\u00F7"};
static_assert(std::all_of(std::begin(Bruchstriche), std::end(Bruchstriche),
                          [](std::string_view s) { return s.size() <= LaengsterBruchstrich; }));

class TLeser {
public:
    explicit TLeser(std::string_view text) : text_(text) {}

    bool AmEnde() const { return i_ == text_.size(); }
    std::size_t Position() const { return i_ + 1; }

    bool Nimm(std::string_view was)
    {
        if (text_.substr(i_, was.size()) != was) {
            return false;
        }
        i_ += was.size();
        return true;
    }

    bool NimmBruchstrich()
    {
        return std::any_of(std::begin(Bruchstriche), std::end(Bruchstriche),
                           [&](std::string_view strich) { return Nimm(strich); });
    }

    // Whether at least one blank was skipped.
    bool UeberspringeBlanks()
    {
        const std::size_t anfang = i_;
        while (!AmEnde() && IstBlank(text_[i_])) {
            ++i_;
        }
        return i_ != anfang;
    }

    [[noreturn]] void Fehler(TBruchTextFehler amEndeFehlt) const
    {
        KeinBruch(AmEnde() ? amEndeFehlt : TBruchTextFehler::UnerwartetesZeichen, Position());
    }

    // A zahl, or a teil of a mixed number (see the grammar).
    TGanzzahl LiesZahl(TGanzzahlArt art)
    {
        const TGanzzahl z = LiesGanzzahl(text_, i_, art);
        i_ = z.Ende;
        switch (z.Fehler) {
        case TGanzzahlFehler::Keiner: break;
        case TGanzzahlFehler::UnerwartetesZeichen: KeinBruch(TBruchTextFehler::UnerwartetesZeichen, Position());
        case TGanzzahlFehler::ZifferFehlt: KeinBruch(TBruchTextFehler::ZifferFehlt, Position());
        case TGanzzahlFehler::ZuGross: KeinBruch(TBruchTextFehler::ZahlZuGross, Position());
        }
        return z;
    }

    // The nenner after a bar of z/n and the blanks before it.
    std::int64_t LiesNenner()
    {
        UeberspringeBlanks();
        if (!Nimm("(")) {
            return LiesZahl(TGanzzahlArt::Text).Wert();
        }
        UeberspringeBlanks();
        const std::int64_t nenner = LiesZahl(TGanzzahlArt::Text).Wert();
        UeberspringeBlanks();
        if (!Nimm(")")) {
            Fehler(TBruchTextFehler::KlammerFehlt);
        }
        return nenner;
    }

    // The end of a fraction: blanks, then the text's end or a "=" before
    // what is not read.
    void Schluss()
    {
        UeberspringeBlanks();
        if (!AmEnde() && text_[i_] != '=') {
            Fehler(TBruchTextFehler::UnerwartetesZeichen);
        }
    }

private:
    std::string_view text_;
    std::size_t i_ = 0;
};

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
    const TGanzzahl erste = leser.LiesZahl(TGanzzahlArt::Text);
    const bool blankDanach = leser.UeberspringeBlanks();
    if (leser.AmEnde()) {
        const TBruch ganz{erste.Wert(), 1};
        return {ganz, ganz};
    }

    if (leser.NimmBruchstrich()) {
        const std::int64_t nenner = leser.LiesNenner();
        leser.Schluss();
        const std::int64_t zaehler = erste.Wert();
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
    const std::uint64_t z = leser.LiesZahl(TGanzzahlArt::Betrag).Betrag;
    leser.UeberspringeBlanks();
    if (!leser.Nimm(Bruchstriche[0])) {
        leser.Fehler(TBruchTextFehler::StrichFehlt);
    }
    leser.UeberspringeBlanks();
    const std::uint64_t n = leser.LiesZahl(TGanzzahlArt::Betrag).Betrag;
    leser.Schluss();
    if (n == 0) {
        NennerNull();
    }
    const std::int64_t ganz = erste.Wert();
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

bool HatBruchstrich(std::string_view text)
{
    return std::any_of(std::begin(Bruchstriche), std::end(Bruchstriche),
                       [&](std::string_view strich) { return text.find(strich) != std::string_view::npos; });
}

}  // namespace quotiva
