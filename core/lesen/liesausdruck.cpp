#include "core/lesen/liesausdruck.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

#include "core/lesen/ausschreibweise.h"
#include "core/lesen/bruchaustext.h"
#include "core/lesen/dezizubruchgenau.h"
#include "core/zahlen/bruchrechnung.h"
#include "core/zahlen/exception.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/zahlen/minuszeichen.h"

// The expressions LiesAusdruck reads:
//
//   text     = what BruchAusText or AusSchreibweise takes whole
//            | blanks ausdruck blanks
//   ausdruck = term { ( "+" | "-" | "−" ) term }
//   term     = faktor { ( "·" | "*" | ":" | "÷" | "/" ) faktor }
//   faktor   = [ "-" | "−" ] ( zahl | "(" ausdruck ")" )
//   zahl     = dezimal | gemischt | bruch | ganz
//   ziffern  = ziffer { ziffer }                    ziffer = "0" to "9"
//   ganz     = ziffern                              0 to 9223372036854775807
//   bruch    = ganz "/" ganz                        nothing between them and "/"
//   gemischt = ganz blank { blank } bruch           g z/n is g + z/n
//   dezimal  = [ ziffern ] zeichen { ziffer [ strich ] } [ periode ]
//   zeichen  = "," | "." | "{,}"
//   periode  = "p" ziffern | "(" ziffern ")" | ( "\overline" | "\bar" ) ( "{" ziffern "}" | ziffer )
//   strich   = U+0305 | U+0304                      after each period digit
//   blanks   = { " " | "\t" }, allowed between any two of the above but inside a zahl
//
// The decisions:
// - A text one number reader takes whole keeps that reading, so everything
//   the fraction field and the decimal field take stays as it was: "1 / 3",
//   "1/-2", "$FF/3", "+0,5", "$0{,}1\overline{6}$".
// - A "/" with a digit directly on each side binds two integers into one
//   fraction, read from the left: 1/3 : 7/9 divides by 7/9, 1/2/3 is 1/2
//   divided by 3, (1+2)/3/4 is 1+2 divided by 3/4. Before a decimal sign
//   the digits after "/" are a decimal and the "/" divides: 1/2,5 is 0,4.
// - A "(" right after a decimal's digits opens its period: -0,1(6) · 6 is
//   -1. After an integer it does not; an integer never takes a period.
// - A "-" before a faktor negates it alone: -3 1/7 is -(3 + 1/7), 2 · -3 is -6.
// - Inside an expression integers are decimal: the base prefixes of the
//   integer fields ("$FF") are read only in a text that is one number.
// - The decimal's digits are read by AusSchreibweise and DeziZuBruchGenau,
//   so every notation of the decimal field means the same inside an
//   expression.
namespace quotiva {
namespace {

constexpr std::string_view MalPunkt = "\xC2\xB7";           // U+00B7
constexpr std::string_view GeteiltZeichen = "\xC3\xB7";     // U+00F7
constexpr std::string_view Strich = "\xCC\x85";             // U+0305
constexpr std::string_view Makron = "\xCC\x84";             // U+0304

bool IstZiffer(char c)
{
    return c >= '0' && c <= '9';
}

bool IstBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view OhneBlanks(std::string_view text)
{
    while (!text.empty() && IstBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IstBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

using TArt = TAusdrucksGlied::TArt;

struct TOperator {
    std::string_view Zeichen;
    TArt Art;
};

constexpr TOperator Strichoperatoren[] = {{"+", TArt::Plus}, {"-", TArt::Minus}, {MinusZeichen, TArt::Minus}};
constexpr TOperator Punktoperatoren[] = {{"*", TArt::Mal},   {MalPunkt, TArt::Mal},         {":", TArt::Durch},
                                         {"/", TArt::Durch}, {GeteiltZeichen, TArt::Durch}};

class TLeser {
public:
    explicit TLeser(std::string_view text) : t_(text) {}

    std::vector<TAusdrucksGlied> Lies()
    {
        Ausdruck();
        Blanks();
        if (!AmEnde()) {
            KeinAusdruck(TAusdruckFehler::UnerwartetesZeichen, i_ + 1);
        }
        return std::move(aus_);
    }

private:
    bool AmEnde() const { return i_ >= t_.size(); }
    bool Ist(std::string_view was) const { return t_.substr(i_).substr(0, was.size()) == was; }
    bool ZifferBei(std::size_t j) const { return j < t_.size() && IstZiffer(t_[j]); }

    bool Nimm(std::string_view was)
    {
        if (!Ist(was)) {
            return false;
        }
        i_ += was.size();
        return true;
    }

    // A sign before a faktor: the minus signs of the sums.
    bool NimmMinus()
    {
        return std::any_of(std::begin(Strichoperatoren), std::end(Strichoperatoren),
                           [&](const TOperator& o) { return o.Art == TArt::Minus && Nimm(o.Zeichen); });
    }

    void Blanks()
    {
        while (!AmEnde() && IstBlank(t_[i_])) {
            ++i_;
        }
    }

    void Operation(TArt art, std::size_t position)
    {
        TAusdrucksGlied g;
        g.Art = art;
        g.Position = position;
        aus_.push_back(std::move(g));
    }

    // ausdruck and term: operands joined by the operators of one table.
    template <std::size_t N>
    void Kette(const TOperator (&operatoren)[N], void (TLeser::*operand)())
    {
        (this->*operand)();
        for (;;) {
            Blanks();
            const std::size_t position = i_ + 1;
            const TOperator* gefunden = nullptr;
            for (const TOperator& o : operatoren) {
                if (gefunden == nullptr && Nimm(o.Zeichen)) {
                    gefunden = &o;
                }
            }
            if (gefunden == nullptr) {
                return;
            }
            (this->*operand)();
            Operation(gefunden->Art, position);
        }
    }

    void Ausdruck() { Kette(Strichoperatoren, &TLeser::Term); }
    void Term() { Kette(Punktoperatoren, &TLeser::Faktor); }

    void Faktor()
    {
        Blanks();
        const std::size_t position = i_ + 1;
        const bool minus = NimmMinus();
        Blanks();
        if (AmEnde()) {
            KeinAusdruck(TAusdruckFehler::ZahlFehlt, i_ + 1);
        }
        if (Nimm("(")) {
            if (++tiefe_ > MaxKlammertiefe) {
                KeinAusdruck(TAusdruckFehler::ZuTief, i_);
            }
            Ausdruck();
            Blanks();
            if (AmEnde()) {
                KeinAusdruck(TAusdruckFehler::KlammerFehlt, i_ + 1);
            }
            if (!Nimm(")")) {
                KeinAusdruck(TAusdruckFehler::UnerwartetesZeichen, i_ + 1);
            }
            --tiefe_;
        } else {
            Zahl();
        }
        if (minus) {
            Operation(TArt::Gegenzahl, position);
        }
    }

    // Digits from i_ on (at least one, else a syntax error) as a number
    // below 2^63; EGanzzahlUeberlaufException naming them where it is larger.
    std::int64_t Ganz()
    {
        const std::size_t anfang = i_;
        if (!ZifferBei(i_)) {
            KeinAusdruck(AmEnde() ? TAusdruckFehler::ZahlFehlt : TAusdruckFehler::UnerwartetesZeichen, i_ + 1);
        }
        std::uint64_t wert = 0;
        bool zuGross = false;
        for (; ZifferBei(i_); ++i_) {
            const auto ziffer = static_cast<std::uint64_t>(t_[i_] - '0');
            if (zuGross || wert > (std::uint64_t{9223372036854775807} - ziffer) / 10) {
                zuGross = true;  // the rest of the digits is only passed over
            } else {
                wert = wert * 10 + ziffer;
            }
        }
        if (zuGross) {
            UeberlaufImSchritt(t_.substr(anfang, i_ - anfang));
        }
        return static_cast<std::int64_t>(wert);
    }

    bool DezimalzeichenBei(std::size_t j) const
    {
        return j < t_.size() && (t_[j] == ',' || t_[j] == '.' || t_.substr(j).substr(0, 3) == "{,}");
    }

    // "/" and digits that are not a decimal's: a fraction bar at i_.
    bool BruchstrichBei(std::size_t j) const
    {
        if (j >= t_.size() || t_[j] != '/' || !ZifferBei(j + 1)) {
            return false;
        }
        std::size_t k = j + 1;
        while (ZifferBei(k)) {
            ++k;
        }
        return !DezimalzeichenBei(k);
    }

    void Zahl()
    {
        const std::size_t anfang = i_;
        std::size_t k = i_;
        while (ZifferBei(k)) {
            ++k;
        }
        if (DezimalzeichenBei(k)) {
            Dezimal(anfang);
            return;
        }
        const std::int64_t ganz = Ganz();
        TBruch wert{ganz, 1};
        if (BruchstrichBei(i_)) {
            ++i_;
            wert = Bruch(ganz, anfang);
        } else {
            // A mixed number: blanks, then integer, "/" and integer.
            const std::size_t nachGanz = i_;
            Blanks();
            std::size_t j = i_;
            while (ZifferBei(j)) {
                ++j;
            }
            if (i_ > nachGanz && j > i_ && BruchstrichBei(j)) {
                const std::int64_t z = Ganz();
                ++i_;
                const TBruch teil = Bruch(z, anfang);
                try {
                    wert = Summe(wert, teil);
                } catch (const EIntOverflow&) {
                    UeberlaufImSchritt(t_.substr(anfang, i_ - anfang));
                }
            } else {
                i_ = nachGanz;
            }
        }
        TAusdrucksGlied g;
        g.Wert = wert;
        g.Position = anfang + 1;
        aus_.push_back(std::move(g));
    }

    // The denominator after a fraction bar, and the fraction zaehler/it
    // reduced; the text from `anfang` names it when it is over 0.
    TBruch Bruch(std::int64_t zaehler, std::size_t anfang)
    {
        const std::int64_t nenner = Ganz();
        if (nenner == 0) {
            DivisionDurchNullImSchritt(t_.substr(anfang, i_ - anfang));
        }
        return BruchGekuerzt(zaehler, nenner);
    }

    void Dezimal(std::size_t anfang)
    {
        while (ZifferBei(i_)) {
            ++i_;
        }
        if (!Nimm(",") && !Nimm(".")) {
            Nimm("{,}");
        }
        while (ZifferBei(i_)) {
            ++i_;
            if (!Nimm(Strich)) {
                Nimm(Makron);
            }
        }
        if (Nimm("p")) {
            while (ZifferBei(i_)) {
                ++i_;
            }
        } else if (Ist("(") && ZifferBei(i_ + 1)) {
            std::size_t j = i_ + 1;
            while (ZifferBei(j)) {
                ++j;
            }
            if (j < t_.size() && t_[j] == ')') {
                i_ = j + 1;
            }
        } else if (Nimm("\\overline") || Nimm("\\bar")) {
            if (Nimm("{")) {
                while (ZifferBei(i_)) {
                    ++i_;
                }
                Nimm("}");
            } else if (ZifferBei(i_)) {
                ++i_;
            }
        }
        const std::string_view text = t_.substr(anfang, i_ - anfang);
        std::optional<std::string> notation = AusSchreibweise(text);
        if (!notation) {
            KeinAusdruck(TAusdruckFehler::UnerwartetesZeichen, anfang + 1);
        }
        TAusdrucksGlied g;
        try {
            g.Wert = DeziZuBruchGenau(*notation);
        } catch (const EIntOverflow&) {
            UeberlaufImSchritt(text);
        }
        g.Dezimal = true;
        g.Notation = *std::move(notation);
        g.Position = anfang + 1;
        aus_.push_back(std::move(g));
    }

    std::string_view t_;
    std::size_t i_ = 0;
    std::size_t tiefe_ = 0;
    std::vector<TAusdrucksGlied> aus_;
};

// The one number of a text a number reader takes whole, or nothing.
std::optional<TAusdrucksGlied> EineZahl(std::string_view text)
{
    const std::string_view kern = OhneBlanks(text);
    TAusdrucksGlied g;
    g.Position = static_cast<std::size_t>(kern.data() - text.data()) + 1;
    try {
        g.Wert = BruchAusText(text);
        return g;
    } catch (const ESyntaxException&) {
        // not a fraction: perhaps a decimal
    } catch (const ENennerNullException&) {
        DivisionDurchNullImSchritt(kern);
    } catch (const EIntOverflow&) {
        UeberlaufImSchritt(kern);
    }
    std::optional<std::string> notation = AusSchreibweise(text);
    if (!notation) {
        return std::nullopt;
    }
    try {
        g.Wert = DeziZuBruchGenau(*notation);
    } catch (const EIntOverflow&) {
        UeberlaufImSchritt(kern);
    }
    g.Dezimal = true;
    g.Notation = *std::move(notation);
    return g;
}

}  // namespace

bool KannAusdruckBeginnen(std::string_view anfang)
{
    constexpr std::string_view Worte[] = {MalPunkt, GeteiltZeichen, MinusZeichen, Strich, Makron, "\\overline", "\\bar"};
    return NurZeichenUndWorte(anfang, "0123456789,.{}p()+-*:/ \t", Worte);
}

std::vector<TAusdrucksGlied> LiesAusdruck(std::string_view text)
{
    if (std::optional<TAusdrucksGlied> zahl = EineZahl(text)) {
        return {*std::move(zahl)};
    }
    return TLeser(text).Lies();
}

namespace {
constexpr std::string_view Rechenzeichen[] = {"+", "*", ":", "(", ")", "\xC2\xB7", "\xC3\xB7", "\xE2\x88\x92"};
}  // namespace

bool HatRechenzeichen(std::string_view text)
{
    return text.find('-', 1) != std::string_view::npos ||
           std::any_of(std::begin(Rechenzeichen), std::end(Rechenzeichen),
                       [&](std::string_view z) { return text.find(z) != std::string_view::npos; });
}

}  // namespace quotiva
