#include "core/schreiben/deziapprox.h"

#include <algorithm>

#include "core/zahlen/checked.h"
#include "core/zahlen/intzutext.h"
#include "core/perioden/periode.h"
#include "core/schreiben/ziffernfolge.h"

namespace quotiva {

std::string DeziApproxSchrittweise(std::int64_t z, std::int64_t n, std::int32_t stellen)
{
    std::string text = (z < 0) != (n < 0) ? "-" : "";
    text += BetragZuText(checked::div(z, n));
    // Long division as in DeziZiffern: before each step |r| < |n| and r / n is
    // what the digits so far have not yet written, shifted past them. The
    // remainder is multiplied by 10 once more after the last digit, so that
    // step can overflow too.
    std::int64_t r = checked::mod(z, n);
    for (std::int32_t i = 0;; ++i) {
        r = checked::mul(r, 10);
        if (r == 0 || i >= stellen) {
            break;
        }
        if (i == 0) {
            text += ',';
        }
        text += BetragZuText(checked::div(r, n));
        r = checked::mod(r, n);
    }
    return text;
}

}  // namespace quotiva

namespace quotiva {
namespace {

// Digits written one by one first: most divisions that end do so within
// them, quicker than the block's set-up.
constexpr std::int32_t ErsteZiffern = 20;

// Digits written at once before looking whether the division has ended.
constexpr std::int32_t Happen = 64;

}  // namespace

std::string DeziApprox(std::int64_t z, std::int64_t n, std::int32_t stellen)
{
    // While |n| <= RestGrenze + 1 no remainder times 10 can overflow: the
    // digits may come in blocks. Beyond it, step by step, so that an
    // overflow is raised where it happens.
    const std::uint64_t betragN = checked::magnitude(n);
    if (n == 0 || betragN > static_cast<std::uint64_t>(RestGrenze) + 1) {
        return DeziApproxSchrittweise(z, n, stellen);
    }
    std::string text = (z < 0) != (n < 0) ? "-" : "";
    text += BetragZuText(checked::div(z, n));
    std::uint64_t rest = checked::magnitude(checked::mod(z, n));
    if (rest == 0 || stellen <= 0) {
        return text;
    }
    text += ',';
    std::int32_t geschrieben = 0;
    for (; geschrieben < std::min(stellen, ErsteZiffern) && rest != 0; ++geschrieben) {
        rest *= 10;  // below 10 * (RestGrenze + 1) < 2^64
        // betragN > 0: a zero denominator took the step-by-step path above.
        // cppcheck-suppress zerodivcond
        text += static_cast<char>('0' + rest / betragN);
        rest %= betragN;
    }
    if (rest == 0 || geschrieben == stellen) {
        return text;
    }
    TZiffernfolge folge(rest, betragN);
    while (geschrieben < stellen && folge.Rest() != 0) {
        const std::int32_t anzahl = std::min(Happen, stellen - geschrieben);
        folge.Anhaengen(text, static_cast<std::uint64_t>(anzahl));
        geschrieben += anzahl;
    }
    // Where the division ended, only zeros followed its last digit, which
    // is not 0: they are not written.
    if (folge.Rest() == 0) {
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

}  // namespace quotiva
