#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quotiva {

// The kinds of exercise, each with the name the page and the command line
// use ("bruchZuDezimal", ...).
enum class TAufgabenArt { BruchZuDezimal, DezimalZuBruch, EndlichOderPeriodisch, Laengen };

std::string_view AufgabenArtName(TAufgabenArt art);

// Every kind's name as a German list: "bruchZuDezimal, dezimalZuBruch,
// endlichOderPeriodisch oder laengen".
std::string AufgabenArtenliste();

// The heading of a worksheet of that kind, in German.
std::string_view AufgabenArtTitel(TAufgabenArt art);

// The kind of that name, exactly as AufgabenArtName writes it.
std::optional<TAufgabenArt> AufgabenArtAusName(std::string_view name);

// The three kinds of decimal, as the answers to endlichOderPeriodisch name
// them: no period, a period right after the comma, a period after a
// pre-period.
inline constexpr std::string_view Entwicklungsarten[] = {"endlich", "rein periodisch", "gemischt periodisch"};

// The three as a German list, each between `anfang` and `ende`:
// "endlich, rein periodisch oder gemischt periodisch".
std::string Entwicklungsartenliste(std::string_view anfang = {}, std::string_view ende = {});

// Which of them a fraction with these lengths has.
std::string_view Entwicklungsart(std::int64_t vorperiode, std::uint64_t periode);

// What is wrong with an answer, each with the name the page shows
// ("richtig", "periodeNichtKuerzest", ...).
enum class TAntwortFehler {
    Richtig,               // right, and in the shortest form
    PeriodeNichtKuerzest,  // the value, with its period marked late or written twice (or zeros at the end)
    FalscheZiffer,         // a wrong digit; Stelle names the first one after the comma, 0 before it
    FalschesVorzeichen,    // the value's opposite
    NichtGekuerzt,         // the value as a fraction not in lowest terms
    FalscheLaenge,         // Stelle 1: the pre-period's length is wrong, 2: the period's
    Unlesbar,              // not an answer of the form the exercise asks for
    Falsch,                // anything else
};

std::string_view AntwortFehlerName(TAntwortFehler fehler);

// One exercise: the question in German, the answer in the program's own
// form, and the fraction behind it as "z/n". Everything is text, so that an
// exercise handed to the page and back is checked as it was made.
struct TAufgabe {
    TAufgabenArt Art = TAufgabenArt::BruchZuDezimal;
    std::string Frage;
    std::string Loesung;
    std::string Bruch;

    friend bool operator==(const TAufgabe&, const TAufgabe&) = default;
};

// What an answer is: Richtig exactly when Fehler is TAntwortFehler::Richtig;
// Stelle as told for the mistake, else 0; Text says it as a teacher would;
// Hinweis is the next step of the way to the answer (empty when right).
struct TPruefung {
    bool Richtig = false;
    TAntwortFehler Fehler = TAntwortFehler::Falsch;
    std::uint64_t Stelle = 0;
    std::string Text;
    std::string Hinweis;
};

// What the levels draw from: reduced denominators MinNenner to MaxNenner
// whose period has at most MaxPeriode digits, numerators from 1 up to
// below Vielfaches times the denominator, negative ones too where
// AuchNegativ.
struct TStufe {
    std::int64_t MinNenner;
    std::int64_t MaxNenner;
    std::uint64_t MaxPeriode;
    std::int64_t Vielfaches;
    bool AuchNegativ;
};

// Level 1: proper fractions with denominators 2 to 12 (periods up to 6);
// level 2: denominators 2 to 100 with periods up to 6, values up to 2;
// level 3: denominators 2 to 1000 with periods up to 20, values from -3 to 3.
inline constexpr TStufe Stufen[] = {
    {2, 12, 6, 1, false},
    {2, 100, 6, 2, false},
    {2, 1000, 20, 3, true},
};
inline constexpr int MinStufe = 1;
inline constexpr int MaxStufe = 3;

// How many exercises one call makes.
inline constexpr int MinAnzahl = 1;
inline constexpr int MaxAnzahl = 100;

}  // namespace quotiva
