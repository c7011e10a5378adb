/*
 * Keeps one display function for the whole process, which ZeigeMeldung calls and
 * SetzeMeldungsanzeige swaps.
 */
#include "core/zahlen/meldungsanzeige.h"

#include <cstdio>
#include <utility>

namespace quotiva {
namespace {

void AufStandardfehler(const std::string& meldung)
{
    static_cast<void>(std::fprintf(stderr, "%s\n", meldung.c_str()));
}

Meldungsanzeige& Anzeige()
{
    // Created on first use, so messages work even during static initialisation.
    static Meldungsanzeige anzeige = AufStandardfehler;
    return anzeige;
}

}  // namespace

Meldungsanzeige SetzeMeldungsanzeige(Meldungsanzeige anzeige)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (!anzeige) {
        anzeige = AufStandardfehler;
    }
    return std::exchange(Anzeige(), std::move(anzeige));
}

void ZeigeMeldung(const std::string& meldung)
{
    Anzeige()(meldung);
}

}  // namespace quotiva
