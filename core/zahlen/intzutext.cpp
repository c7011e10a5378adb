/*
 * Works on the unsigned magnitude, since -2^63 has no positive counterpart in 64 signed bits.
 */
#include "core/zahlen/intzutext.h"

#include "core/zahlen/checked.h"

namespace quotiva {
namespace {

std::string Ziffern(std::uint64_t betrag)
{
    // Enough for 18446744073709551615, the largest value; filled from the end, without a
    // terminator.
    char puffer[20];
    char* ende = puffer + sizeof puffer;
    char* p = ende;
    // Runs at least once, so 0 gives "0".
    do {
        *--p = static_cast<char>('0' + betrag % 10);
        betrag /= 10;
    } while (betrag != 0);
    return std::string(p, ende);
}

}  // namespace

std::string IntZuText(std::int64_t zahl)
{
    std::string text = zahl < 0 ? "-" : "";
    return text + Ziffern(checked::magnitude(zahl));
}

std::string BetragZuText(std::int64_t zahl)
{
    return Ziffern(checked::magnitude(zahl));
}

}  // namespace quotiva
