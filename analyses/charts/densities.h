#pragma once
// Probability densities of the distributions the program draws samples from,
// and a density traced as a curve for a chart. Each density is the textbook
// formula, its normalising constant through lgamma, and 0 outside the
// distribution's support.
#include <functional>
#include <string>

#include "report/chart.h"

namespace velmora::charts {

long double uniform_density(long double x, long double low, long double high);
long double normal_density(long double x, long double mean, long double sd);
long double chi_square_density(long double x, long double df);
long double t_density(long double x, long double df);
long double f_density(long double x, long double df1, long double df2);

// `points` equally spaced values of scale · density(x) from low to high.
report::Curve density_curve(std::string name, const std::function<long double(long double)>& density,
                            double low, double high, long double scale, int points = 121);

}  // namespace velmora::charts
