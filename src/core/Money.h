#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Money is whole dollars in 32 bits, as stored and shown; sums and products that could leave that
// range are formed in 64 bits and saturated where they are stored.
namespace Money {

constexpr int32_t Saturate(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

constexpr int32_t Add(int32_t a, int64_t b) {
    return Saturate(int64_t{a} + b);
}

// The one double-to-dollars conversion: truncation toward zero, so a fraction is never paid
// (casino breakage). Out-of-range and NaN values saturate instead of being undefined.
inline int32_t WholeDollars(double v) {
    if (std::isnan(v))
        return 0;
    if (v >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::trunc(v));
}

// stake * numerator / denominator in whole dollars, without 32-bit overflow in the product.
inline int32_t Ratio(int32_t stake, int32_t numerator, int32_t denominator) {
    return WholeDollars(static_cast<double>(int64_t{stake} * numerator) / denominator);
}

} // namespace Money
