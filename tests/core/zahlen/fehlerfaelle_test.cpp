/*
 * Pins the exception type and the text for each failure, by making real calls through Wirft that
 * run into it. Literal texts stand beside the Meldung constants and functions, so that rewording
 * one side alone breaks a test. Further tests check the positions in syntax errors, which
 * exception types count as conversion messages, and the German wording for errno values.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <stdexcept>
#include <string>

#include "core/quotiva.h"
#include "fehlererwartung.h"

using namespace quotiva;

namespace {

// What the user reads when a real call fails, and the type a caller catches
// it by: each situation reached through the function that meets it.
TEST(Fehlerfaelle, AFailingCallRaisesItsTypeWithTheTextTheUserReads)
{
    // Builds the callable that Wirft runs later. The inner lambda copies m, because the parameter
    // of the outer one is gone by the time the call happens.
    const auto rest = [](std::int64_t m) { return [m] { PeriodeDesRests(m); }; };
    EXPECT_TRUE(Wirft<ENennerNullException>([] { InitBruch(1, 0); }, "Der Nenner darf nicht 0 sein"));
    EXPECT_TRUE(Wirft<ENennerNullException>([] { BruchAusText("3/0"); }, "Der Nenner darf nicht 0 sein"));
    // 2^62 * 5 already exceeds Max, while the denominator 15 would fit, so the numerator is the
    // term named.
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>(
        [] { Addiere(TBruch{4611686018427387904, 3}, TBruch{4611686018427387904, 5}); },
        "GanzzahlÜberlauf im GesamtZähler"));
    // Here the numerator is only 8589934668, but the product of the denominators lies above 2^64.
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>([] { Addiere(TBruch{1, 4294967311}, TBruch{1, 4294967357}); },
                                                   "GanzzahlÜberlauf im GesamtNenner"));
    // The two arguments fail in different ways, with different types; both return below, where the
    // text is compared with the Meldung functions.
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>(rest(2000003), "Ganzzahlüberlauf"));
    EXPECT_TRUE(Wirft<EPeriodeZuLangException>(rest(1000000000000000001), "Periode zu lang"));
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>([] { DeziZuBruch("9223372036854775808,5"); }, "Ganzzahlüberlauf"));
    // The text is the same as in the next check but the type is not: with the p directly after the
    // comma it is an overflow, without it an EPeriodeZuLangException. The text alone does not tell
    // a caller what to catch.
    EXPECT_TRUE(
        Wirft<EGanzzahlUeberlaufException>([] { DeziZuBruch("0,p12345678901234567890"); }, "Periode zu lang"));
    EXPECT_TRUE(Wirft<EPeriodeZuLangException>([] { DeziZuBruch("0,1234567890123456789"); }, "Periode zu lang"));
    // The limit of 100 passed as the last argument reappears in the message.
    EXPECT_TRUE(Wirft<EPeriodeZuLangException>([] { SchreibeEntwicklung(TBruch{1, 2017}, [](std::string_view) {}, {}, 100); },
                                               "Periode länger als 100 Stellen"));
    // Positions count from 1, so the second comma of 1,5,5 is at 4. A missing digit is reported
    // one past the end: 12,5p has five characters and the error names 6.
    EXPECT_TRUE(Wirft<ESyntaxException>([] { DeziZuBruchGenau("1,5,5"); },
                                        "keine Dezimalzahl: unerwartetes Zeichen an Position 4"));
    EXPECT_TRUE(Wirft<ESyntaxException>([] { DeziZuBruchGenau("12,5p"); }, "keine Dezimalzahl: Ziffer fehlt an Position 6"));
    // A bad decimal sign is a wrong argument rather than bad number text, and it raises a standard
    // type with an English message.
    EXPECT_TRUE(Wirft<std::invalid_argument>([] { ErklaereBruch(TBruch{1, 7}, ';'); }, "decimal sign must be ',' or '.'"));
    // The window shows the same text for an empty denominator field.
    EXPECT_TRUE(Wirft<ENennerNullException>([] { InitBruch(1, 0); }, MeldungNennerNull));
}

// The message a conversion reports without raising is the text the period
// search raises in the same situation.
TEST(Fehlerfaelle, AReportedMessageIsTheRaisedOne)
{
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>([] { PeriodeDesRests(2000003); }, MeldungPeriodeUeberMaxPeriode()));
    EXPECT_TRUE(
        Wirft<EPeriodeZuLangException>([] { PeriodeDesRests(1000000000000000001); }, MeldungPeriodeNichtBerechenbar()));
}

TEST(Fehlerfaelle, AFractionTextNamesWhatIsWrongAndWhere)
{
    // A number too large is reported at the digit that takes it past Max: after 1/ the nineteenth
    // digit, the final 8, stands at position 21. In 3 1 the missing fraction bar is noticed only
    // at the end of the text, one past its third character.
    const std::pair<const char*, const char*> faelle[] = {
        {"1/2x", "kein Bruch: unerwartetes Zeichen an Position 4"},
        {"1/", "kein Bruch: Ziffer fehlt an Position 3"},
        {"3 1", "kein Bruch: Bruchstrich fehlt an Position 4"},
        {"1/9223372036854775808", "kein Bruch: Zahl zu groß an Position 21"},
    };
    for (const auto& [text, meldung] : faelle) {
        const ::testing::AssertionResult ergebnis = Wirft<ESyntaxException>([&] { BruchAusText(text); }, meldung);
        EXPECT_TRUE(ergebnis) << text;
    }
}

TEST(Fehlerfaelle, OnlyTheTwoConversionErrorsAreMessages)
{
    // The text x shows that the type decides, not the wording. EIntOverflow is refused although it
    // too reports an overflow, as is a plain std::exception.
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
    // EACCES and EPERM share one wording. The expected texts are std::string, so the comparison is
    // by content and not by pointer.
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
