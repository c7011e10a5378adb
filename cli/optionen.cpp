/*
 * Turns the command line into a TOptionen or the message for its first error, and writes the help
 * from the same table of options. Vorab runs before the real parse, because the base decides
 * whether an argument such as "-ff" is a negative input or an option. LiesBefehlszeile then sorts
 * the arguments into inputs and options, and each option's own setter stores its value or returns
 * a message. Combinations are checked after the last argument, so the order of the options does
 * not matter there. Eingabenfehler is a separate check on the finished result.
 */
#include "cli/optionen.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "cli/wandlung.h"
#include "core/schreiben/deziapprox.h"
#include "core/zahlen/ganzzahltext.h"
#include "core/zahlen/pruefebasis.h"
#include "core/zahlen/sichtbar.h"
#include "core/zahlen/zahlimbereich.h"

namespace quotiva::cli {
namespace {

// The column the help's texts begin in.
constexpr std::size_t HilfeSpalte = 27;

// The lower bound is 0, so ZiffernBereich has to reject position 0 itself.
std::optional<std::uint64_t> Zahl(std::string_view text)
{
    return ZahlImBereich(text, 0, UINT64_MAX);
}

// Shared by Vorab and SetzeBasis, so both accept the same bases. The range is checked on 64 bits
// before the value is narrowed to int.
std::optional<int> BasisWert(std::string_view text)
{
    const std::optional<std::uint64_t> basis = ZahlImBereich(text, MinBasis, MaxBasis);
    return basis ? std::optional<int>(static_cast<int>(*basis)) : std::nullopt;
}

// A value of the command line quoted in a message, its control characters escaped.
std::string Zitiert(std::string_view wert)
{
    return "'" + Sichtbar(wert) + "'";
}

std::string Basisbereich()
{
    return "eine Basis von " + std::to_string(MinBasis) + " bis " + std::to_string(MaxBasis);
}

// "N" or "A-B": one position, or a range of at most MaxZiffernBereich.
std::optional<TZiffernBereich> ZiffernBereich(std::string_view text)
{
    const std::size_t strich = text.find('-');
    // Without a "-" `strich` is npos, the substring is the whole text, and `bis` becomes the same
    // position as `von`.
    const std::optional<std::uint64_t> von = Zahl(text.substr(0, strich));
    const std::optional<std::uint64_t> bis = strich == std::string_view::npos ? von : Zahl(text.substr(strich + 1));
    // The order matters: *bis < *von is ruled out before the subtraction, which would wrap around
    // otherwise. A-B covers B - A + 1 positions, hence >= and not >: 5-7 has the difference 2 and
    // three positions. Adding 1 instead could overflow at the largest 64-bit value.
    if (!von || !bis || *von == 0 || *bis < *von || *bis - *von >= MaxZiffernBereich) {
        return std::nullopt;
    }
    return TZiffernBereich{*von, *bis};
}

// One function for each flag, with the signature of the setters that take a value, so that the
// table can hold both kinds. It cannot fail, and giving the switch twice changes nothing.
template <bool TOptionen::*Flagge>
std::optional<std::string> Schalte(TOptionen& o, std::string_view /*wert*/)
{
    o.*Flagge = true;
    return std::nullopt;
}

// The same reading may be given twice; two different ones are refused in either order, because the
// first is still in o.Lesart when the second arrives.
template <TLesart Lesart>
std::optional<std::string> Lies(TOptionen& o, std::string_view /*wert*/)
{
    if (o.Lesart && *o.Lesart != Lesart) {
        return "--gerundet und --abgeschnitten schließen einander aus";
    }
    o.Lesart = Lesart;
    return std::nullopt;
}

std::optional<std::string> SetzeSchreibweise(TOptionen& o, std::string_view wert)
{
    const std::pair<std::string_view, TSchreibweise> formen[] = {
        {"p", TSchreibweise::P},
        {"klammern", TSchreibweise::Klammern},
        {"ueberstrich", TSchreibweise::Ueberstrich},
        {"latex", TSchreibweise::LaTeX},
    };
    // Names are compared exactly, capitals included. When the option is repeated, the last form
    // wins.
    for (const auto& [name, form] : formen) {
        if (name == wert) {
            o.Schreibweise = form;
            return std::nullopt;
        }
    }
    return "unbekannte Schreibweise " + Zitiert(wert) + ": p, klammern, ueberstrich oder latex";
}

std::optional<std::string> SetzeBasis(TOptionen& o, std::string_view wert)
{
    const std::optional<int> basis = BasisWert(wert);
    if (!basis) {
        return "--basis " + Zitiert(wert) + ": " + Basisbereich();
    }
    o.Basis = *basis;
    return std::nullopt;
}

std::optional<std::string> SetzeZiffer(TOptionen& o, std::string_view wert)
{
    o.Ziffer = ZiffernBereich(wert);
    if (!o.Ziffer) {
        return "--ziffer " + Zitiert(wert) + ": eine Stelle von 1 bis " +
               std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", oder A-B mit A ≤ B, höchstens " +
               std::to_string(MaxZiffernBereich) + " Stellen";
    }
    return std::nullopt;
}

// `erste` for the line beside a long option, then `text` in lines that
// end before the help's right margin.
std::vector<std::string> Umbrochen(const std::string& erste, const std::string& text)
{
    // 53 characters are left beside the left column. A line of 50 still takes a word of 2 (50 + 1
    // + 2 = 53), but a word of 3 starts a new line.
    constexpr std::size_t Breite = 80 - HilfeSpalte;
    std::vector<std::string> zeilen = {erste, ""};
    std::size_t laenge = 0;  // in characters, not bytes
    for (std::size_t von = 0; von < text.size();) {
        const std::size_t bis = std::min(text.find(' ', von), text.size());
        const std::string wort = text.substr(von, bis - von);
        // Counts the bytes that do not continue a UTF-8 sequence, so "Ü" is one character although
        // it has two bytes.
        const auto zeichen = static_cast<std::size_t>(
            std::count_if(wort.begin(), wort.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
        // The test for laenge > 0 keeps a word wider than the column from leaving an empty line
        // before it; such a word stands alone and sticks out.
        if (laenge > 0 && laenge + 1 + zeichen > Breite) {
            zeilen.emplace_back();
            laenge = 0;
        }
        zeilen.back() += (laenge > 0 ? " " : "") + wort;
        laenge += (laenge > 0 ? 1 : 0) + zeichen;
        // Steps over the blank. After the last word this is past the end of the text, which ends
        // the loop.
        von = bis + 1;
    }
    return zeilen;
}

// LiesBlattAngabe reports a bad value by std::invalid_argument, which becomes a message here like
// those of the other setters. Other exceptions pass through.
std::optional<std::string> SetzeBlatt(TOptionen& o, std::string_view wert)
{
    try {
        o.Blatt = LiesBlattAngabe(wert);
    } catch (const std::invalid_argument& fehler) {
        return "--blatt '" + std::string(wert) + "': " + fehler.what();
    }
    return std::nullopt;
}

// Each row gives the long name, the short name, the placeholder of the value, the setter, the
// message for a missing value and the help lines. An empty placeholder makes the option a switch:
// Option then takes no value for it. Parsing and help both read these rows, so a new option needs
// no other entry for them; only Vorab looks for --basis and --json by name.
std::vector<TOption> BaueTabelle()
{
    const std::string druckPeriode = std::to_string(MaxDruckPeriode);
    const std::string letzteStelle = std::to_string(std::numeric_limits<std::uint64_t>::max());
    return {
        {"--laengen", "", "", Schalte<&TOptionen::Laengen>, "",
         {"Vorperioden-, Perioden- und Stringlänge (in Zeichen)", "dazu, durch Tabulatoren getrennt"}},
        {"--nur-laengen", "", "", Schalte<&TOptionen::NurLaengen>, "",
         {"nur diese drei Längen, ohne die Ziffern zu schreiben,", "für jeden Bruch, auch bei Perioden über " +
                                                                        druckPeriode}},
        {"--approx", "", "", Schalte<&TOptionen::Approx>, "",
         {"die auf " + std::to_string(ApproxStellen) + " Nachkommastellen abgeschnittene", "Approximation dazu"}},
        {"--gemischt", "", "", Schalte<&TOptionen::Gemischt>, "",
         {"gelesene Brüche gemischt schreiben: 3 1/7 statt 22/7"}},
        {"--gerundet", "", "", Lies<TLesart::Gerundet>, "",
         {"Dezimalzahlen ohne Periode als gerundet lesen: der", "einfachste Bruch, der so gerundet wird"}},
        {"--abgeschnitten", "", "", Lies<TLesart::Abgeschnitten>, "",
         {"Dezimalzahlen ohne Periode als abgeschnitten lesen"}},
        {"--json", "", "", Schalte<&TOptionen::Json>, "",
         {"je Eingabe ein JSON-Objekt in einer Zeile, stets mit", "allen Schlüsseln (\"version\": 1)"}},
        {"--schreibweise", "", "FORM", SetzeSchreibweise,
         "--schreibweise braucht einen Wert: p, klammern, ueberstrich oder latex",
         {"p, klammern, ueberstrich oder latex"}},
        {"--punkt", "", "", Schalte<&TOptionen::Punkt>, "", {"Dezimalpunkt statt Komma, überall"}},
        {"--basis", "", "N", SetzeBasis, "--basis braucht " + Basisbereich(),
         {"Brüche zur Basis N (" + std::to_string(MinBasis) + " bis " + std::to_string(MaxBasis) +
              ") schreiben, Zahlen ohne",
          "\"/\" zur Basis N lesen; die Längen gelten dort"}},
        {"--ziffer", "", "N", SetzeZiffer, "--ziffer braucht eine Stelle ab 1 oder einen Bereich A-B",
         {"statt der Darstellung nur die Ziffer an der Stelle N", "nach dem Komma (bis " + letzteStelle + ")",
          "--ziffer A-B\tdie Ziffern der Stellen A bis B, höchstens " + std::to_string(MaxZiffernBereich) + ",",
          "ohne die Ziffern davor zu berechnen"}},
        {"--erklaerung", "", "", Schalte<&TOptionen::Erklaerung>, "", {"warum die Periode so lang ist"}},
        {"--rechenweg", "", "", Schalte<&TOptionen::Rechenweg>, "",
         {"der Rechenweg wie in der Schule: die schriftliche", "Division eines Bruchs, die Gleichungsmethode einer",
          "Dezimalzahl"}},
        {"--bild", "", "", Schalte<&TOptionen::Bild>, "",
         {"statt allem anderen der Restekreis als SVG-Bild: die", "Reste der schriftlichen Division, die Ziffer an jedem",
          "Pfeil; für genau eine Eingabe, ohne weitere Optionen"}},
        {"--blatt", "", "ART,STUFE,ANZAHL,SAAT", SetzeBlatt, "--blatt braucht ART,STUFE,ANZAHL,SAAT",
         Umbrochen("ein Übungsblatt in LaTeX:", "statt der Umwandlung ANZAHL (" + std::to_string(MinAnzahl) + " bis " +
                   std::to_string(MaxAnzahl) + ") Aufgaben der ART auf STUFE " + std::to_string(MinStufe) + " bis " +
                   std::to_string(MaxStufe) +
                   ", dann auf neuer Seite die Lösungen; dieselbe SAAT gibt dasselbe Blatt. ART: " +
                   AufgabenArtenliste())},
        {"--help", "-h", "", Schalte<&TOptionen::Hilfe>, "", {"diese Hilfe"}},
        {"--version", "", "", Schalte<&TOptionen::Version>, "", {"die Version"}},
    };
}

const TOption* Finde(std::string_view name)
{
    const std::vector<TOption>& tabelle = Optionstabelle();
    // Most rows have an empty short name. Without the test for it, an empty argument, which Vorab
    // passes on as it stands, would match the first of them.
    const auto option = std::find_if(tabelle.begin(), tabelle.end(),
                                     [&](const TOption& o) { return o.Name == name || (!o.Kurzname.empty() && o.Kurzname == name); });
    return option == tabelle.end() ? nullptr : &*option;
}

// A "-" before one of these starts a negative input, not an option: what
// the integer fields take as the beginning of a number, a decimal sign, a
// blank, or a letter that is a digit of the base.
bool IstEingabeAnfang(std::string_view rest, int basis)
{
    if (BeginntZahl(rest)) {
        return true;
    }
    // Needs a `rest` that is not empty; LiesBefehlszeile makes sure of it by asking only for
    // arguments of two characters or more.
    const char c = rest.front();
    if (c == ',' || c == '.' || c == '#' || c == ' ' || c == '\t') {
        return true;
    }
    // Small and capital letters count alike. In base 16 "f" is 15 and begins a number, while "g"
    // is 16 and does not; in base 10 no letter passes, since "A" is already 10.
    const char gross = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return gross >= 'A' && gross <= 'Z' && gross - 'A' + 10 < basis;
}

// The option argv[i] names with its value, the value taken from the next
// argument where it is not attached (i then moves past it); null for an
// argument that names no option, or a switch given a value.
const TOption* Option(int argc, const char* const* argv, int& i, std::optional<std::string_view>& wert)
{
    const TOptionsWort wort = TeileOption(argv[i]);
    const TOption* option = Finde(wort.Name);
    if (option == nullptr || (option->Wert.empty() && wort.Wert)) {
        return nullptr;
    }
    wert = wort.Wert;
    // The next argument is taken whatever it looks like, so "--basis --json" makes "--json" the
    // value. At the end of the command line `wert` stays empty, and the caller has to deal with
    // that.
    if (!option->Wert.empty() && !wert && i + 1 < argc) {
        wert = argv[++i];
    }
    return option;
}

}  // namespace

// A first pass that reports no errors: unknown options and bad bases are passed over, and the last
// valid --basis wins. It reads options through Option as the real parse does, so the value of
// another option is not mistaken for a switch.
TVorab Vorab(int argc, const char* const* argv)
{
    TVorab v;
    // A "--" that serves as the value of an option does not end the loop, because Option has
    // already moved i past it.
    for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
        std::optional<std::string_view> wert;
        const TOption* option = Option(argc, argv, i, wert);
        if (option != nullptr && option->Name == "--basis" && wert) {
            v.Basis = BasisWert(*wert).value_or(v.Basis);
        }
        v.Json = v.Json || (option != nullptr && option->Name == "--json" && !wert);
    }
    return v;
}

const std::vector<TOption>& Optionstabelle()
{
    // Built at the first call and kept until the program ends, so the pointers Finde returns stay
    // valid.
    static const std::vector<TOption> tabelle = BaueTabelle();
    return tabelle;
}

TOptionsWort TeileOption(std::string_view argument)
{
    // Only the first "=" separates, so a value may contain more of them. "--basis=" has an empty
    // value, which is not the same as none: Option then does not take the next argument.
    const std::size_t gleich = argument.find('=');
    if (argument.substr(0, 2) != "--" || gleich == std::string_view::npos) {
        return {argument, std::nullopt};
    }
    return {argument.substr(0, gleich), argument.substr(gleich + 1)};
}

std::variant<TOptionen, std::string> LiesBefehlszeile(int argc, const char* const* argv)
{
    TOptionen o;
    bool nurEingaben = false;
    int optionen = 0;
    // Needed before the loop, since --basis may stand after the input it affects, as in "-ff
    // --basis 16".
    const int basisVorab = Vorab(argc, argv).Basis;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // A single "-" is too short to be an option and stays an input. "-h" is tested first
        // because h is the digit 17: from base 18 on it would otherwise be read as a negative
        // number and the help could not be called by it.
        const bool option =
            !nurEingaben && a.size() >= 2 && a[0] == '-' && (a == "-h" || !IstEingabeAnfang(a.substr(1), basisVorab));
        if (!option) {
            o.Eingaben.emplace_back(a);
            continue;
        }
        // Must come before the lookup, as the table has no "--" and it would be reported as
        // unknown. From here on everything is an input, even what looks like an option.
        if (a == "--") {
            nurEingaben = true;
            continue;
        }
        std::optional<std::string_view> wert;
        const TOption* gefunden = Option(argc, argv, i, wert);
        if (gefunden == nullptr) {
            return "unbekannte Option " + Zitiert(a);
        }
        // Reached only when the option is the last argument, since Option takes any that follows.
        if (!gefunden->Wert.empty() && !wert) {
            return gefunden->Fehlt;
        }
        // Switches get an empty value, which they ignore. The first message ends the parse, so
        // --help beside a faulty option gives the error as well.
        if (std::optional<std::string> fehler = gefunden->Setze(o, wert.value_or(""))) {
            return *std::move(fehler);
        }
        // Counts occurrences, not different options; a second --bild counts too.
        ++optionen;
    }
    // One picture is one document: nothing may be written beside it.
    if (o.Bild && optionen > 1) {
        return std::string("--bild verträgt keine weitere Option: es schreibt nur das Bild");
    }
    // Compares the final base, so an explicit "--basis 10" is allowed beside both readings.
    if (o.Lesart && o.Basis != 10) {
        return std::string("--gerundet und --abgeschnitten gelten nur zur Basis 10");
    }
    if (o.Blatt && !o.Eingaben.empty()) {
        return std::string("--blatt schreibt ein Übungsblatt und nimmt keine Eingaben");
    }
    if (o.NurLaengen && o.Ziffer) {
        return std::string("--nur-laengen und --ziffer schließen einander aus: die eine schreibt statt der "
                           "Darstellung nur die Längen, die andere nur Ziffern (--laengen gibt beides)");
    }
    return o;
}

std::optional<std::string> Eingabenfehler(const TOptionen& o)
{
    // "-" is refused as well, because it stands for standard input, which may hold many lines. The
    // size is tested first, so front() is not called on an empty list.
    if (o.Bild && (o.Eingaben.size() != 1 || o.Eingaben.front() == "-")) {
        return "--bild zeichnet genau eine Eingabe, etwa: quotiva-cli --bild 1/7";
    }
    return std::nullopt;
}

namespace {

// "      --basis N" or "  -h, --help", then the text from HilfeSpalte on.
std::string Hilfezeile(std::string links, std::string_view text)
{
    // Keeps at least one blank after the left part: "      --basis N" has 15 characters and is
    // filled up to 27, but the 35 of --blatt with its placeholder grow to 36, and the text begins
    // there.
    links.resize(std::max(links.size() + 1, HilfeSpalte), ' ');
    return links + std::string(text) + "\n";
}

std::string Optionshilfe()
{
    std::string hilfe;
    for (const TOption& o : Optionstabelle()) {
        // Six blanks are as wide as "  -h, ", so the long names stand below each other with or
        // without a short one.
        std::string links = (o.Kurzname.empty() ? std::string("      ") : "  " + std::string(o.Kurzname) + ", ") +
                            std::string(o.Name) + (o.Wert.empty() ? "" : " " + std::string(o.Wert));
        for (const std::string& zeile : o.Hilfe) {
            const std::size_t tab = zeile.find('\t');
            // A help line that begins with "--" and has a tab describes a second form of the
            // option, such as "--ziffer A-B", and gets its own left part from the text before the
            // tab.
            if (zeile.substr(0, 2) == "--" && tab != std::string::npos) {
                hilfe += Hilfezeile("      " + zeile.substr(0, tab), zeile.substr(tab + 1));
            } else {
                // The exchange hands out the option's name for the first line and leaves an empty
                // string, so the following lines are only indented.
                hilfe += Hilfezeile(std::exchange(links, ""), zeile);
            }
        }
    }
    return hilfe;
}

}  // namespace

std::string Hilfetext()
{
    // Limits and options are inserted from the constants and the table, but the line breaks of the
    // running text are fixed by hand: a longer MaxDruckPeriode lengthens its line.
    return "Aufruf: quotiva-cli [OPTION]... [EINGABE]...\n"
           "Wandelt Brüche in exakte Dezimalzahlen mit markierter Periode um, und umgekehrt.\n"
           "\n"
           "Eine Eingabe mit \"/\", \":\" oder \"÷\" ist ein Bruch: 1/7, 1 : 7 und 1÷7 ergeben\n"
           "0,p142857, stets mit der ganzen Periode (bis " +
           std::to_string(MaxDruckPeriode) +
           " Stellen); die Kopfzeile\n"
           "eines Rechenwegs gilt bis zum \"=\" (1234 : 7 = 176,… ist 1234/7). Auch\n"
           "gemischt (3 1/7 ist 22/7, -19 123/456 ist -(19 + 123/456)), mit Leerzeichen um\n"
           "den Bruchstrich. Zahlen schreiben sich wie im Programmfenster: Vorzeichen (hier\n"
           "das Minus auch als −), $ x 0x hexadezimal, % binär, & oktal;\n"
           "-9223372036854775808 gilt wie geschrieben, und gekürzt muss der Bruch nur in\n"
           "64 Bit passen (-9223372036854775808/-2). Jede andere Eingabe wird genau als\n"
           "Dezimalzahl gelesen: 0,1p6 ergibt 1/6, mit Komma oder Punkt, auch +0,5, 123.,\n"
           "0,1(6), 0{,}1\\overline{6} und Überstriche, Ziffergruppen jeder Länge, und mit\n"
           "Exponent: 1,5e3 ergibt 1500/1. Eine Eingabe mit Rechenzeichen zwischen Zahlen\n"
           "wird berechnet und als Bruch und Darstellung geschrieben: '0,p3 + 0,1p6' ergibt\n"
           "1/2 und 0,5, durch einen Tabulator getrennt. Ohne Eingaben oder mit \"-\" liest\n"
           "das Programm die Standardeingabe, eine Eingabe je Zeile; leere Zeilen werden\n"
           "übersprungen.\n"
           "\n" +
           Optionshilfe() +
           "\n"
           "Optionen gelten für alle Eingaben und lassen sich verbinden: --ziffer mit\n"
           "--laengen und --approx schreibt alles in eine Zeile. Ein \"-\" vor einer Ziffer\n"
           "(mit --basis auch einem Ziffernbuchstaben) beginnt eine negative Eingabe.\n"
           "Fehler stehen mit der Eingabe oder ihrer Zeilennummer auf der Standardfehlerausgabe.\n"
           "Rückgabewert: 0, wenn alle Eingaben umgewandelt wurden, 1, wenn eine scheiterte\n"
           "oder Lesen oder Schreiben misslang, 2 bei einem Aufruffehler.\n";
}

std::string Versionstext()
{
    // QUOTIVA_VERSION has to be a macro that expands to a string literal, since it is joined with
    // the literals beside it at compile time.
    return "quotiva-cli " QUOTIVA_VERSION "\n";
}

}  // namespace quotiva::cli
