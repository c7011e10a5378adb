#include "cli/optionen.h"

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
        {"--punkt", &TOptionen::Punkt},     {"--help", &TOptionen::Hilfe},
        {"--version", &TOptionen::Version},
    };
    for (const auto& [name, flagge] : schalter) {
        if (name == option) {
            return flagge;
        }
    }
    return nullptr;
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

}  // namespace

std::variant<TOptionen, std::string> LiesBefehlszeile(int argc, const char* const* argv)
{
    TOptionen o;
    bool nurEingaben = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (nurEingaben || a.substr(0, 2) != "--" ) {
            if (!nurEingaben && a == "-h") {
                o.Hilfe = true;
            } else {
                o.Eingaben.emplace_back(a);
            }
            continue;
        }
        if (a == "--") {
            nurEingaben = true;
        } else if (bool TOptionen::*schalter = Schalter(a)) {
            o.*schalter = true;
        } else if (a == "--schreibweise" || a.substr(0, 15) == "--schreibweise=") {
            std::string_view wert;
            if (a.size() > 14) {
                wert = a.substr(15);
            } else if (i + 1 < argc) {
                wert = argv[++i];
            } else {
                return std::string("--schreibweise braucht einen Wert: p, klammern, ueberstrich oder latex");
            }
            o.Schreibweise = SchreibweiseNamens(wert);
            if (!o.Schreibweise) {
                return "unbekannte Schreibweise '" + std::string(wert) + "': p, klammern, ueberstrich oder latex";
            }
        } else {
            return "unbekannte Option '" + std::string(a) + "'";
        }
    }
    return o;
}

std::string Hilfetext()
{
    return "Aufruf: quotiva-cli [OPTION]... [EINGABE]...\n"
           "Wandelt Brüche in exakte Dezimalzahlen mit markierter Periode um, und umgekehrt.\n"
           "\n"
           "Eine Eingabe mit \"/\" ist ein Bruch (1/7 ergibt 0,p142857); jede andere wird\n"
           "als Dezimalzahl zurückgelesen (0,1p6 ergibt 1/6; Komma oder Punkt, auch\n"
           "0,1(6), 0{,}1\\overline{6} und Überstriche). Zähler und Nenner schreiben sich\n"
           "wie im Programmfenster: Leerzeichen davor, Vorzeichen, $ x 0x hexadezimal,\n"
           "% binär, & oktal. Ohne Eingaben liest das Programm die Standardeingabe,\n"
           "eine Eingabe je Zeile; leere Zeilen werden übersprungen.\n"
           "\n"
           "      --laengen            Vorperioden-, Perioden- und Stringlänge dazu, durch\n"
           "                           Tabulatoren getrennt\n"
           "      --approx             die auf 50 Nachkommastellen abgeschnittene\n"
           "                           Approximation dazu\n"
           "      --json               je Eingabe ein JSON-Objekt mit allen Feldern\n"
           "      --schreibweise FORM  p, klammern, ueberstrich oder latex, stets mit der\n"
           "                           ganzen Periode (bis 1000000 Stellen)\n"
           "      --punkt              Dezimalpunkt statt Komma (in einer Schreibweise)\n"
           "      --erklaerung         warum die Periode so lang ist\n"
           "  -h, --help               diese Hilfe\n"
           "      --version            die Version\n"
           "\n"
           "Fehler stehen mit der Eingabe oder ihrer Zeilennummer auf der Standardfehlerausgabe.\n"
           "Rückgabewert: 0, wenn alle Eingaben umgewandelt wurden, 1, wenn eine scheiterte,\n"
           "2 bei einem Aufruffehler.\n";
}

std::string Versionstext()
{
    return "quotiva-cli " QUOTIVA_VERSION "\n";
}

}  // namespace quotiva::cli
