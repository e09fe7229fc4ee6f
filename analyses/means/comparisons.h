#pragma once
// The multiple comparisons after an analysis of variance: LSD-t, Dunnett-t
// against a control, SNK-q and Bonferroni, each one report table built from
// the groups' sizes and means and the design's error term.
#include <optional>
#include <string>
#include <vector>

#include "settings/decimals.h"

namespace velmora::means {

struct GroupMean {
    int column = 0;    // grid column, for the Dunnett control
    std::string name;  // as the report prints it (escaped)
    long double n = 0;
    long double mean = 0;
};

struct ErrorTerm {
    long double mse = 0;
    int df = 0;
};

// A pair's t, (x̄_a − x̄_b)/√((1/n_a + 1/n_b)·MSE), rounded to test_dec as
// the tables print and test it; NaN when MSE is 0.
long double rounded_pair_t(const GroupMean& a, const GroupMean& b, ErrorTerm error, const Decimals& dec);
// "a-b"
std::string pair_label(const std::string& a, const std::string& b);
// The printed statistic: general number text of the rounded value, or "-"
// with the reason when the error term leaves it undefined (no degrees of
// freedom, or a mean square of 0).
std::string statistic_text(long double rounded, ErrorTerm error);

std::string lsd_table(const std::vector<GroupMean>& groups, ErrorTerm error, const Decimals& dec);
// Nothing when no group stands in the grid column that `control` ("C3")
// names.
std::optional<std::string> dunnett_table(const std::vector<GroupMean>& groups, ErrorTerm error,
                                         const Decimals& dec, const std::string& control);
std::string snk_table(const std::vector<GroupMean>& groups, ErrorTerm error, const Decimals& dec);
std::string bonferroni_table(const std::vector<GroupMean>& groups, ErrorTerm error, const Decimals& dec);

// Bonferroni's level for g groups: m = g!/(2!(g−2)!) pairs, α' = 0.05/m.
struct BonferroniLevel {
    long double m = 0;
    long double alpha = 0;
};
BonferroniLevel bonferroni_level(int groups);
// "α=0.05/3≈0.0167": α' at test_dec decimals, or at as many more as show
// two significant digits ("α=0.05/1296≈0.000039"); "=" when the printed α'
// is 0.05/m exactly.
std::string bonferroni_label(BonferroniLevel level, const Decimals& dec);
// "P>", "P=" or "P<" and α' as the label prints it, by the rounded P
// against α'.
std::string bonferroni_verdict(long double rounded_p, BonferroniLevel level, const Decimals& dec);

}  // namespace velmora::means
