/*
 * Judges an answer to an exercise and names the mistake, with a hint towards the solution.
 * PruefeAntwort reads the fraction from the exercise's Bruch and passes it with the answer to the
 * check for its kind; the stored Loesung is not consulted, as each check works out the right
 * answer from the fraction. The checks sort out unreadable answers, recognise the right one and
 * name particular mistakes before any general verdict. Their hints come from the written division,
 * the equation method or the explanation of the fraction, mostly through Hinweis, which keeps a
 * failing hint from spoiling the verdict.
 */
#include "core/ueben/pruefeantwort.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/erklaerungen/erklaerung.h"
#include "core/erklaerungen/gleichungsmethode.h"
#include "core/erklaerungen/schriftlichedivision.h"
#include "core/lesen/ausschreibweise.h"
#include "core/lesen/bruchaustext.h"
#include "core/lesen/dezizubruchgenau.h"
#include "core/lesen/notation.h"
#include "core/perioden/periodenlaengen.h"
#include "core/schreiben/bruchzutext.h"
#include "core/schreiben/schreibweise.h"
#include "core/zahlen/checked.h"
#include "core/zahlen/exception.h"
#include "core/zahlen/intzutext.h"

namespace quotiva {
namespace {

// The most places after the comma two decimals are compared over.
constexpr std::uint64_t MaxVergleich = 1000000;

// The most steps of the written division a hint is taken from; a longer
// division gets its hint from the lengths alone.
constexpr std::uint64_t MaxHinweisSchritte = 100000;

TPruefung Ergebnis(TAntwortFehler fehler, std::string text, std::string hinweis = {}, std::uint64_t stelle = 0)
{
    // Richtig is derived from the mistake here, so the two fields cannot contradict each other.
    return {fehler == TAntwortFehler::Richtig, fehler, stelle, std::move(text), std::move(hinweis)};
}

std::string Stellen(std::uint64_t n)
{
    return std::to_string(n) + (n == 1 ? " Stelle" : " Stellen");
}

// A hint that cannot be made (a denominator too large for the written
// division) is left empty rather than failing the check.
template <typename F>
std::string Hinweis(F mache)
{
    // The hint comes as a callable so that its calculation runs inside this try; a finished string
    // as argument would already have thrown outside it. Exceptions of types other than Exception
    // still pass through.
    try {
        return mache();
    } catch (const Exception&) {
        return {};
    }
}

// The text of the explanation's line `titel` for b.
std::string Erklaerungszeile(TBruch b, std::string_view titel)
{
    const std::vector<TErklaerungsZeile> zeilen = ErklaereBruch(b);
    // The title must match the explanation's own letter for letter. If a title there is reworded,
    // the callers that ask for "Nenner" and "Nenner ohne 2 und 5" get an empty text in the middle
    // of their hint.
    const auto z =
        std::find_if(zeilen.begin(), zeilen.end(), [&](const TErklaerungsZeile& x) { return x.Titel == titel; });
    return z == zeilen.end() ? std::string() : z->Text;
}

TBruch Betrag(TBruch b)
{
    // The division and the equation method are shown for the absolute value; the sign is dealt
    // with in the texts around them.
    return {static_cast<std::int64_t>(checked::magnitude(b.Zaehler)), b.Nenner};
}

// ---- bruchZuDezimal

// The digit at fractional place k (from 1) of a notation taken apart.
char ZifferAn(const TNotation& n, std::uint64_t k)
{
    // Places count from 1, so k = 0 must not come in. In 0,8p63 place 1 is the 8 from Nachkomma,
    // and place 4 gives (4 - 1 - 1) % 2 = 0, the 6 again.
    if (k <= n.Nachkomma.size()) {
        return n.Nachkomma[k - 1];
    }
    if (!n.Periode) {
        // A decimal without a period goes on with zeros, so 0,5 and 0,50 agree at every place.
        return '0';
    }
    return (*n.Periode)[(k - 1 - n.Nachkomma.size()) % n.Periode->size()];
}

std::string_view OhneFuehrendeNullen(std::string_view ganz)
{
    // One digit is always left, so "007" becomes "7" and "00" becomes "0"; an empty integer part
    // counts as "0" too.
    while (ganz.size() > 1 && ganz.front() == '0') {
        ganz.remove_prefix(1);
    }
    return ganz.empty() ? "0" : ganz;
}

// The first place where the digits of two notations of different values
// differ: 0 for the integer part, else the place after the comma.
std::uint64_t ErsteFalscheStelle(std::string_view antwort, std::string_view richtig)
{
    const TNotation a = LiesNotation(antwort);
    const TNotation r = LiesNotation(richtig);
    if (OhneFuehrendeNullen(a.Ganzteil) != OhneFuehrendeNullen(r.Ganzteil)) {
        return 0;
    }
    const auto laenge = [](const TNotation& n) { return std::max<std::uint64_t>(1, n.Periode ? n.Periode->size() : 1); };
    // Behind the longer pre-period both digit sequences repeat together after at most the product
    // of their period lengths. Two decimals that agree that far agree for good, so a difference
    // must show before `bis`. For 0,p6 and 0,p67 the bound is 0 + 1 * 2 + 1 = 3, and the loop
    // stops at place 2. MaxVergleich limits the work when both periods are long.
    const std::uint64_t bis = std::min<std::uint64_t>(
        MaxVergleich, std::max(a.Nachkomma.size(), r.Nachkomma.size()) + laenge(a) * laenge(r) + 1);
    std::uint64_t k = 1;
    while (k < bis && ZifferAn(a, k) == ZifferAn(r, k)) {
        ++k;
    }
    return k;
}

// The step of the written division of |b| that gives the digit at place k
// (0: the integer part).
std::string DivisionsSchritt(TBruch b, std::uint64_t k)
{
    const TPeriodenLaengen l = LaengenFuerNotation(b);
    const std::uint64_t z = checked::magnitude(b.Zaehler);
    if (k == 0) {
        // No steps after the comma are needed here, just the integer part and the remainder: 25 :
        // 22 = 1 Rest 3.
        const TSchriftlicheDivision d = SchriftlicheDivision(Betrag(b), 0);
        return "Vor dem Komma: " + std::to_string(z) + " : " + IntZuText(b.Nenner) + " = " + IntZuText(d.Ganzzahl) +
               " Rest " + IntZuText(d.Anfangsrest) + ".";
    }
    const auto vp = static_cast<std::uint64_t>(l.Vorperiode);
    // Steps count from 0, so place k belongs to step k - 1. Places behind the first period are
    // folded back into it, where the same remainders occur: for 19/22 with pre-period 1 and period
    // 2, place 4 becomes step 1 + (4 - 1 - 1) % 2 = 1, the step that gives the 6. A far place with
    // a short period thus needs few steps.
    const std::uint64_t schritt = k <= vp + l.Periode || l.Periode == 0 ? k - 1 : vp + (k - 1 - vp) % l.Periode;
    // The answer has a digit where the division is already finished: 0,3751 for 3/8 is wrong at
    // place 4, but 0,375 ends after three.
    if (l.Periode == 0 && schritt >= vp) {
        return "Die Division geht nach " + Stellen(vp) + " auf: danach kommen keine Ziffern mehr.";
    }
    if (schritt >= MaxHinweisSchritte) {
        return "Rechne die schriftliche Division bis zur " + std::to_string(k) + ". Stelle nach dem Komma.";
    }
    // One step more than the index is asked for, so that step `schritt` is among them.
    const TSchriftlicheDivision d = SchriftlicheDivision(Betrag(b), schritt + 1);
    const TDivisionsSchritt& s = d.Schritte.at(schritt);
    // The remainder brought down comes from the step before; the first step has none before it and
    // takes what the integer part left over.
    const std::int64_t vorher = schritt == 0 ? d.Anfangsrest : d.Schritte[schritt - 1].Rest;
    return "Zur " + std::to_string(k) + ". Stelle nach dem Komma: der Rest " + IntZuText(vorher) +
           " mal 10 ist " + IntZuText(s.Dividend) + ", und " + IntZuText(s.Dividend) + " : " + IntZuText(b.Nenner) +
           " = " + IntZuText(s.Ziffer) + " Rest " + IntZuText(s.Rest) + ".";
}

std::string WoDiePeriodeBeginnt(TBruch b)
{
    const TPeriodenLaengen l = LaengenFuerNotation(b);
    if (l.Periode == 0) {
        return "Die schriftliche Division geht nach " + Stellen(static_cast<std::uint64_t>(l.Vorperiode)) +
               " auf: die Dezimalzahl endet dort, ohne Periode und ohne Nullen am Ende.";
    }
    const auto vp = static_cast<std::uint64_t>(l.Vorperiode);
    // The lengths alone tell where the period begins, so a long division is not carried out; the
    // hint then just lacks the recurring remainder.
    if (vp + l.Periode >= MaxHinweisSchritte) {
        return "Die Periode beginnt an der " + std::to_string(vp + 1) + ". Stelle nach dem Komma und ist " +
               Stellen(l.Periode) + " lang.";
    }
    const TSchriftlicheDivision d = SchriftlicheDivision(Betrag(b), static_cast<std::size_t>(vp + l.Periode + 1));
    const std::size_t ab = d.PeriodeAb.value_or(0);
    // The remainder that returns is the one the period's first step starts from, hence the step
    // before `ab`, or the initial remainder when the period starts right after the comma. For
    // 19/22 it is 14, left by 190 : 22 = 8, and the period begins at place 2.
    const std::int64_t rest = ab == 0 ? d.Anfangsrest : d.Schritte[ab - 1].Rest;
    return "In der schriftlichen Division kehrt der Rest " + IntZuText(rest) + " wieder: die Periode beginnt an der " +
           std::to_string(ab + 1) + ". Stelle nach dem Komma und ist " + Stellen(l.Periode) + " lang.";
}

// Compares by value first and by notation second, so that a right value in a clumsy form is told
// apart from a wrong one. The sign is settled before the digits are compared, because
// ErsteFalscheStelle looks at digits alone and needs two different values.
TPruefung PruefeDezimalzahl(TBruch b, std::string_view antwort)
{
    const std::optional<std::string> notation = AusSchreibweise(antwort);
    if (!notation) {
        return Ergebnis(TAntwortFehler::Unlesbar, "Das kann ich nicht als Dezimalzahl lesen.",
                        "Schreibe die Dezimalzahl mit Komma und markiere die Periode mit p oder mit Klammern, "
                        "zum Beispiel 0,1p6 oder 0,1(6).");
    }
    const std::string richtig = InSchreibweise(b, TSchreibweise::P);
    std::optional<TBruch> wert;
    try {
        // On overflow `wert` stays empty and equals no fraction. The answer then falls through to
        // the tests of sign and digits, which work on the text and need no fraction.
        wert = DeziZuBruchGenau(*notation);
    } catch (const EIntOverflow&) {
        // far from any exercise's value
    }
    if (wert == b) {
        if (*notation == richtig) {
            return Ergebnis(TAntwortFehler::Richtig, "Richtig: " + BruchZuText(b) + " = " + richtig + ".");
        }
        // Three forms end up here: a period that is written too long or starts late (0,16p6 for
        // 1/6), a period on a decimal that ends (0,4p9 for 1/2), and superfluous zeros (0,50 for
        // 1/2).
        const bool periode = notation->find('p') != std::string::npos;
        const bool endet = LaengenFuerNotation(b).Periode == 0;
        return Ergebnis(TAntwortFehler::PeriodeNichtKuerzest,
                        !endet ? "Der Wert stimmt, aber die Periode ist nicht die kürzeste oder beginnt zu spät."
                        : periode ? "Der Wert stimmt, aber die Dezimalzahl endet: sie braucht keine Periode."
                                  : "Der Wert stimmt, aber Nullen am Ende schreibt man nicht.",
                        Hinweis([&] { return WoDiePeriodeBeginnt(b); }));
    }
    const bool negativ = notation->front() == '-';
    // The smallest 64-bit number has no positive counterpart, so the test against checked::Min has
    // to stand before the negation.
    if (wert && b.Zaehler != checked::Min && *wert == TBruch{-b.Zaehler, b.Nenner}) {
        return Ergebnis(TAntwortFehler::FalschesVorzeichen, "Die Ziffern stimmen, aber das Vorzeichen nicht.",
                        b.Zaehler < 0 ? "Der Bruch ist negativ, also auch seine Dezimalzahl: sie beginnt mit einem Minus."
                                      : "Der Bruch ist positiv: seine Dezimalzahl hat kein Minus.");
    }
    if (negativ != (b.Zaehler < 0)) {
        return Ergebnis(TAntwortFehler::Falsch, "Das stimmt nicht: weder das Vorzeichen noch die Ziffern.",
                        Hinweis([&] { return DivisionsSchritt(b, 0); }));
    }
    // Here the signs agree and the values do not, so some digit differs. For 19/22 the answer
    // 0,8p64 gives place 3, and the hint shows that step: remainder 8, 80 : 22 = 3 Rest 14.
    const std::uint64_t stelle = ErsteFalscheStelle(*notation, richtig);
    return Ergebnis(TAntwortFehler::FalscheZiffer,
                    stelle == 0 ? "Vor dem Komma stimmt es nicht."
                                : "Die " + std::to_string(stelle) + ". Stelle nach dem Komma ist falsch.",
                    Hinweis([&] { return DivisionsSchritt(b, stelle); }), stelle);
}

// ---- dezimalZuBruch

std::string Gleichungsanfang(TBruch b)
{
    std::vector<std::string> zeilen = Gleichungsmethode(InSchreibweise(Betrag(b), TSchreibweise::P));
    if (zeilen.size() > 1) {
        // Dropping the last line keeps the hint from giving the answer away; a single line is
        // kept, so that the hint is not left without content.
        zeilen.pop_back();  // the line with the fraction itself
    }
    std::string text = b.Zaehler < 0 ? "Für den Betrag mit der Gleichungsmethode: " : "Mit der Gleichungsmethode: ";
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        text += (i == 0 ? "" : "; ") + zeilen[i];
    }
    return text + ".";
}

TPruefung PruefeBruch(TBruch b, std::string_view antwort)
{
    const std::string dezimal = InSchreibweise(b, TSchreibweise::P);
    TBruchText gelesen;
    try {
        // Failures to read become verdicts rather than exceptions. A number too large for 64 bits
        // counts as wrong and not as unreadable, since its form may well be that of a fraction.
        gelesen = LiesBruchText(antwort);
    } catch (const ESyntaxException&) {
        return Ergebnis(TAntwortFehler::Unlesbar, "Das kann ich nicht als Bruch lesen.",
                        "Schreibe einen Bruch wie 3/4, eine gemischte Zahl wie 1 1/2 oder eine ganze Zahl.");
    } catch (const ENennerNullException&) {
        return Ergebnis(TAntwortFehler::Unlesbar, "Ein Bruch mit dem Nenner 0 ist keine Zahl.",
                        "Der Nenner eines Bruchs ist nie 0.");
    } catch (const EIntOverflow&) {
        return Ergebnis(TAntwortFehler::Falsch, "Das stimmt nicht.", Hinweis([&] { return Gleichungsanfang(b); }));
    }
    if (gelesen.Wert == b) {
        // Equal values do not show whether the answer was in lowest terms, so the greatest common
        // divisor is taken from the fraction as written: 6/8 for 3/4 gives 2, and 3/4 itself gives
        // 1. The 0 stands for an answer without such a fraction and leads to the general hint to
        // reduce.
        std::uint64_t teiler = 0;
        if (gelesen.WieGeschrieben) {
            teiler = GgtDerBetraege(checked::magnitude(gelesen.WieGeschrieben->Zaehler),
                                    checked::magnitude(gelesen.WieGeschrieben->Nenner));
        }
        if (teiler == 1) {
            return Ergebnis(TAntwortFehler::Richtig, "Richtig: " + dezimal + " = " + BruchZuText(b) + ".");
        }
        return Ergebnis(TAntwortFehler::NichtGekuerzt, "Der Wert stimmt, aber der Bruch ist nicht gekürzt.",
                        teiler > 1 ? "Teile Zähler und Nenner durch ihren größten gemeinsamen Teiler " +
                                         std::to_string(teiler) + "."
                                   : "Kürze den Bruch so weit wie möglich.");
    }
    // As with decimals, the test against checked::Min guards the negation and must come first.
    if (b.Zaehler != checked::Min && gelesen.Wert == TBruch{-b.Zaehler, b.Nenner}) {
        return Ergebnis(TAntwortFehler::FalschesVorzeichen, "Der Betrag stimmt, aber das Vorzeichen nicht.",
                        b.Zaehler < 0 ? "Die Dezimalzahl ist negativ, also auch der Bruch."
                                      : "Die Dezimalzahl ist positiv, also auch der Bruch.");
    }
    return Ergebnis(TAntwortFehler::Falsch, "Das stimmt nicht.", Hinweis([&] { return Gleichungsanfang(b); }));
}

// ---- endlichOderPeriodisch

// The words of `text` in lower case, one blank between them; a "-" parts
// words too where `strichTrennt`.
std::string Woerter(std::string_view text, bool strichTrennt)
{
    std::string aus;
    bool luecke = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || (strichTrennt && c == '-')) {
            // A gap is just remembered here and written when the next word begins. Blanks at the
            // start or end therefore leave nothing behind, and several in a row give one: "
            // Rein-Periodisch " becomes "rein periodisch" where the hyphen parts words.
            luecke = !aus.empty();
            continue;
        }
        if (luecke) {
            aus += ' ';
            luecke = false;
        }
        aus += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return aus;
}

