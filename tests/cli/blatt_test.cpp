// --blatt: a worksheet as a LaTeX document, the same bytes for the same
// arguments, its usage errors.

#include <gtest/gtest.h>

#include <string>

#include "core/ueben/blatt.h"
#include "lauf.h"

namespace {

TEST(QuotivaCliBlatt, WritesTheCoresDocumentTheSameEachTime)
{
    // The last field, the seed, itself holds a comma: after kind, level 2 and count 10, "Klasse
    // 6b, Gruppe A" must not be split further.
    const Lauf blatt = Starte({"--blatt", "dezimalZuBruch,2,10,Klasse 6b, Gruppe A"});
    EXPECT_EQ(blatt.status, 0) << blatt.fehler;
    EXPECT_EQ(blatt.fehler, "");
    EXPECT_EQ(blatt.aus, quotiva::BlattAlsLatex(quotiva::LiesBlattAngabe("dezimalZuBruch,2,10,Klasse 6b, Gruppe A")));
    // Comparing the whole Lauf covers status and both streams, and this second run also shows that
    // the output repeats.
    EXPECT_EQ(Starte({"--blatt=dezimalZuBruch,2,10,Klasse 6b, Gruppe A"}), blatt);
    EXPECT_TRUE(Enthaelt(blatt.aus, "\\end{enumerate}\n\\newpage\n"));
    // Only the seed differs here, so the same kind, level and count must still give another
    // document.
    EXPECT_NE(Starte({"--blatt", "dezimalZuBruch,2,10,Klasse 6c"}).aus, blatt.aus);
}

TEST(QuotivaCliBlatt, ABadSheetArgumentOrAnInputIsAUsageError)
{
    // The message is matched as a part of standard error, so a call can name just its telling
    // words.
    const auto fehler = [](const Lauf& l, const std::string& meldung) {
        EXPECT_EQ(l.status, 2);
        EXPECT_EQ(l.aus, "");
        EXPECT_TRUE(Enthaelt(l.fehler, meldung));
    };
    // Count 0 and, below, level 4 each lie one step outside their range while the other fields
    // stay valid.
    fehler(Starte({"--blatt", "laengen,1,0,x"}), "--blatt 'laengen,1,0,x': die Anzahl liegt zwischen 1 und 100");
    fehler(Starte({"--blatt", "laengen,4,1,x"}), "--blatt 'laengen,4,1,x': die Stufe liegt zwischen 1 und 3");
    fehler(Starte({"--blatt", "brueche,1,1,x"}), "unbekannte Aufgabenart");
    fehler(Starte({"--blatt", "laengen,1,1"}), "ein Blatt braucht ART,STUFE,ANZAHL,SAAT");
    fehler(Starte({"--blatt"}), "--blatt braucht ART,STUFE,ANZAHL,SAAT");
    // The sheet argument is valid by itself; the extra 1/7 alone causes the error.
    fehler(Starte({"--blatt", "laengen,1,1,x", "1/7"}), "--blatt schreibt ein Übungsblatt und nimmt keine Eingaben");
}

}  // namespace
