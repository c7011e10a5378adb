#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

// Every failure the core reports, one function per situation: the error type
// and the text the user reads stand side by side in fehlerfaelle.cpp. The
// checked arithmetic's EIntOverflow and EDivByZero are raised in checked.h.
namespace quotiva {

// Also the window's own message for an empty denominator field.
inline constexpr std::string_view MeldungNennerNull = "Der Nenner darf nicht 0 sein";

// ENennerNullException: a fraction with denominator 0.
[[noreturn]] void NennerNull();

// EGanzzahlUeberlaufException from Addiere: the cross products or their sum,
// or the product of the denominators, do not fit.
[[noreturn]] void UeberlaufImGesamtZaehler();
[[noreturn]] void UeberlaufImGesamtNenner();

// EGanzzahlUeberlaufException: the period search passed MaxPeriode steps.
[[noreturn]] void PeriodeUeberMaxPeriode();

// EPeriodeZuLangException: the period search met a remainder that cannot be
// multiplied by 10 in 64 bits.
[[noreturn]] void PeriodeNichtBerechenbar();

// The texts of the two, for a conversion that reports them without raising.
std::string_view MeldungPeriodeUeberMaxPeriode();
std::string_view MeldungPeriodeNichtBerechenbar();

// EGanzzahlUeberlaufException: a decimal's integer part (or the whole text
// without a comma) does not convert.
[[noreturn]] void GanzteilNichtLesbar();

// EGanzzahlUeberlaufException with the text "Periode zu lang": the period
// digits right after the comma do not convert. The overflow type with the
// period's text is deliberate, not a slip: the window's decimal field has
// always reported this case so, and its callers tell it apart by type.
[[noreturn]] void PeriodenZiffernNichtLesbar();

// EPeriodeZuLangException: any other digit group after the comma, or the
// power of ten or the nines built from it, does not convert.
[[noreturn]] void NachkommaNichtLesbar();

// EPeriodeZuLangException "Periode länger als <grenze> Stellen": the whole
// period was asked for, and it has more digits than `grenze`.
[[noreturn]] void PeriodeUeberGrenze(std::uint64_t grenze);

// ESyntaxException "keine Dezimalzahl: unerwartetes Zeichen an Position <n>",
// or "... Ziffer fehlt an Position <n>" where the text ends too early: the
// exact readers of the notation met a character that does not belong.
[[noreturn]] void KeineDezimalzahl(std::size_t position, bool amEnde);

// ESyntaxException "keine Zahl zur Basis <b>: „<zeichen>“ an Position <n>
// gehört nicht dazu" (or "... ist keine Ziffer dieser Basis" where `ziffer`:
// a digit of a larger base), or "keine Zahl zur Basis <b>: Ziffer fehlt an
// Position <n>" where `zeichen` is empty, the text ending too early.
[[noreturn]] void KeineZahlZurBasis(int basis, std::size_t position, std::string_view zeichen, bool ziffer);

// The callers' mistakes, which no user text causes.
enum class TAufruffehler {
    BasisUngueltig,           // a base outside 2 to 36
    DezimalzeichenUngueltig,  // a decimal sign other than ',' or '.'
    StelleNull,               // the fractional position 0
    StellenVertauscht,        // a last position before the first
    LesartNurZurBasis10,      // rounded or cut digits in a base other than 10
};

// The std::invalid_argument a caller's mistake raises: the English text for
// the developer, and which mistake it was, for the German message.
class EAufruffehler : public std::invalid_argument {
public:
    EAufruffehler(TAufruffehler art, const char* text) : std::invalid_argument(text), art_(art) {}
    TAufruffehler Art() const noexcept { return art_; }

private:
    TAufruffehler art_;
};

// EAufruffehler for `fehler`.
[[noreturn]] void Aufruffehler(TAufruffehler fehler);

// The German text of a caller's mistake.
std::string AufruffehlerAufDeutsch(TAufruffehler fehler);

// EZahlZuGross: a number read from a text lies outside the signed 64-bit
// range (its integer part, or its whole value, before any reducing).
[[noreturn]] void ZahlZuGross();

// What keeps a text from being a fraction (BruchAusText).
enum class TBruchTextFehler {
    UnerwartetesZeichen,  // a character that does not belong
    ZifferFehlt,          // the text ends where a digit is due
    StrichFehlt,          // a mixed number's text ends before its "/"
    KlammerFehlt,         // the text ends before the ")" of a bracketed denominator
    ZahlZuGross,          // a digit takes its number past the number's range
};

// ESyntaxException "kein Bruch: unerwartetes Zeichen an Position <n>",
// "... Ziffer fehlt an Position <n>", "... Bruchstrich fehlt an Position <n>",
// "... Klammer fehlt an Position <n>" or, as its subclass
// EZahlZuGrossImText, "... Zahl zu groß an Position <n>".
[[noreturn]] void KeinBruch(TBruchTextFehler fehler, std::size_t position);

// What keeps a text from being an expression (LiesAusdruck).
enum class TAusdruckFehler {
    UnerwartetesZeichen,  // a character that does not belong
    ZahlFehlt,            // the text ends where a number or "(" is due
    KlammerFehlt,         // the text ends before a ")"
    ZuTief,               // brackets nested deeper than MaxKlammertiefe
};

// ESyntaxException "kein Ausdruck: unerwartetes Zeichen an Position <n>",
// "... Zahl fehlt an Position <n>", "... Klammer fehlt an Position <n>" or
// "... zu tief geklammert an Position <n>".
[[noreturn]] void KeinAusdruck(TAusdruckFehler fehler, std::size_t position);

// A step of a computation that fails, named by what it computes
// ("9223372036854775807 + 1"): EGanzzahlUeberlaufException "Überlauf bei
// <schritt>: das gekürzte Ergebnis passt nicht in 64 Bit", or for a
// divisor of 0 ENennerNullException "Division durch 0 bei <schritt>".
[[noreturn]] void UeberlaufImSchritt(std::string_view schritt);
[[noreturn]] void DivisionDurchNullImSchritt(std::string_view schritt);

// What an exercise or a worksheet is asked for with (ErzeugeAufgaben,
// LiesBlattAngabe) that is not one: std::invalid_argument with the text
// the user reads, naming the range `von` to `bis` a number must lie in.
enum class TUebungsFehler {
    ArtUnbekannt,          // no kind of exercise of that name
    StufeUngueltig,        // a level outside the levels
    AnzahlUngueltig,       // a count outside the counts a sheet takes
    AngabeUnvollstaendig,  // fewer than four parts "ART,STUFE,ANZAHL,SAAT"
};
[[noreturn]] void UebungUngueltig(TUebungsFehler fehler, std::int64_t von = 0, std::int64_t bis = 0);

// Aufruffehler(DezimalzeichenUngueltig) unless `zeichen` is ',' or '.'.
void PruefeDezimalzeichen(char zeichen);

// Whether `fehler` is one of the two errors a conversion reports as a plain
// message rather than a failure (EGanzzahlUeberlaufException and
// EPeriodeZuLangException).
bool IstUmwandlungsmeldung(const std::exception& fehler);

}  // namespace quotiva
