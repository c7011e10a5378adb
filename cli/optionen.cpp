#include "cli/optionen.h"

#include <charconv>
#include <string_view>
#include <utility>

namespace quotiva::cli {
namespace {

// The flag an option switches on, or null.
bool TOptionen::*Schalter(std::string_view option)
{
    const std::pair<std::string_view, bool TOptionen::*> schalter[] = {
        {"--laengen", &TOptionen::Laengen}, {"--approx", &TOptionen::Approx},
        {"--json", &TOptionen::Json},       {"--erklaerung", &TOptionen::Erklaerung},
        {"--rechenweg", &TOptionen::Rechenweg},
        {"--punkt", &TOptionen::Punkt},     {"--help", &TOptionen::Hilfe},
        {"--version", &TOptionen::Version}, {"--nur-laengen", &TOptionen::NurLaengen},
        {"--gemischt", &TOptionen::Gemischt},
    };
    for (const auto& [name, flagge] : schalter) {
        if (name == option) {
            return flagge;
        }
    }
    return nullptr;
}

std::optional<TLesart> LesartNamens(std::string_view option)
{
    if (option == "--gerundet") {
        return TLesart::Gerundet;
    }
    if (option == "--abgeschnitten") {
        return TLesart::Abgeschnitten;
    }
    return std::nullopt;
}

std::optional<TSchreibweise> SchreibweiseNamens(std::string_view name)
{
    const std::pair<std::string_view, TSchreibweise> formen[] = {
        {"p", TSchreibweise::P},
        {"klammern", TSchreibweise::Klammern},
        {"ueberstrich", TSchreibweise::Ueberstrich},
        {"latex", TSchreibweise::LaTeX},
    };
    for (const auto& [n, form] : formen) {
        if (n == name) {
            return form;
        }
    }
    return std::nullopt;
}

// A "-" before one of these starts a negative input, not an option: a
// digit, a decimal sign, a prefix of the integer fields, a blank, or a
// letter that is a digit of the base.
bool IstEingabeAnfang(char c, int basis)
{
    if ((c >= '0' && c <= '9') || c == ',' || c == '.' || c == '$' || c == '%' || c == '&' || c == '#' || c == ' ' ||
        c == '\t') {
        return true;
    }
    const char gross = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return gross >= 'A' && gross <= 'Z' && gross - 'A' + 10 < basis;
}

std::optional<std::uint64_t> Zahl(std::string_view text)
{
    std::uint64_t zahl = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    if (fehler != std::errc() || ende != text.data() + text.size()) {
        return std::nullopt;
    }
    return zahl;
}

std::optional<int> BasisWert(std::string_view text)
{
    const std::optional<std::uint64_t> zahl = Zahl(text);
    if (!zahl || *zahl < 2 || *zahl > 36) {
        return std::nullopt;
    }
    return static_cast<int>(*zahl);
}

// "N" or "A-B": one position, or a range of at most MaxZiffernBereich.
std::optional<TZiffernBereich> ZiffernBereich(std::string_view text)
{
    const std::size_t strich = text.find('-');
    const std::optional<std::uint64_t> von = Zahl(text.substr(0, strich));
    const std::optional<std::uint64_t> bis = strich == std::string_view::npos ? von : Zahl(text.substr(strich + 1));
    if (!von || !bis || *von == 0 || *bis < *von || *bis - *von >= MaxZiffernBereich) {
        return std::nullopt;
    }
    return TZiffernBereich{*von, *bis};
}

// The base the command line asks for, looked at before anything else: it
// decides whether "-A,8" is an input. A value that is no base is left to
// the reading proper to refuse.
int BasisVorab(int argc, const char* const* argv)
{
    int basis = 10;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        std::optional<int> wert;
        if (a == "--") {
            break;
        }
        if (a == "--basis" && i + 1 < argc) {
            wert = BasisWert(argv[++i]);
        } else if (a.substr(0, 8) == "--basis=") {
            wert = BasisWert(a.substr(8));
        } else if ((a == "--ziffer" || a == "--schreibweise") && i + 1 < argc) {
            ++i;  // their value is no option
        }
        basis = wert.value_or(basis);
    }
    return basis;
}

}  // namespace

