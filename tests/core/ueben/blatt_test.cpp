// Worksheets: the kind, level, count and seed as --blatt and #blatt= write
// them, and the LaTeX document they give, byte for byte the same each time.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/quotiva.h"

using namespace quotiva;

namespace {

std::size_t Anzahl(const std::string& text, const std::string& was)
{
    std::size_t n = 0;
    for (std::size_t i = text.find(was); i != std::string::npos; i = text.find(was, i + 1)) {
        ++n;
    }
    return n;
}

TEST(Blatt, TheSheetArgumentSplitsAtTheFirstThreeCommas)
{
    const TBlattAngabe a = LiesBlattAngabe("dezimalZuBruch,2,15,Klasse 6b, Gruppe A");
    EXPECT_EQ(a.Art, TAufgabenArt::DezimalZuBruch);
    EXPECT_EQ(a.Stufe, 2);
    EXPECT_EQ(a.Anzahl, 15);
    EXPECT_EQ(a.Saat, "Klasse 6b, Gruppe A");
    EXPECT_EQ(LiesBlattAngabe("laengen,3,100,").Saat, "");
    for (const char* falsch : {"laengen,3,10", "laengen", "Laengen,1,1,x", "laengen,0,1,x", "laengen,4,1,x",
                               "laengen,1,0,x", "laengen,1,101,x", "laengen,+1,1,x", "laengen,1, 1,x", ",1,1,x"}) {
        EXPECT_THROW(LiesBlattAngabe(falsch), std::invalid_argument) << falsch;
    }
}

TEST(Blatt, ALatexDocumentWithExercisesThenSolutionsOnANewPage)
{
    const TBlattAngabe angabe = LiesBlattAngabe("bruchZuDezimal,3,12,{50% & $x_1$ #2 ~^\\}");
    const std::string blatt = BlattAlsLatex(angabe);
    EXPECT_EQ(blatt, BlattAlsLatex(angabe));
    EXPECT_EQ(blatt.rfind("\\documentclass", 0), 0U);
    EXPECT_EQ(blatt.substr(blatt.size() - 15), "\\end{document}\n");
    const std::size_t seite = blatt.find("\\newpage");
    ASSERT_NE(seite, std::string::npos);
    const std::string fragen = blatt.substr(0, seite);
    const std::string loesungen = blatt.substr(seite);
    EXPECT_EQ(Anzahl(fragen, "\\item "), 12U);
    EXPECT_EQ(Anzahl(loesungen, "\\item "), 12U);
    EXPECT_EQ(Anzahl(fragen, "\\begin{enumerate}"), 1U);
    EXPECT_EQ(Anzahl(loesungen, "\\begin{enumerate}"), 1U);
    EXPECT_NE(loesungen.find("\\section*{Lösungen}"), std::string::npos);
    // Each answer of the exercises stands in the key, in LaTeX's notation.
    for (const TAufgabe& a : ErzeugeAufgaben(angabe.Art, angabe.Stufe, angabe.Anzahl, angabe.Saat)) {
        EXPECT_NE(loesungen.find(InSchreibweise(BruchAusText(a.Bruch), TSchreibweise::LaTeX)), std::string::npos)
            << a.Bruch;
    }
    // The seed is printed as typed, every character LaTeX reads as a command escaped.
    EXPECT_NE(blatt.find("\\texttt{\\{50\\% \\& \\$x\\_1\\$ \\#2 \\textasciitilde{}\\textasciicircum{}"
                         "\\textbackslash{}\\}}"),
              std::string::npos);
}

}  // namespace
