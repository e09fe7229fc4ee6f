#pragma once
// Random deviates of the five distributions the random-sample page offers.
// The transformations are the classical ones named in random_deviates.cpp;
// only the underlying uniform source is modern (std::mt19937_64).
#include <cstdint>
#include <random>

namespace velmora {

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : engine_(seed) {}

    // Uniform on [0, 1) on the grid of 2^53 doubles.
    double uniform();
    // Uniform on the open interval (0, 1): the same grid shifted by half a
    // step, so a logarithm of it is always finite.
    double open_uniform();

private:
    std::mt19937_64 engine_;
};

// The system's millisecond tick count, the seed of a run nobody asked to repeat.
std::uint64_t tick_count_seed();

double standard_normal(RandomSource& source);
// Gamma with shape alpha > 0, scale beta and location c.
double gamma_deviate(RandomSource& source, double alpha, double beta, double c = 0.0);
double chi_square_deviate(RandomSource& source, int df);
double t_deviate(RandomSource& source, int df);
double f_deviate(RandomSource& source, int df1, int df2);

}  // namespace velmora
