// Arithmetic on counters that a saved file may hold at any value of their type: it stops at the type's limits
// instead of wrapping round.
#pragma once

#include <concepts>
#include <limits>
#include <utility>

// Of any integer, the nearest value that T can hold.
template <std::integral T, std::integral U>
constexpr T Saturated(U value) {
    using Limits = std::numeric_limits<T>;
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    return static_cast<T>(value);
}

template <std::integral T, std::integral U>
constexpr T SaturatingAdd(T counter, U amount) {
    T sum{};
    if (!__builtin_add_overflow(counter, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T>
constexpr void CountUp(T& counter) {
    counter = SaturatingAdd(counter, 1);
}
