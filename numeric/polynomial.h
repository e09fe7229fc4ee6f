#pragma once
// Horner evaluation of the coefficient tables, highest power first.
#include <array>
#include <cstddef>

namespace velmora {

// c[0]·x^N + … + c[N]
template <typename T, std::size_t M>
long double hornerpoly(long double x, const std::array<T, M>& c) {
    long double sum = c[0];
    for (std::size_t i = 1; i < M; ++i) sum = sum * x + c[i];
    return sum;
}

// x^N + c[0]·x^(N−1) + … + c[N−1]: the leading coefficient 1 is implied.
template <std::size_t M>
long double hornermonic(long double x, const std::array<double, M>& c) {
    long double sum = x + c[0];
    for (std::size_t i = 1; i < M; ++i) sum = sum * x + c[i];
    return sum;
}

}  // namespace velmora
