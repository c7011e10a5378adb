#include "core/deziapprox.h"

#include "core/checked.h"
#include "core/intzutext.h"

namespace quotiva {

std::string DeziApprox(std::int64_t z, std::int64_t n, std::int32_t stellen)
{
    std::string text = (z < 0) != (n < 0) ? "-" : "";
    std::int32_t i = -1;
    do {
        if (i == 0) {
            text += ',';
        }
        text += BetragZuText(checked::div(z, n));
        z = checked::mul(checked::mod(z, n), 10);
        ++i;
    } while (z != 0 && i < stellen);
    return text;
}

}  // namespace quotiva
