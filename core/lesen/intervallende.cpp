#include "core/lesen/intervallende.h"

#include <algorithm>

#include "core/lesen/exponent.h"

namespace quotiva {

TIntervallEnde::TIntervallEnde(bool negativ, std::string_view ganz, std::string_view nachkomma, TSchritt schritt,
                               bool fuenf, std::optional<std::string_view> exponent)
    : ganz_(ganz), nachkomma_(nachkomma), schritt_(schritt), fuenf_(fuenf)
{
    constexpr std::size_t keine = std::string_view::npos;
    const std::size_t geschrieben = ganz.size() + nachkomma.size();
    // The last written digit other than `c`, counted from the first; `keine` where every one is `c`.
    const auto letzteNicht = [&](char c) {
        const std::size_t hinten = nachkomma.find_last_not_of(c);
        return hinten != keine ? ganz.size() + hinten : ganz.find_last_not_of(c);
    };
    const std::size_t vorne = ganz.find_first_not_of('0');
    const std::size_t hinten = nachkomma.find_first_not_of('0');
    // The first written digit other than 0; where none is, the place after them (the 5, if any).
    const std::size_t ersteGeschrieben = vorne != keine ? vorne : hinten != keine ? ganz.size() + hinten : geschrieben;

    // A step changes the last digit that does not pass a carry (9 up) or a
    // borrow (0 down) on, and the run behind it turns to 0s or 9s.
    switch (schritt) {
    case TSchritt::Wie:
        wechsel_ = geschrieben;
        erste_ = ersteGeschrieben;
        break;
    case TSchritt::Darueber:
        wechsel_ = letzteNicht('9');
        if (wechsel_ == keine) {
            vorn_ = 1;  // all 9s: the carry makes a leading 1
            wechsel_ = 0;
        }
        erste_ = vorn_ == 1 ? 0 : std::min(ersteGeschrieben, wechsel_);
        break;
    case TSchritt::Darunter: {
        wechsel_ = letzteNicht('0');  // there is one: the value is above 0
        const bool wirdNull = (wechsel_ < ganz.size() ? ganz[wechsel_] : nachkomma[wechsel_ - ganz.size()]) == '1';
        // A 1 that goes down to 0 as the first digit other than 0 leaves the 9s or the 5 after it first.
        erste_ = ersteGeschrieben < wechsel_ || !wirdNull ? ersteGeschrieben : wechsel_ + 1;
        break;
    }
    }
    stellen_ = vorn_ + geschrieben + (fuenf ? 1 : 0);
    komma_ = static_cast<std::int64_t>(vorn_ + ganz.size());
    const auto erste = static_cast<std::int64_t>(erste_);
    // 0 times any power of ten is 0, written as it stands.
    if (exponent && erste_ < stellen_) {
        // The exponent's bounds are those of this end as written: its
        // integer part without leading 0s, "0" where it has no other digit.
        const std::int64_t ganzGeschrieben = erste < komma_ ? komma_ - erste : 1;
        const std::optional<std::int64_t> stellen = ExponentStellen(
            exponent->substr(1), static_cast<std::size_t>(ganzGeschrieben),
            static_cast<std::size_t>(ganzGeschrieben + erste - komma_),
            static_cast<std::size_t>(ganzGeschrieben + static_cast<std::int64_t>(stellen_) - komma_));
        if (stellen) {
            komma_ += *stellen;
        } else {
            exponent_ = *exponent;
        }
    }
    minus_ = negativ && erste_ < stellen_;
    ganzLaenge_ = erste < komma_ ? static_cast<std::size_t>(komma_ - erste) : 1;
    const std::int64_t nachLaenge = static_cast<std::int64_t>(stellen_) - komma_;
    groesse_ = (minus_ ? 1 : 0) + ganzLaenge_ + (nachLaenge > 0 ? 1 + static_cast<std::size_t>(nachLaenge) : 0) +
               exponent_.size();
}

char TIntervallEnde::Ziffer(std::size_t i) const
{
    if (fuenf_ && i + 1 == stellen_) {
        return '5';
    }
    char c = '0';  // the leading 0 a carry turns to 1
    if (i >= vorn_) {
        const std::size_t k = i - vorn_;
        c = k < ganz_.size() ? ganz_[k] : nachkomma_[k - ganz_.size()];
    }
    if (schritt_ == TSchritt::Wie || i < wechsel_) {
        return c;
    }
    const bool hoch = schritt_ == TSchritt::Darueber;
    if (i == wechsel_) {
        return static_cast<char>(hoch ? c + 1 : c - 1);
    }
    return hoch ? '0' : '9';
}

char TIntervallEnde::Stelle(std::int64_t i) const
{
    return i < 0 || i >= static_cast<std::int64_t>(stellen_) ? '0' : Ziffer(static_cast<std::size_t>(i));
}

char TIntervallEnde::operator[](std::size_t i) const
{
    if (minus_) {
        if (i == 0) {
            return '-';
        }
        --i;
    }
    const auto erste = static_cast<std::int64_t>(erste_);
    if (i < ganzLaenge_) {
        return erste < komma_ ? Stelle(erste + static_cast<std::int64_t>(i)) : '0';
    }
    i -= ganzLaenge_;
    const std::size_t nachkomma = groesse_ - (minus_ ? 1 : 0) - ganzLaenge_ - exponent_.size();
    if (i >= nachkomma) {
        return exponent_[i - nachkomma];
    }
    return i == 0 ? ',' : Stelle(komma_ + static_cast<std::int64_t>(i) - 1);
}

std::string TIntervallEnde::Text() const
{
    std::string text;
    text.reserve(groesse_);
    for (std::size_t i = 0; i < groesse_; ++i) {
        text += (*this)[i];
    }
    return text;
}

}  // namespace quotiva
