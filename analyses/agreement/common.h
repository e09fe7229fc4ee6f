#pragma once
// What the agreement procedures share: the items of the page's two lists,
// the reading of the selected columns, the number texts and the end of a
// report.
#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analyses/common/action_kit.h"
#include "data/columns.h"

namespace velmora::agreement {

inline constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// The items of the page's lists, in list order: yzxComboBox1 and
// yzxComboBox2 are read by the index of the item they show.
inline constexpr std::array<std::string_view, 4> kKappaKinds{
    "简单Kappa", "加权Kappa(线性)", "加权Kappa(二次)", "Fleiss Kappa"};
inline constexpr std::array<std::string_view, 3> kIccModels{
    "双向混合/随机 一致性", "双向混合/随机 绝对一致性", "单向随机 绝对一致性"};

// Reasons printed in a "-" cell.
inline constexpr std::string_view kUnequalColumns = "各列数据个数不等";
inline constexpr std::string_view kNotComputable = "无法计算";

// A report ends with its table closed, `breaks` line breaks, the pending
// example note and one more line break.
Outcome finish(report::Document& document, int breaks, const ActionInput& input);

// x at `decimals`, or "-" with the reason (kNotComputable when none is
// given) when x is not finite.
std::string value_text(int decimals, long double x, std::string_view reason);
// "lower~upper" at `decimals`, or one "-" with the reason when either bound
// is not finite.
std::string interval_text(int decimals, long double lower, long double upper,
                          std::string_view reason);

// A Kappa coefficient's rows under `title`: the coefficient labelled
// `label`, its standard error and the 95% interval κ ± z·se, each "-" with
// `reason` where undefined.
void kappa_rows(report::Table& table, std::string_view title, std::string_view label, long double kappa,
                long double se, int decimals, std::string_view reason);
// The approximate z test's "z" and "P(双侧)", and the verdicts of that P.
// The P is rounded to p_dec as the report prints and words it; an undefined
// z has no P beside its "-".
void z_test_rows(report::Table& table, long double z, const Decimals& dec, std::string_view reason);

// Every column holds the same number of values.
template <class Columns>
bool equal_lengths(const Columns& columns) {
    for (const auto& column : columns)
        if (column.values.size() != columns.front().values.size()) return false;
    return true;
}

// Kendall's W and the ICC: one selected column per rater (a column holding
// two numbers), one grid row per subject; a row where a rater's cell is
// blank or not a number is left out, and the report says how many were.
// Either the columns, with the notice that more columns hold data than are
// selected (shown before the report), or the outcome that ends the action:
// nothing to read, fewer than two raters, or fewer than two complete rows.
struct RatersRead {
    std::optional<NumericColumns> columns;
    int left_out = 0;
    std::vector<std::string> notices;
    Outcome end;
};
RatersRead read_raters(const ActionInput& input);

// The k×k cross-table of two raters' classifications, from k selected
// columns of k counts each: value j of column i is O(i,j).
struct CrossTable {
    std::size_t k = 0;
    long double total = 0;                 // N
    std::vector<long double> proportions;  // p(i,j) = O(i,j)/N at i·k + j
    std::vector<long double> rows;         // p(i.)
    std::vector<long double> cols;         // p(.j)
    // Why the table gives no coefficient (columns of unequal length, N = 0);
    // empty when it gives one.
    std::string_view undefined;

    long double p(std::size_t i, std::size_t j) const { return proportions[i * k + j]; }
};
// The table, or the outcome that ends the action: nothing to read, the
// message for a selection that is not square, or the refusal of a value that
// cannot be a count (negative, or beyond the counts the margins keep exact).
struct CrossTableRead {
    std::optional<CrossTable> table;
    Outcome end;
};
CrossTableRead read_cross_table(const ActionInput& input);

}  // namespace velmora::agreement
