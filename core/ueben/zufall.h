#pragma once

#include <cstdint>
#include <string_view>

namespace quotiva {

// 64-bit FNV-1a of the bytes of `text`: how a seed text becomes a number.
std::uint64_t Fnv1a64(std::string_view text);

// A SplitMix64 generator, written out here so that every build draws the
// same numbers: no library distribution, whose algorithm differs between
// the native and the WebAssembly standard library.
class TZufall {
public:
    // Seeded with Fnv1a64(saat).
    explicit TZufall(std::string_view saat);
    explicit TZufall(std::uint64_t zustand) : zustand_(zustand) {}

    // The next 64 bits.
    std::uint64_t Naechste();

    // A number from `von` to `bis` inclusive, every one equally likely:
    // draws that fall into the incomplete last round of the range are
    // drawn again. Requires von <= bis.
    std::uint64_t ImBereich(std::uint64_t von, std::uint64_t bis);

private:
    std::uint64_t zustand_;
};

}  // namespace quotiva
