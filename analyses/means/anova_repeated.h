#pragma once
// The pieces of the repeated-measures design: the subjects read from the
// grid, the sums of squares of the split-plot model and the sphericity test.
#include <optional>
#include <string>
#include <vector>

#include "analyses/action.h"
#include "analyses/common/inputs.h"
#include "analyses/means/anova_common.h"
#include "numeric/linalg.h"

namespace velmora::means {

// Subjects are the grid rows complete in every measurement column (and, with
// a classification column, holding a label there); the number column never
// enters.
struct Subjects {
    NumericColumns table;                // the p measurement columns, n rows each
    std::vector<std::string> labels;     // distinct classification labels, in order of first appearance
    std::vector<int> group_of;           // per subject, its label's index
    std::string group_name;              // the classification variable's name
    // The message naming the first measurement cell that holds text rather
    // than a number (its row is left out, as one with an empty cell or "*"
    // is); empty when there is none.
    std::string non_number;
    // Rows holding a measurement that are not subjects: a measurement or the
    // classification label missing.
    int left_out = 0;
};
// No rows when the page has no grid or no measurement column. Without
// classification (or with a single label) `labels` and `group_of` are empty.
// The classification and number columns are the combo boxes' chosen items.
Subjects read_subjects(const ActionInput& input, const Inputs& options);

// Sums of squares and degrees of freedom of the design, G groups of equal
// size (G = 1 without classification).
struct RepeatedSums {
    int n = 0, p = 0, G = 1;
    long double C = 0;                            // T²/N, the intercept's sum of squares
    long double groups = 0, between_error = 0;    // between subjects
    long double within = 0, interaction = 0, within_error = 0;
    std::vector<long double> group_mean;          // mean of all a group's measurements, centred
    int between_df() const { return n - G; }
    int within_df() const { return p - 1; }
    int interaction_df() const { return (G - 1) * (p - 1); }
    int within_error_df() const { return (n - G) * (p - 1); }
};
RepeatedSums repeated_sums(const Centred& data, const Subjects& subjects);
// The pooled within-group covariance matrix of the measurement columns: the
// average of the groups' covariance matrices (one group without
// classification).
Matrix pooled_covariance(const Centred& data, const Subjects& subjects);

// Mauchly's test of sphericity with the Greenhouse–Geisser, Huynh–Feldt and
// lower-bound corrections. NaN marks what the data leave undefined.
struct Sphericity {
    long double w = 0, chi2 = 0, p_value = 0;
    int df = 0;
    long double gg = 0, hf = 0, lb = 0;
    bool negative_w = false;  // the report is replaced by a notice
    bool converged = true;    // the eigen-decomposition's 50 sweeps sufficed
    std::string undefined_reason;  // why the test is "-", when it is
};
Sphericity mauchly(const Matrix& covariance, int n, int G);

}  // namespace velmora::means
