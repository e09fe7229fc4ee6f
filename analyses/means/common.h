#pragma once
// What the t and z tests share: reading the typed values, the number texts
// of their reports, the raw-data columns and their descriptive block.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "analyses/common/action_kit.h"
#include "data/columns.h"

namespace velmora::means {

// The six edits <page>Edit1..6 of a two-sample summary page: size, mean and
// standard deviation of sample 1, then of sample 2. Either the values or the
// message of the first check that fails, in the order the page is checked.
struct TwoSummaries {
    int n1 = 0;
    long double mean1 = 0, sd1 = 0;
    int n2 = 0;
    long double mean2 = 0, sd2 = 0;
};
std::variant<TwoSummaries, std::string> read_two_summaries(const ActionInput& input,
                                                           const std::string& page);

// Number texts of the reports; a value that is not finite prints "-".
std::string count_text(long long n);                      // sizes, degrees of freedom
std::string typed_text(long double x);                    // typed values, minima, maxima
std::string proc_text(const Decimals& dec, long double x);  // means, standard deviations
std::string test_text(const Decimals& dec, long double x);  // t, t', z

// The raw-data columns of SGrid3 as the chooser names them, summarised.
// Nothing when the page has no grid or no column holds two numbers
// (CompleteRows: fewer than two complete rows).
struct RawData {
    NumericColumns table;  // the values, for the paired differences
    Tcalcarr summary;
};
std::optional<RawData> raw_columns(const ActionInput& input, ReadMode mode);
// How a raw-data test ends when raw_columns gives nothing: no report and no
// message, as the tests always ended, but the status bar says why.
Outcome too_few_values(ReadMode mode);
// A column of one repeated value. Tested on the extremes, so a column whose
// summed mean misses the value by a rounding error still counts.
bool constant(const ColumnSummary& column);
// The column's standard deviation, exactly 0 for a constant column.
long double sd_of(const ColumnSummary& column);

// "&nbsp;" followed by the column names, for a table of k+1 columns.
std::vector<std::string> names_cells(const Tcalcarr& data);
// The block "描述性统计量" of the raw-data reports: heading, names, size,
// minimum, maximum, mean and standard deviation of each column.
std::string descriptive_block(const Tcalcarr& data, const Decimals& dec);

}  // namespace velmora::means
