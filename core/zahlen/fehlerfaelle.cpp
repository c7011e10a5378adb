/*
 * Turns a failure code, position or number into German text and throws it as the exception type
 * that callers sort by. The syntax errors of fractions and expressions meet in Kein, which joins
 * subject, fault and position. A caller's mistake is looked up in AufruffehlerText, which serves
 * both the thrown English text and the German one asked for later. The conversion errors draw on
 * two constants that are also handed out without a throw. Nothing here keeps state, so the
 * functions can be called in any order.
 */
#include "core/zahlen/fehlerfaelle.h"

#include <stdexcept>
#include <string>

#include "core/zahlen/exception.h"
#include "core/zahlen/pruefebasis.h"
#include "core/zahlen/sichtbar.h"

namespace quotiva {
namespace {

// Thrown texts and the Meldung functions below share these two constants, so a conversion reads
// the same whether it raises or only reports. They have static storage, which keeps the returned
// views valid after the call.
constexpr std::string_view GanzzahlUeberlauf = "Ganzzahlüberlauf";
constexpr std::string_view PeriodeZuLang = "Periode zu lang";

// ESyntaxException (or the subclass E) "kein <was>: <fehler> an Position <n>".
template <class E = ESyntaxException>
[[noreturn]] void Kein(std::string_view was, std::string_view fehler, std::size_t position)
{
    // The position goes into the text unchanged and is passed a second time as a number. E
    // therefore needs a constructor taking text and position. Kein("Bruch", "Ziffer fehlt", 3)
    // gives "kein Bruch: Ziffer fehlt an Position 3".
    throw E("kein " + std::string(was) + ": " + std::string(fehler) + " an Position " + std::to_string(position),
            position);
}

}  // namespace

void NennerNull()
{
    throw ENennerNullException(std::string(MeldungNennerNull));
}

void UeberlaufImGesamtZaehler()
{
    throw EGanzzahlUeberlaufException("GanzzahlÜberlauf im GesamtZähler");
}

void UeberlaufImGesamtNenner()
{
    throw EGanzzahlUeberlaufException("GanzzahlÜberlauf im GesamtNenner");
}

void PeriodeUeberMaxPeriode()
{
    throw EGanzzahlUeberlaufException(std::string(GanzzahlUeberlauf));
}

void PeriodeNichtBerechenbar()
{
    throw EPeriodeZuLangException(std::string(PeriodeZuLang));
}

std::string_view MeldungPeriodeUeberMaxPeriode()
{
    return GanzzahlUeberlauf;
}

std::string_view MeldungPeriodeNichtBerechenbar()
{
    return PeriodeZuLang;
}

// Same type and text as PeriodeUeberMaxPeriode, so a catcher cannot tell an unreadable integer
// part from a period search that ran past its limit.
void GanzteilNichtLesbar()
{
    throw EGanzzahlUeberlaufException(std::string(GanzzahlUeberlauf));
}

void PeriodenZiffernNichtLesbar()
{
    throw EGanzzahlUeberlaufException(std::string(PeriodeZuLang));
}

// Same text as PeriodenZiffernNichtLesbar but another type; only the type separates the two for a
// catcher.
void NachkommaNichtLesbar()
{
    throw EPeriodeZuLangException(std::string(PeriodeZuLang));
}

void PeriodeUeberGrenze(std::uint64_t grenze)
{
    throw EPeriodeZuLangException("Periode länger als " + std::to_string(grenze) + " Stellen");
}

void KeineDezimalzahl(std::size_t position, bool amEnde)
{
    throw ESyntaxException(std::string("keine Dezimalzahl: ") +
                               (amEnde ? "Ziffer fehlt an Position " : "unerwartetes Zeichen an Position ") +
                               std::to_string(position),
                           position);
}

void KeineZahlZurBasis(int basis, std::size_t position, std::string_view zeichen, bool ziffer)
{
    // For basis 8, position 3 and zeichen "9" with ziffer set, the result is "keine Zahl zur Basis
    // 8: „9“ an Position 3 ist keine Ziffer dieser Basis".
    std::string meldung = "keine Zahl zur Basis " + std::to_string(basis) + ": ";
    if (zeichen.empty()) {
        meldung += "Ziffer fehlt an Position " + std::to_string(position);
    } else {
        // The quoted characters come from the text being read, so Sichtbar escapes control
        // characters and broken UTF-8 before they enter the message.
        meldung += "„" + Sichtbar(zeichen) + "“ an Position " + std::to_string(position) +
                   (ziffer ? " ist keine Ziffer dieser Basis" : " gehört nicht dazu");
    }
    throw ESyntaxException(meldung, position);
}

namespace {

// A caller's mistake in English (the exception's text) and in German.
struct TAufruffehlerText {
    // Points to a string literal, so it outlives the struct; Deutsch owns its text because one
    // entry is put together at run time.
    const char* Englisch;
    std::string Deutsch;
};

// Both languages of a mistake stand in one entry, so a new TAufruffehler value needs a single case
// here to serve Aufruffehler and AufruffehlerAufDeutsch alike.
TAufruffehlerText AufruffehlerText(TAufruffehler fehler)
{
    switch (fehler) {
    case TAufruffehler::BasisUngueltig:
        // The German text takes its limits from MinBasis and MaxBasis, while the English literal
        // spells them out; a change of the range has to be made in both.
        return {"base must be 2 to 36", "Die Basis muss eine ganze Zahl von " + std::to_string(MinBasis) + " bis " +
                                            std::to_string(MaxBasis) + " sein"};
    case TAufruffehler::DezimalzeichenUngueltig:
        return {"decimal sign must be ',' or '.'", "Das Dezimalzeichen muss ein Komma oder ein Punkt sein"};
    case TAufruffehler::StelleNull:
        return {"the first digit after the point is at position 1",
                "Stelle 0 gibt es nicht: die erste Ziffer nach dem Komma ist Stelle 1"};
    case TAufruffehler::StellenVertauscht:
        return {"the last position must not lie before the first", "Die letzte Stelle liegt vor der ersten"};
    case TAufruffehler::LesartNurZurBasis10:
        return {"rounded or cut digits are read in base 10 only",
                "Gerundete oder abgeschnittene Ziffern werden nur zur Basis 10 gelesen"};
    }
    // Reached only by a value without a case above. With no default label, compilers can warn when
    // an enumerator is left out.
    return {"unknown caller's mistake", "Unbekannter Aufruffehler"};
}

}  // namespace

void Aufruffehler(TAufruffehler fehler)
{
    // The temporary entry is gone once the exception has been built. That is harmless, as Englisch
    // points to a literal and std::invalid_argument keeps its own copy.
    throw EAufruffehler(fehler, AufruffehlerText(fehler).Englisch);
}

std::string AufruffehlerAufDeutsch(TAufruffehler fehler)
{
    return AufruffehlerText(fehler).Deutsch;
}

void ZahlZuGross()
{
    throw EZahlZuGross();
}

void KeinBruch(TBruchTextFehler fehler, std::size_t position)
{
    std::string_view was;
    switch (fehler) {
    case TBruchTextFehler::UnerwartetesZeichen:
        was = "unerwartetes Zeichen";
        break;
    case TBruchTextFehler::ZifferFehlt:
        was = "Ziffer fehlt";
        break;
    case TBruchTextFehler::StrichFehlt:
        was = "Bruchstrich fehlt";
        break;
    case TBruchTextFehler::KlammerFehlt:
        was = "Klammer fehlt";
        break;
    case TBruchTextFehler::ZahlZuGross:
        // Throws at once with the subclass, so a catcher can tell a number that is too large from
        // other syntax errors. Kein does not return, hence no break and no text in was.
        Kein<EZahlZuGrossImText>("Bruch", "Zahl zu groß", position);
    }
    Kein("Bruch", was, position);
}

void KeinAusdruck(TAusdruckFehler fehler, std::size_t position)
{
    std::string_view was;
    switch (fehler) {
    case TAusdruckFehler::UnerwartetesZeichen:
        was = "unerwartetes Zeichen";
        break;
    case TAusdruckFehler::ZahlFehlt:
        was = "Zahl fehlt";
        break;
    case TAusdruckFehler::KlammerFehlt:
        was = "Klammer fehlt";
        break;
    case TAusdruckFehler::ZuTief:
        was = "zu tief geklammert";
        break;
    }
    Kein("Ausdruck", was, position);
}

void UeberlaufImSchritt(std::string_view schritt)
{
    // The step's text is copied into the message, so the view has to stay valid only for the
    // duration of the call.
    throw EGanzzahlUeberlaufException("Überlauf bei " + std::string(schritt) +
                                      ": das gekürzte Ergebnis passt nicht in 64 Bit");
}

void DivisionDurchNullImSchritt(std::string_view schritt)
{
    throw ENennerNullException("Division durch 0 bei " + std::string(schritt));
}

void UebungUngueltig(TUebungsFehler fehler, std::int64_t von, std::int64_t bis)
{
    // Built before the switch because two cases share it; the other texts ignore von and bis,
    // which may then keep their default 0. With 1 and 5 a bad level reads "die Stufe liegt
    // zwischen 1 und 5".
    const std::string bereich = " liegt zwischen " + std::to_string(von) + " und " + std::to_string(bis);
    switch (fehler) {
    case TUebungsFehler::ArtUnbekannt:
        throw std::invalid_argument("unbekannte Aufgabenart");
    case TUebungsFehler::StufeUngueltig:
        throw std::invalid_argument("die Stufe" + bereich);
    case TUebungsFehler::AnzahlUngueltig:
        throw std::invalid_argument("die Anzahl" + bereich);
    case TUebungsFehler::AngabeUnvollstaendig:
        throw std::invalid_argument("ein Blatt braucht ART,STUFE,ANZAHL,SAAT");
    }
    throw std::invalid_argument("unbekannter Fehler der Übung");
}

void PruefeDezimalzeichen(char zeichen)
{
    if (zeichen != ',' && zeichen != '.') {
        Aufruffehler(TAufruffehler::DezimalzeichenUngueltig);
    }
}

bool IstUmwandlungsmeldung(const std::exception& fehler)
{
    // The pointer form of dynamic_cast gives null on a mismatch instead of throwing. Subclasses
    // match too, and so does every overflow raised here with this type, such as the one from
    // UeberlaufImSchritt.
    return dynamic_cast<const EGanzzahlUeberlaufException*>(&fehler) != nullptr ||
           dynamic_cast<const EPeriodeZuLangException*>(&fehler) != nullptr;
}

}  // namespace quotiva
