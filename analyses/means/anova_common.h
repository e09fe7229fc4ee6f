#pragma once
// What the analysis-of-variance designs share: sums about the data's own
// origin, the descriptive table, the F-test rows and the comparisons after
// the one-way and block designs.
#include <optional>
#include <string>
#include <vector>

#include "analyses/action.h"
#include "analyses/common/inputs.h"
#include "analyses/common/raw_data.h"
#include "analyses/means/comparisons.h"
#include "data/columns.h"
#include "report/html.h"

namespace velmora::means {

// Sums of squares from one-pass formulas such as Σx² − (Σx)²/N lose every
// digit of data far from zero. The designs work on deviations from one of
// the data's own values instead: every sum of squares is shift-invariant,
// and the deviations of data around 10¹² are small numbers held exactly.
struct Centred {
    long double origin = 0;                        // the first value read
    std::vector<std::vector<long double>> columns;  // value − origin, per column
};
Centred centred(const NumericColumns& table);

long double sum_of(const std::vector<long double>& values);
// Σ(x − mean)², corrected for the rounding of the mean (two passes).
long double squares_about(const std::vector<long double>& values, long double mean);

// The columns as groups for the comparisons: the escaped column names, the
// sizes and the means as offsets from the centred data's origin (the
// comparisons use only their differences).
std::vector<GroupMean> group_means(const ColumnSummaries& summary, const Centred& data);

// "描述性统计量" of the designs on raw data: names, size, sum, minimum,
// maximum, mean, variance and standard deviation per column; the table is
// closed and followed by "<br>".
std::string anova_descriptive_table(const ColumnSummaries& summary, const Decimals& dec);

// A sum of squares, mean square or total of the design tables at proc_dec;
// "-" with the reason where a zero degree of freedom leaves it undefined.
std::string proc_cell(long double value, const Decimals& dec);
// An F test: the row `label` with F at test_dec, "P" at p_dec and the two
// significance rows, P from the unrounded F.
void f_test(report::Table& table, const std::string& label, long double f, int df1, int df2, const Decimals& dec);
// "F(2,27)"
std::string f_label(int df1, int df2);

// The comparison tables ticked on options page 0, in the order LSD,
// Dunnett, SNK, Bonferroni; nothing when Dunnett's control group is none of
// the groups.
std::optional<std::string> ticked_comparisons(const Inputs& options, const std::vector<GroupMean>& groups,
                                              ErrorTerm error, const Decimals& dec);

// The chart beside a design's report: box plots of the groups, and with
// comparisons ticked the groups' means with their 95 % confidence bars.
report::Figure anova_figure(const RawData& raw, bool with_means);

// The message that ends the calculation when Dunnett's control is no group.
inline constexpr const char* kNoControlGroup = "请选择有效对照组";

// The closing tags the frame puts after every design's report.
inline constexpr const char* kReportEnd = "</table></body></html>";

}  // namespace velmora::means
