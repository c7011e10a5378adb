#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quotiva {

// One end of the interval that rounded or cut digits stand for, a decimal
// with comma as the program writes it ("0,1428565", "-1550"): the written
// digits a unit of their last place up or down, or as they stand, with a
// 5 after them or not, moved by the exponent. Where the exponent is too
// large to write the end out (only a text of 0 gets so far: "0,0e99" is 0,
// and cut it stands for 0 up to 0,1e99), the end keeps it as typed. Its
// characters are worked out one by one from the digits as written, so
// that the ends of a line of millions of digits can be quoted by their
// first and last characters without being written out. Holds views of the
// text: it must outlive the end.
class TIntervallEnde {
public:
    enum class TSchritt { Darunter = -1, Wie = 0, Darueber = 1 };

    // `ganz` and `nachkomma` the digits before and after the comma (not all
    // 0 for Darunter), `fuenf` whether a 5 follows them, `exponent` the
    // exponent as typed ("e-5", "E+7") where one was.
    TIntervallEnde(bool negativ, std::string_view ganz, std::string_view nachkomma, TSchritt schritt, bool fuenf,
                   std::optional<std::string_view> exponent);

    std::size_t size() const { return groesse_; }
    char operator[](std::size_t i) const;
    std::string Text() const;

private:
    // The i-th of the end's digits before the comma is placed: i below
    // stellen_, a leading 0 where a carry passes the first written digit.
    char Ziffer(std::size_t i) const;
    // The same for any place counted from the first digit: 0 outside them.
    char Stelle(std::int64_t i) const;

    std::string_view ganz_;
    std::string_view nachkomma_;
    TSchritt schritt_;
    bool fuenf_;
    std::size_t vorn_ = 0;     // 1 where a carry passes the first digit: "9,9" + 0,1 is "10,0"
    std::size_t wechsel_ = 0;  // the place whose digit the step changes; after it, 0s (up) or 9s (down)
    std::size_t stellen_ = 0;  // the end's digits: vorn_, the written ones, the 5
    std::size_t erste_ = 0;    // the first of them other than 0; stellen_ where none is
    std::int64_t komma_ = 0;   // how many places stand before the comma; below 0 or past stellen_ 0s fill
    bool minus_ = false;
    std::size_t ganzLaenge_ = 0;  // the integer part as written, "0" where it has no digit other than 0
    std::string_view exponent_;   // the exponent as typed, where it is too large to apply
    std::size_t groesse_ = 0;
};

}  // namespace quotiva
