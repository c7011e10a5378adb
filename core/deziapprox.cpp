#include "core/deziapprox.h"

#include "core/checked.h"
#include "core/intzutext.h"

namespace quotiva {

std::string DeziApprox(std::int64_t z, std::int64_t n, std::int32_t stellen)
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
