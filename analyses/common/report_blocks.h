#pragma once
// The number texts and report blocks that analyses of several families
// print: sizes, typed values, values at the decimal settings, the
// descriptive block of the raw-data reports and the one-degree chi-square.
#include <string>
#include <string_view>
#include <vector>

#include "data/columns.h"
#include "report/html.h"
#include "settings/decimals.h"

namespace velmora {

// Number texts of the reports; a value that is not finite prints "-".
std::string count_text(long long n);                        // sizes, degrees of freedom
std::string typed_text(long double x);                      // typed values, minima, maxima
std::string proc_text(const Decimals& dec, long double x);  // means, standard deviations
std::string test_text(const Decimals& dec, long double x);  // t, t', z, chi-square
// `value` rounded to `decimals` and written without trailing zeros, or
// report::undefined(reason).
std::string rounded_plain(int decimals, long double value, std::string_view reason);

// The empty corner and the column names, for a table of k+1 columns.
std::vector<std::string> names_cells(const ColumnSummaries& data);
// One cell per column, `text(column)` each, under a label.
template <class Text>
std::vector<std::string> per_column(const ColumnSummaries& data, Text text) {
    std::vector<std::string> cells;
    for (const auto& column : data.columns) cells.push_back(text(column));
    return cells;
}

// The rows every block "描述性统计量" opens with: heading, names, size,
// minimum and maximum of each column.
void descriptive_head(report::Table& table, const ColumnSummaries& data);
// The block "描述性统计量" of the raw-data reports: heading, names, size,
// minimum, maximum, mean and standard deviation of each column, in a table
// of one column more than the data.
void descriptive_block(report::Table& table, const ColumnSummaries& data, const Decimals& dec);

// What an analysis pairing columns by grid row says when it left rows out
// (data/complete_rows.h): a notes row "*有N行数据不完整(空白或非数值)，未参与计算"
// across the table; nothing when every row was complete.
void left_out_rows_note(report::Table& table, int rows);

// A chi-square with one degree of freedom: its title row, "自由度", "卡方值",
// "P(双侧)" and the significance rows of the unrounded P. A chi-square the
// table does not define reads undefined(reason) and has no significance rows.
void chisq_block(report::Table& table, std::string_view title, long double chi2,
                 const Decimals& dec, std::string_view reason);

}  // namespace velmora
