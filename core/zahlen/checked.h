#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>

#include "core/zahlen/u128.h"

// Signed 64-bit arithmetic that raises instead of wrapping or invoking
// undefined behaviour: EIntOverflow when the exact result does not fit,
// EDivByZero for a zero divisor. Division and remainder truncate toward zero.
// Written in English, as a general-purpose utility beside the core's German
// vocabulary, with the names of the builtins it wraps.
namespace quotiva::checked {

inline constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
inline constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();

// |a| as an unsigned number; exact for Min as well.
constexpr std::uint64_t magnitude(std::int64_t a) noexcept
{
    return a < 0 ? 0 - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
}

// Overflow tests written without any operation that could itself overflow,
// for compilers without the overflow builtins. Each returns true on overflow
// and otherwise stores the exact result.
namespace portable {

constexpr bool addOverflows(std::int64_t a, std::int64_t b, std::int64_t& r) noexcept
{
    if ((b > 0 && a > Max - b) || (b < 0 && a < Min - b)) {
        return true;
    }
    r = a + b;
    return false;
}

constexpr bool subOverflows(std::int64_t a, std::int64_t b, std::int64_t& r) noexcept
{
    if ((b < 0 && a > Max + b) || (b > 0 && a < Min + b)) {
        return true;
    }
    r = a - b;
    return false;
}

constexpr bool mulOverflows(std::int64_t a, std::int64_t b, std::int64_t& r) noexcept
{
    if (a == 0 || b == 0) {
        r = 0;
        return false;
    }
    const bool negative = (a < 0) != (b < 0);
    const std::uint64_t limit = negative ? magnitude(Min) : static_cast<std::uint64_t>(Max);
    const std::uint64_t ua = magnitude(a);
    const std::uint64_t ub = magnitude(b);
    if (ua > limit / ub) {
        return true;
    }
    const std::uint64_t product = ua * ub;
    // Conversion of an out-of-range unsigned value is modular since C++20.
    r = negative ? static_cast<std::int64_t>(0 - product) : static_cast<std::int64_t>(product);
    return false;
}

}  // namespace portable

[[noreturn]] void raiseOverflow();

// n as a size in memory. Where sizes are narrower than 64 bits (32-bit
// WebAssembly) a larger n cannot be held: std::bad_alloc, as for any
// allocation that cannot be made, rather than a size cut to its low bits.
inline std::size_t groesse(std::uint64_t n)
{
    if (n > std::numeric_limits<std::size_t>::max()) {
        throw std::bad_alloc();
    }
    return static_cast<std::size_t>(n);
}
[[noreturn]] void raiseDivByZero();

inline std::int64_t add(std::int64_t a, std::int64_t b)
{
    std::int64_t r = 0;
#ifdef QUOTIVA_UEBERLAUF_BUILTINS
    const bool overflow = __builtin_add_overflow(a, b, &r);
#else
    const bool overflow = portable::addOverflows(a, b, r);
#endif
    if (overflow) {
        raiseOverflow();
    }
    return r;
}

inline std::int64_t sub(std::int64_t a, std::int64_t b)
{
    std::int64_t r = 0;
#ifdef QUOTIVA_UEBERLAUF_BUILTINS
    const bool overflow = __builtin_sub_overflow(a, b, &r);
#else
    const bool overflow = portable::subOverflows(a, b, r);
#endif
    if (overflow) {
        raiseOverflow();
    }
    return r;
}

inline std::int64_t mul(std::int64_t a, std::int64_t b)
{
    std::int64_t r = 0;
#ifdef QUOTIVA_UEBERLAUF_BUILTINS
    const bool overflow = __builtin_mul_overflow(a, b, &r);
#else
    const bool overflow = portable::mulOverflows(a, b, r);
#endif
    if (overflow) {
        raiseOverflow();
    }
    return r;
}

inline std::int64_t neg(std::int64_t a)
{
    if (a == Min) {
        raiseOverflow();
    }
    return -a;
}

inline std::int64_t div(std::int64_t a, std::int64_t b)
{
    if (b == 0) {
        raiseDivByZero();
    }
    if (a == Min && b == -1) {
        raiseOverflow();
    }
    return a / b;
}

// Min % -1 is mathematically 0, but the machine division behind it traps, so
// it counts as an overflow like Min / -1.
inline std::int64_t mod(std::int64_t a, std::int64_t b)
{
    if (b == 0) {
        raiseDivByZero();
    }
    if (a == Min && b == -1) {
        raiseOverflow();
    }
    return a % b;
}

}  // namespace quotiva::checked
