#pragma once
// The two-way analysis of variance of a subjects × raters table without
// replication, the ground of every intraclass correlation.
#include "data/columns.h"

namespace velmora::agreement {

struct IccAnova {
    long double n = 0;  // subjects (rows)
    long double k = 0;  // raters (columns)
    long double msr = 0;  // between subjects, n − 1 df
    long double msc = 0;  // between raters, k − 1 df
    long double msw = 0;  // within subjects, n(k − 1) df
    long double mse = 0;  // residual, (n − 1)(k − 1) df
};

// Columns of equal length, at least two of them with two values each.
IccAnova icc_anova(const NumericColumns& raters);

}  // namespace velmora::agreement
