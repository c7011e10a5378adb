#include "core/zahlen/fehlerfaelle.h"

#include <stdexcept>
#include <string>

#include "core/zahlen/exception.h"

namespace quotiva {
namespace {

constexpr std::string_view GanzzahlUeberlauf = "Ganzzahlüberlauf";
constexpr std::string_view PeriodeZuLang = "Periode zu lang";

// ESyntaxException "kein <was>: <fehler> an Position <n>".
[[noreturn]] void Kein(std::string_view was, std::string_view fehler, std::size_t position)
{
    throw ESyntaxException("kein " + std::string(was) + ": " + std::string(fehler) + " an Position " +
                               std::to_string(position),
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

void GanzteilNichtLesbar()
{
    throw EGanzzahlUeberlaufException(std::string(GanzzahlUeberlauf));
}

void PeriodenZiffernNichtLesbar()
{
    throw EGanzzahlUeberlaufException(std::string(PeriodeZuLang));
}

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
    std::string meldung = "keine Zahl zur Basis " + std::to_string(basis) + ": ";
    if (zeichen.empty()) {
        meldung += "Ziffer fehlt an Position " + std::to_string(position);
    } else {
        meldung += "„" + std::string(zeichen) + "“ an Position " + std::to_string(position) +
                   (ziffer ? " ist keine Ziffer dieser Basis" : " gehört nicht dazu");
    }
    throw ESyntaxException(meldung, position);
}

void Aufruffehler(TAufruffehler fehler)
{
    switch (fehler) {
    case TAufruffehler::BasisUngueltig:
        throw std::invalid_argument("base must be 2 to 36");
    case TAufruffehler::DezimalzeichenUngueltig:
        throw std::invalid_argument("decimal sign must be ',' or '.'");
    case TAufruffehler::StelleNull:
        throw std::invalid_argument("the first digit after the point is at position 1");
    case TAufruffehler::StellenVertauscht:
        throw std::invalid_argument("the last position must not lie before the first");
    }
    throw std::invalid_argument("unknown caller's mistake");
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
    case TBruchTextFehler::ZahlZuGross:
        was = "Zahl zu groß";
        break;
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
    throw EGanzzahlUeberlaufException("Überlauf bei " + std::string(schritt) +
                                      ": das gekürzte Ergebnis passt nicht in 64 Bit");
}

void DivisionDurchNullImSchritt(std::string_view schritt)
{
    throw ENennerNullException("Division durch 0 bei " + std::string(schritt));
}

void UebungUngueltig(TUebungsFehler fehler, std::int64_t von, std::int64_t bis)
{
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
    return dynamic_cast<const EGanzzahlUeberlaufException*>(&fehler) != nullptr ||
           dynamic_cast<const EPeriodeZuLangException*>(&fehler) != nullptr;
}

}  // namespace quotiva
