/*
 * Pins down how the core reports errors. The first two tests call the raising functions directly
 * and let Wirft compare exception type and message; the third checks which types count as
 * conversion messages. The last test needs no exception: it compares the text returned for an
 * errno value. No state is shared, so the tests run in any order.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <functional>
#include <string>

#include "core/quotiva.h"
#include "fehlererwartung.h"

using namespace quotiva;

namespace {

template <class E>
std::function<bool()> Erwartet(void (*fall)(), const char* meldung)
{
    // Captures by value, because the returned function runs after this call has ended and its
    // parameters are gone. The cast to bool gives rows with different E one common type, but drops
    // Wirft's explanation, so the loop below adds the row's index.
    return [=] { return static_cast<bool>(Wirft<E>(fall, meldung)); };
}

TEST(Fehlerfaelle, EachSituationRaisesItsTypeAndText)
{
    // Neither type nor text is enough alone: "Periode zu lang" comes with two different types, and
    // the overflows in numerator and denominator differ only in their text.
    const std::function<bool()> faelle[] = {
        Erwartet<ENennerNullException>(NennerNull, "Der Nenner darf nicht 0 sein"),
        Erwartet<EGanzzahlUeberlaufException>(UeberlaufImGesamtZaehler, "GanzzahlÜberlauf im GesamtZähler"),
        Erwartet<EGanzzahlUeberlaufException>(UeberlaufImGesamtNenner, "GanzzahlÜberlauf im GesamtNenner"),
        Erwartet<EGanzzahlUeberlaufException>(PeriodeUeberMaxPeriode, "Ganzzahlüberlauf"),
        Erwartet<EPeriodeZuLangException>(PeriodeNichtBerechenbar, "Periode zu lang"),
        Erwartet<EGanzzahlUeberlaufException>(GanzteilNichtLesbar, "Ganzzahlüberlauf"),
        Erwartet<EGanzzahlUeberlaufException>(PeriodenZiffernNichtLesbar, "Periode zu lang"),
        Erwartet<EPeriodeZuLangException>(NachkommaNichtLesbar, "Periode zu lang"),
    };
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        EXPECT_TRUE(faelle[i]()) << "situation " << i;
    }
    EXPECT_EQ(MeldungNennerNull, "Der Nenner darf nicht 0 sein");
}

TEST(Fehlerfaelle, AFractionTextNamesWhatIsWrongAndWhere)
{
    // The 7 passed to KeinBruch below must come back unchanged at the end of each message.
    const std::pair<TBruchTextFehler, const char*> faelle[] = {
        {TBruchTextFehler::UnerwartetesZeichen, "kein Bruch: unerwartetes Zeichen an Position 7"},
        {TBruchTextFehler::ZifferFehlt, "kein Bruch: Ziffer fehlt an Position 7"},
        {TBruchTextFehler::StrichFehlt, "kein Bruch: Bruchstrich fehlt an Position 7"},
        {TBruchTextFehler::ZahlZuGross, "kein Bruch: Zahl zu groß an Position 7"},
    };
    for (const auto& [fehler, meldung] : faelle) {
        EXPECT_TRUE(Wirft<ESyntaxException>([&] { KeinBruch(fehler, 7); }, meldung));
    }
}

TEST(Fehlerfaelle, OnlyTheTwoConversionErrorsAreMessages)
{
    // The same "x" in three different types shows that the type decides, not the text.
    EXPECT_TRUE(IstUmwandlungsmeldung(EGanzzahlUeberlaufException("x")));
    EXPECT_TRUE(IstUmwandlungsmeldung(EPeriodeZuLangException("x")));
    EXPECT_FALSE(IstUmwandlungsmeldung(ENennerNullException("x")));
    EXPECT_FALSE(IstUmwandlungsmeldung(EIntOverflow()));
    EXPECT_FALSE(IstUmwandlungsmeldung(EDivByZero()));
    EXPECT_FALSE(IstUmwandlungsmeldung(std::exception()));
}

}  // namespace

namespace {

// Why a read or write failed, in German for the common causes.
TEST(Systemfehler, NamesTheCommonCausesInGerman)
{
    const std::pair<int, std::string> faelle[] = {
        {ENOSPC, "kein Platz mehr auf dem Datenträger"},
        {EACCES, "keine Berechtigung"},
        {EPERM, "keine Berechtigung"},
        {ENOENT, "Ordner fehlt"},
        {EISDIR, "ist ein Ordner"},
        {EROFS, "der Datenträger ist schreibgeschützt"},
        {EPIPE, "der Empfänger hat die Verbindung beendet"},
        {EBADF, "nicht geöffnet"},
        {EFBIG, "die Datei wird zu groß"},
    };
    for (const auto& [nummer, text] : faelle) {
        EXPECT_EQ(quotiva::Systemfehler(nummer), text) << nummer;
    }
    // Others in the system's own words.
    EXPECT_EQ(quotiva::Systemfehler(EINTR), std::strerror(EINTR));
}

}  // namespace
