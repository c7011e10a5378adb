#include "core/lesen/suchintervall.h"

#include "core/lesen/notation.h"

namespace quotiva {

std::optional<TSuchintervall> Suchintervall(std::string_view text, TLesart lesart)
{
    const TNotation n = LiesNotation(text);
    if (n.Periode) {
        return std::nullopt;
    }
    using TSchritt = TIntervallEnde::TSchritt;
    // The exponent with its "e", as typed.
    const std::optional<std::string_view> exponent =
        n.Exponent ? std::optional(std::string_view(n.Exponent->data() - 1, n.Exponent->size() + 1)) : std::nullopt;
    const auto ende = [&](bool negativ, TSchritt schritt, bool fuenf) {
        return TIntervallEnde(negativ, n.Ganzteil, n.Nachkomma, schritt, fuenf, exponent);
    };
    const auto null = [](std::string_view ziffern) { return ziffern.find_first_not_of('0') == std::string_view::npos; };
    // Written as magnitudes first: the lower end of the magnitude is the
    // upper end of a negative value. Cut, the digits and one unit of their
    // last place above; rounded, half a unit either side (a 5 after the
    // digits, one unit below them), below 0 where the digits are 0.
    const bool gerundet = lesart == TLesart::Gerundet;
    const TIntervallEnde gross = ende(n.Negativ, gerundet ? TSchritt::Wie : TSchritt::Darueber, gerundet);
    const TIntervallEnde klein = !gerundet                                 ? ende(n.Negativ, TSchritt::Wie, false)
                                 : null(n.Ganzteil) && null(n.Nachkomma) ? ende(!n.Negativ, TSchritt::Wie, true)
                                                                          : ende(n.Negativ, TSchritt::Darunter, true);
    // The magnitude's lower end belongs to the interval, its upper does not.
    if (n.Negativ) {
        return TSuchintervall{gross, klein, false, true};
    }
    return TSuchintervall{klein, gross, true, false};
}

}  // namespace quotiva
