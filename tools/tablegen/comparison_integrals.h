#pragma once
// Critical values of the multiple-comparison tables, by numerical
// integration. Only the table generator and its tests use these; the
// program reads the generated tables.
#include <limits>

namespace velmora::tablegen {

// Degrees of freedom of the error term; infinity for a known variance.
inline constexpr double kInfiniteDf = std::numeric_limits<double>::infinity();

// P(Q ≤ q) for the studentized range of `means` independent normal means
// divided by an independent estimate of their standard error with `df`
// degrees of freedom.
double studentized_range_cdf(double q, int means, double df);
// The q with studentized_range_cdf(q) = p.
double studentized_range_quantile(double p, int means, double df);

// P(max |T_i| ≤ d) for Dunnett's many-to-one t: `treatments` groups each
// compared with one control, all groups of equal size (correlation ½).
double dunnett_cdf(double d, int treatments, double df);
// The two-sided critical d with dunnett_cdf(d) = p.
double dunnett_quantile(double p, int treatments, double df);

}  // namespace velmora::tablegen
