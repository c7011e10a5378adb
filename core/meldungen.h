/*
 * Holds error texts as compile-time string views, valid for the whole run; periode.cpp copies them
 * into a std::string for the exceptions it throws.
 */
#pragma once

#include <string_view>

// Every text the core shows to the user.
namespace quotiva {

inline constexpr std::string_view MeldungNennerNull = "Der Nenner darf nicht 0 sein";
inline constexpr std::string_view MeldungUeberlaufGesamtZaehler = "GanzzahlÜberlauf im GesamtZähler";
inline constexpr std::string_view MeldungUeberlaufGesamtNenner = "GanzzahlÜberlauf im GesamtNenner";
inline constexpr std::string_view MeldungGanzzahlUeberlauf = "Ganzzahlüberlauf";
// Thrown by the step-by-step search when a remainder exceeds RestGrenze, before multiplying it by
// 10.
inline constexpr std::string_view MeldungPeriodeZuLang = "Periode zu lang";
inline constexpr std::string_view MeldungArithmeticOverflow = "Arithmetic overflow";
inline constexpr std::string_view MeldungDivisionByZero = "Division by zero";

}  // namespace quotiva