std::string Faktorenhinweis(TBruch b)
{
    return "Zerlege den Nenner: " + Erklaerungszeile(b, "Nenner") +
           ". Hat er nur die Faktoren 2 und 5, endet die Dezimalzahl; jeder andere Faktor gibt eine Periode, und "
           "stehen 2 oder 5 daneben, geht ihr eine Vorperiode voraus.";
}

TPruefung PruefeArt(TBruch b, std::string_view antwort)
{
    const std::string wort = Woerter(antwort, true);
    const TPeriodenLaengen l = LaengenFuerNotation(b);
    const std::string_view richtig = Entwicklungsart(l.Vorperiode, l.Periode);
    // Anything but one of the three terms counts as unreadable, not as wrong, so a misspelt word
    // brings the list of possible answers. The comparison is exact and relies on Woerter having
    // evened out case, blanks and hyphens.
    if (std::find(std::begin(Entwicklungsarten), std::end(Entwicklungsarten), wort) == std::end(Entwicklungsarten)) {
        return Ergebnis(TAntwortFehler::Unlesbar,
                        "Antworte mit " + Entwicklungsartenliste("„", "“") + ".",
                        Hinweis([&] { return Faktorenhinweis(b); }));
    }
    if (wort == richtig) {
        return Ergebnis(TAntwortFehler::Richtig, "Richtig: " + BruchZuText(b) + " = " +
                                                     InSchreibweise(l, TSchreibweise::P) + " ist " +
                                                     std::string(richtig) + ".");
    }
    return Ergebnis(TAntwortFehler::Falsch, "Das stimmt nicht.", Hinweis([&] { return Faktorenhinweis(b); }));
}

