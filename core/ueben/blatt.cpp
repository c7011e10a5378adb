/*
 * Turns exercises into lines of an answer key and into a printable LaTeX worksheet. BlattAlsLatex
 * draws the exercises from the seed, then walks through them once and fills two strings side by
 * side, the questions and the solutions, so that both enumerates number alike. The numbers of both
 * are written anew from each exercise's Bruch in the form asked for.
 */
#include "core/ueben/blatt.h"

#include <vector>

#include "core/lesen/bruchaustext.h"
#include "core/perioden/periodenlaengen.h"
#include "core/ueben/erzeugeaufgaben.h"

namespace quotiva {
namespace {

// Any text as LaTeX prints it: its special characters escaped, control
// characters as "?"; other bytes pass unchanged (UTF-8 for inputenc).
std::string LatexText(std::string_view text)
{
    // The text is copied character by character into a new string, so the backslashes and braces
    // that an escape adds are not escaped again.
    std::string aus;
    for (const char c : text) {
        switch (c) {
        case '\\':
            aus += "\\textbackslash{}";
            break;
        case '{':
        case '}':
        case '$':
        case '&':
        case '#':
        case '_':
        case '%':
            aus += '\\';
            aus += c;
            break;
        case '^':
            aus += "\\textasciicircum{}";
            break;
        case '~':
            aus += "\\textasciitilde{}";
            break;
        default:
            // The cast matters where char is signed: the bytes of "ö" would be negative there,
            // count as below 0x20 and come out as "?".
            aus += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
        }
    }
    return aus;
}

}  // namespace

std::string Loesungszeile(const TAufgabe& aufgabe, TFrageForm form)
{
    const TBruch b = BruchAusText(aufgabe.Bruch);
    const std::string bruch = Bruchform(b, form);
    const std::string dezimal = Dezimalform(b, form);
    std::string gleichung = bruch + " = " + dezimal;
    switch (aufgabe.Art) {
    case TAufgabenArt::BruchZuDezimal:
        return gleichung;
    case TAufgabenArt::DezimalZuBruch:
        return dezimal + " = " + bruch;
    case TAufgabenArt::EndlichOderPeriodisch:
        return aufgabe.Loesung + ": " + gleichung;
    case TAufgabenArt::Laengen: {
        // The lengths are worked out from the fraction again because Loesung holds them as a bare
        // pair such as "1 2", without the words this line puts around them.
        const TPeriodenLaengen l = LaengenFuerNotation(b);
        return "Vorperiode " + std::to_string(l.Vorperiode) + ", Periode " + std::to_string(l.Periode) + ": " +
               gleichung;
    }
    }
    return {};
}

std::string BlattAlsLatex(const TBlattAngabe& angabe)
{
    const std::vector<TAufgabe> aufgaben = ErzeugeAufgaben(angabe.Art, angabe.Stufe, angabe.Anzahl, angabe.Saat);
    std::string fragen;
    std::string loesungen;
    for (const TAufgabe& a : aufgaben) {
        const TBruch b = BruchAusText(a.Bruch);
        // The question is built again instead of taking a.Frage, which Aufgabe wrote in the text
        // form. The results must not go through LatexText, which would escape the dollar signs and
        // backslashes of their math.
        fragen += "\\item " + AufgabenFrage(a.Art, b, TFrageForm::LaTeX) + "\n";
        loesungen += "\\item " + Loesungszeile(a, TFrageForm::LaTeX) + "\n";
    }
    return "\\documentclass[a4paper,12pt]{article}\n"
           "\\usepackage[T1]{fontenc}\n"
           "\\usepackage[utf8]{inputenc}\n"
           "\\usepackage[ngerman]{babel}\n"
           "\\begin{document}\n"
           "\\section*{" +
           LatexText(AufgabenArtTitel(angabe.Art)) + "}\n" + "Stufe " + std::to_string(angabe.Stufe) + ", " +
           std::to_string(angabe.Anzahl) + (angabe.Anzahl == 1 ? " Aufgabe" : " Aufgaben") + ", Saat \\texttt{" +
           LatexText(angabe.Saat) +
           "}\n"
           "\\begin{enumerate}\n" +
           fragen +
           "\\end{enumerate}\n"
           "\\newpage\n"
           "\\section*{Lösungen}\n"
           "\\begin{enumerate}\n" +
           loesungen +
           "\\end{enumerate}\n"
           "\\end{document}\n";
}

}  // namespace quotiva
