/*
 * Reads and checks the typed two-sample summary values, turns report numbers into text, loads and
 * summarises the raw-data columns of SGrid3, and builds the HTML block of descriptive statistics.
 * raw_columns produces the Tcalcarr that descriptive_block prints column by column through
 * count_text, typed_text and proc_text. sd_of makes a constant column's standard deviation print
 * as 0. proc_text and test_text differ only in which Decimals field sets the rounding.
 */
#include "analyses/means/common.h"

#include <cmath>

#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora::means {

std::variant<TwoSummaries, std::string> read_two_summaries(const ActionInput& input,
                                                           const std::string& page) {
    // Edit names are the page prefix plus 1..6. For example, page "tjydlyb" reads "tjydlybEdit1"
    // for sample 1's size and "tjydlybEdit6" for sample 2's standard deviation.
    const auto edit = [&page](int i) { return page + "Edit" + std::to_string(i); };
    const auto n1 = read_integer<int>(input, edit(1));
    if (!n1) return "请输入有效样本1样本量";
    const auto mean1 = read_real(input, edit(2));
    if (!mean1) return "请输入有效样本1平均数";
    const auto sd1 = read_real(input, edit(3));
    if (!sd1) return "请输入有效样本1标准差";
    const auto n2 = read_integer<int>(input, edit(4));
    if (!n2) return "请输入有效样本2样本量";
    const auto mean2 = read_real(input, edit(5));
    if (!mean2) return "请输入有效样本2平均数";
    const auto sd2 = read_real(input, edit(6));
    if (!sd2) return "请输入有效样本2标准差";
    // Range checks run only after all six fields have parsed, so an unreadable field is always
    // reported before any range error. A zero size is tested before a negative one.
    if (*n1 == 0 || *n2 == 0) return "样本量不能为0";
    if (*n1 < 0 || *n2 < 0) return "样本量不能为负数";
    if (*sd1 < 0 || *sd2 < 0) return "标准差不能为负数";
    // A single standard deviation of 0 is accepted; the input is rejected only when both are 0.
    if (*sd1 == 0 && *sd2 == 0) return "标准差不能为0";
    return TwoSummaries{*n1, *mean1, *sd1, *n2, *mean2, *sd2};
}

std::string count_text(long long n) { return std::to_string(n); }

std::string typed_text(long double x) { return std::isfinite(x) ? FloatToStr(x) : "-"; }

std::string proc_text(const Decimals& dec, long double x) { return RoundFloatStr(dec.proc_dec, x); }

std::string test_text(const Decimals& dec, long double x) { return RoundFloatStr(dec.test_dec, x); }

std::optional<RawData> raw_columns(const ActionInput& input, ReadMode mode) {
    const GridModel* grid = input.grid("SGrid3");
    if (grid == nullptr || input.chooser == nullptr) return std::nullopt;
    // The summary starts empty and is filled only after the checks below, so calcarr1 never sees a
    // table with no columns or with n below 2.
    RawData data{grid3toarr(*grid, *input.chooser, mode), {}};
    if (data.table.columns.empty() || data.table.n < 2) return std::nullopt;
    data.summary = calcarr1(*grid, data.table);
    return data;
}

Outcome too_few_values(ReadMode mode) {
    return end_silently(mode == ReadMode::CompleteRows ? "所选列中没有两行以上完整的数值"
                                                       : "所选列中没有两个以上的数值");
}

bool constant(const ColumnSummary& column) { return column.min == column.max; }

long double sd_of(const ColumnSummary& column) { return constant(column) ? 0 : column.sd; }

std::vector<std::string> names_cells(const Tcalcarr& data) {
    // The leading cell is the blank corner above the row labels, so the row holds one cell more
    // than there are columns.
    std::vector<std::string> cells{"&nbsp;"};
    for (const auto& column : data.columns) cells.push_back(report::escape(column.name));
    return cells;
}

namespace {

template <class Text>
std::vector<std::string> cells(const char* label, const Tcalcarr& data, Text text) {
    std::vector<std::string> row{label};
    for (const auto& column : data.columns) row.push_back(text(column));
    return row;
}

}  // namespace

std::string descriptive_block(const Tcalcarr& data, const Decimals& dec) {
    // One label column plus one per data column; two selected columns give a title row spanning 3.
    const int columns = static_cast<int>(data.columns.size()) + 1;
    std::string block = report::title_row("描述性统计量", columns);
    block += report::row(names_cells(data));
    block += report::row(cells("样本量", data, [](const auto& c) { return count_text(c.n); }));
    block += report::row(cells("最小值", data, [](const auto& c) { return typed_text(c.min); }));
    block += report::row(cells("最大值", data, [](const auto& c) { return typed_text(c.max); }));
    block += report::row(
        cells("平均数", data, [&dec](const auto& c) { return proc_text(dec, c.mean); }));
    // Uses sd_of rather than c.sd, so a constant column prints exactly 0 instead of a rounding
    // residue.
    block += report::row(cells("标准差", data, [&dec](const auto& c) {
        return proc_text(dec, sd_of(c));
    }));
    return block;
}

}  // namespace velmora::means
