#pragma once
// What the t and z tests share: reading the typed values, the number texts
// of their reports, the raw-data columns and their descriptive block.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "analyses/action.h"
#include "data/columns.h"

namespace velmora::means {

// An action that ends on a message after emptying the result view, which
// then stays empty.
Outcome stop(std::string message);
// An action that ends with its report; the pending example note went into it.
Outcome show(std::string document, const ActionInput& input);

// Typed values. A text that does not convert, or names no finite number,
// gives nothing.
std::optional<long double> read_real(const ActionInput& input, const std::string& control);
// Sizes and degrees of freedom: integers within the range of an int.
std::optional<int> read_integer(const ActionInput& input, const std::string& control);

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
// P values are printed from the value already rounded to p_dec.
long double rounded_p(const Decimals& dec, long double p);
std::string p_text(const Decimals& dec, long double rounded);

// The rows "α=0.05" and "α=0.01" with one cell per column of a wider table,
// for P values already rounded to p_dec ("-" where a P is not a number).
std::string significance_per_column(const std::vector<long double>& rounded);

// The raw-data columns of SGrid3 as the chooser names them, summarised.
// Nothing when the page has no grid or no column holds two numbers
// (CompleteRows: fewer than two complete rows).
struct RawData {
    NumericColumns table;  // the values, for the paired differences
    Tcalcarr summary;
};
std::optional<RawData> raw_columns(const ActionInput& input, ReadMode mode);
// A column of one repeated value. Tested on the extremes, so a column whose
// summed mean misses the value by a rounding error still counts.
bool constant(const ColumnSummary& column);

// "&nbsp;" followed by the column names, for a table of k+1 columns.
std::vector<std::string> names_cells(const Tcalcarr& data);
// The block "描述性统计量" of the raw-data reports: heading, names, size,
// minimum, maximum, mean and standard deviation of each column.
std::string descriptive_block(const Tcalcarr& data, const Decimals& dec);

}  // namespace velmora::means