std::variant<TOptionen, std::string> LiesBefehlszeile(int argc, const char* const* argv)
{
    TOptionen o;
    bool nurEingaben = false;
    const int basisVorab = BasisVorab(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool option =
            !nurEingaben && a.size() >= 2 && a[0] == '-' && (a == "-h" || !IstEingabeAnfang(a[1], basisVorab));
        if (!option) {
            o.Eingaben.emplace_back(a);
            continue;
        }
        if (a == "--") {
            nurEingaben = true;
        } else if (a == "-h") {
            o.Hilfe = true;
        } else if (bool TOptionen::*schalter = Schalter(a)) {
            o.*schalter = true;
        } else if (const std::optional<TLesart> lesart = LesartNamens(a)) {
            if (o.Lesart && *o.Lesart != *lesart) {
                return std::string("--gerundet und --abgeschnitten schließen einander aus");
            }
            o.Lesart = lesart;
        } else if (a == "--basis" || a.substr(0, 8) == "--basis=" || a == "--ziffer" || a.substr(0, 9) == "--ziffer=") {
            const bool basis = a.substr(0, 7) == "--basis";
            const std::string_view name = basis ? "--basis" : "--ziffer";
            std::string_view wert;
            if (a.size() > name.size()) {
                wert = a.substr(name.size() + 1);
            } else if (i + 1 < argc) {
                wert = argv[++i];
            } else {
                return std::string(name) +
                       (basis ? " braucht eine Basis von 2 bis 36" : " braucht eine Stelle ab 1 oder einen Bereich A-B");
            }
            if (basis) {
                const std::optional<int> b = BasisWert(wert);
                if (!b) {
                    return "--basis '" + std::string(wert) + "': eine Basis von 2 bis 36";
                }
                o.Basis = *b;
            } else {
                o.Ziffer = ZiffernBereich(wert);
                if (!o.Ziffer) {
                    return "--ziffer '" + std::string(wert) +
                           "': eine Stelle von 1 bis 18446744073709551615, oder A-B mit A ≤ B, höchstens " +
                           std::to_string(MaxZiffernBereich) + " Stellen";
                }
            }
        } else if (a == "--schreibweise" || a.substr(0, 15) == "--schreibweise=") {
            std::string_view wert;
            if (a.size() > 14) {
                wert = a.substr(15);
            } else if (i + 1 < argc) {
                wert = argv[++i];
            } else {
                return std::string("--schreibweise braucht einen Wert: p, klammern, ueberstrich oder latex");
            }
            const std::optional<TSchreibweise> form = SchreibweiseNamens(wert);
            if (!form) {
                return "unbekannte Schreibweise '" + std::string(wert) + "': p, klammern, ueberstrich oder latex";
            }
            o.Schreibweise = *form;
        } else {
            return "unbekannte Option '" + std::string(a) + "'";
        }
    }
    if (o.Lesart && o.Basis != 10) {
        return std::string("--gerundet und --abgeschnitten gelten nur zur Basis 10");
    }
    if (o.NurLaengen && o.Ziffer) {
        return std::string("--nur-laengen und --ziffer schließen einander aus: die eine schreibt statt der "
                           "Darstellung nur die Längen, die andere nur Ziffern (--laengen gibt beides)");
    }
    return o;
}

std::string Hilfetext()
{
    return "Aufruf: quotiva-cli [OPTION]... [EINGABE]...\n"
           "Wandelt Brüche in exakte Dezimalzahlen mit markierter Periode um, und umgekehrt.\n"
           "\n"
           "Eine Eingabe mit \"/\" ist ein Bruch: 1/7 ergibt 0,p142857, stets mit der ganzen\n"
           "Periode (bis 100000000 Stellen); auch gemischt (3 1/7 ist 22/7, -19 123/456 ist\n"
           "-(19 + 123/456)), mit Leerzeichen um den Bruchstrich. Zahlen schreiben sich wie\n"
           "im Programmfenster: Vorzeichen, $ x 0x hexadezimal, % binär, & oktal;\n"
           "-9223372036854775808 gilt wie geschrieben, und gekürzt muss der Bruch nur in\n"
           "64 Bit passen (-9223372036854775808/-2). Jede andere Eingabe wird genau als\n"
           "Dezimalzahl gelesen: 0,1p6 ergibt 1/6, mit Komma oder Punkt, auch +0,5, 123.,\n"
           "0,1(6), 0{,}1\\overline{6} und Überstriche, Ziffergruppen jeder Länge. Ohne\n"
           "Eingaben oder mit \"-\" liest das Programm die Standardeingabe, eine Eingabe je\n"
           "Zeile; leere Zeilen werden übersprungen.\n"
           "\n"
           "      --laengen            Vorperioden-, Perioden- und Stringlänge (in Zeichen)\n"
           "                           dazu, durch Tabulatoren getrennt\n"
           "      --nur-laengen        nur diese drei Längen, ohne die Ziffern zu schreiben,\n"
           "                           für jeden Bruch, auch bei Perioden über 100000000\n"
           "      --approx             die auf 50 Nachkommastellen abgeschnittene\n"
           "                           Approximation dazu\n"
           "      --gemischt           gelesene Brüche gemischt schreiben: 3 1/7 statt 22/7\n"
           "      --gerundet           Dezimalzahlen ohne Periode als gerundet lesen: der\n"
           "                           einfachste Bruch, der so gerundet wird\n"
           "      --abgeschnitten      Dezimalzahlen ohne Periode als abgeschnitten lesen\n"
           "      --json               je Eingabe ein JSON-Objekt in einer Zeile, stets mit\n"
           "                           allen Schlüsseln (\"version\": 1)\n"
           "      --schreibweise FORM  p, klammern, ueberstrich oder latex\n"
           "      --punkt              Dezimalpunkt statt Komma, überall\n"
           "      --basis N            Brüche zur Basis N (2 bis 36) schreiben, Zahlen ohne\n"
           "                           \"/\" zur Basis N lesen; die Längen gelten dort\n"
           "      --ziffer N           statt der Darstellung nur die Ziffer an der Stelle N\n"
           "                           nach dem Komma (bis 18446744073709551615)\n"
           "      --ziffer A-B         die Ziffern der Stellen A bis B, höchstens 100000000,\n"
           "                           ohne die Ziffern davor zu berechnen\n"
           "      --erklaerung         warum die Periode so lang ist\n"
           "      --rechenweg          der Rechenweg wie in der Schule: die schriftliche\n"
           "                           Division eines Bruchs, die Gleichungsmethode einer\n"
           "                           Dezimalzahl\n"
           "  -h, --help               diese Hilfe\n"
           "      --version            die Version\n"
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
    return "quotiva-cli " QUOTIVA_VERSION "\n";
}

}  // namespace quotiva::cli