// ---- laengen

std::optional<std::uint64_t> Zahl(std::string_view text)
{
    std::uint64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // The whole text must be digits: from_chars takes no sign for an unsigned type, reports empty
    // text and overflow as errors, and stops early at "12a", which the end pointer reveals.
    if (fehler != std::errc() || ende != text.data() + text.size()) {
        return std::nullopt;
    }
    return wert;
}

TPruefung PruefeLaengen(TBruch b, std::string_view antwort)
{
    // The hyphen does not part words here, so "1 -2" keeps its minus and is refused instead of
    // being read as 1 and 2.
    const std::string woerter = Woerter(antwort, false);
    const std::size_t luecke = woerter.find(' ');
    const std::optional<std::uint64_t> v = Zahl(std::string_view(woerter).substr(0, luecke));
    // Without a blank luecke is npos, and npos + 1 wraps round to 0; a lone "5" would then be read
    // as both numbers. A third number stays in the second part, as in "1 2 3", and makes it
    // unreadable.
    const std::optional<std::uint64_t> p =
        luecke == std::string::npos ? std::nullopt : Zahl(std::string_view(woerter).substr(luecke + 1));
    if (!v || !p) {
        return Ergebnis(TAntwortFehler::Unlesbar,
                        "Antworte mit zwei Zahlen: erst die Länge der Vorperiode, dann die der Periode.",
                        "Für 1/6 = 0,1p6 hieße die Antwort „1 1“.");
    }
    const TPeriodenLaengen l = LaengenFuerNotation(b);
    // The pre-period is tested first, so when both lengths are wrong just this one is reported.
    // For 19/22 the denominator is 2 · 11, the exponent of 2 is 1, and the pre-period has length
    // 1.
    if (*v != static_cast<std::uint64_t>(l.Vorperiode)) {
        return Ergebnis(TAntwortFehler::FalscheLaenge, "Die Länge der Vorperiode stimmt nicht.",
                        Hinweis([&] {
                            return "Zerlege den Nenner: " + Erklaerungszeile(b, "Nenner") +
                                   ". Die Vorperiode ist so lang wie die größere der Hochzahlen von 2 und 5.";
                        }),
                        1);
    }
    // For 19/22 the part of the denominator without 2 and 5 is 11, which divides 99 = 10² − 1 but
    // not 9, so the period is 2. A decimal that ends expects 0 here.
    if (*p != l.Periode) {
        return Ergebnis(TAntwortFehler::FalscheLaenge, "Die Länge der Periode stimmt nicht.",
                        Hinweis([&] {
                            return "Der Nenner ohne 2 und 5: " + Erklaerungszeile(b, "Nenner ohne 2 und 5") +
                                   ". Die Periode ist so lang wie die kleinste Zahl k, für die 10ᵏ − 1 durch diese "
                                   "Zahl teilbar ist; ist sie 1, gibt es keine Periode.";
                        }),
                        2);
    }
    return Ergebnis(TAntwortFehler::Richtig, "Richtig: die Vorperiode hat " + Stellen(*v) + ", die Periode " +
                                                 Stellen(*p) + ".");
}

}  // namespace

TPruefung PruefeAntwort(const TAufgabe& aufgabe, std::string_view antwort)
{
    // This stands outside any try: a Bruch that cannot be read is an error of the caller and is
    // raised, whereas an unreadable answer is an ordinary result.
    const TBruch b = BruchAusText(aufgabe.Bruch);
    switch (aufgabe.Art) {
    case TAufgabenArt::BruchZuDezimal:
        return PruefeDezimalzahl(b, antwort);
    case TAufgabenArt::DezimalZuBruch:
        return PruefeBruch(b, antwort);
    case TAufgabenArt::EndlichOderPeriodisch:
        return PruefeArt(b, antwort);
    case TAufgabenArt::Laengen:
        return PruefeLaengen(b, antwort);
    }
    // Reached just for a value of Art that is none of the enumerators.
    return Ergebnis(TAntwortFehler::Falsch, "Das stimmt nicht.");
}

}  // namespace quotiva
