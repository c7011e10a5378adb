#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quotiva {

// A count or a choice given as plain decimal digits (an option's value, an
// argument from JavaScript): its value when `text` is one or more digits
// 0-9 and nothing else, the value lying from `von` to `bis`; nothing
// otherwise, a value past 2^64 - 1 too.
std::optional<std::uint64_t> ZahlImBereich(std::string_view text, std::uint64_t von, std::uint64_t bis);

}  // namespace quotiva
