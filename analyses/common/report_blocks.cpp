/*
 * Formats the numbers that several reports share and appends shared blocks to a report::Table. The
 * blocks are the per-column descriptive rows, the note on left-out rows, and a one-degree
 * chi-square with its P. Rounding follows the caller's Decimals: proc_dec for means and
 * deviations, test_dec for statistics, p_dec for P values.
 */
#include "analyses/common/report_blocks.h"

#include <cmath>

#include "analyses/common/raw_data.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora {

std::string count_text(long long n) { return std::to_string(n); }

// Typed values print unrounded; only a non-finite one is replaced by "-".
std::string typed_text(long double x) { return std::isfinite(x) ? FloatToStr(x) : "-"; }

std::string proc_text(const Decimals& dec, long double x) { return RoundFloatStr(dec.proc_dec, x); }

std::string test_text(const Decimals& dec, long double x) { return RoundFloatStr(dec.test_dec, x); }

std::string rounded_plain(int decimals, long double value, std::string_view reason) {
    // Rounding first and then writing with FloatToStr is what drops trailing zeros, so 2.50 at two
    // decimals prints as 2.5.
    return std::isfinite(value) ? FloatToStr(RoundFloat(decimals, value)) : report::undefined(reason);
}

std::vector<std::string> names_cells(const ColumnSummaries& data) {
    // The blank first cell sits above the row labels, so the names line up with the cells
    // per_column produces.
    std::vector<std::string> cells{std::string(report::blank_cell)};
    for (const auto& column : data.columns) cells.push_back(report::escape(column.name));
    return cells;
}

void descriptive_head(report::Table& table, const ColumnSummaries& data) {
    table.title("描述性统计量")
        .cells(names_cells(data))
        .cells("样本量", per_column(data, [](const auto& c) { return count_text(c.n); }))
        .cells("最小值", per_column(data, [](const auto& c) { return typed_text(c.min); }))
        .cells("最大值", per_column(data, [](const auto& c) { return typed_text(c.max); }));
}

void descriptive_block(report::Table& table, const ColumnSummaries& data, const Decimals& dec) {
    descriptive_head(table, data);
    table.cells("平均数", per_column(data, [&dec](const auto& c) { return proc_text(dec, c.mean); }))
        .cells("标准差", per_column(data, [&dec](const auto& c) { return proc_text(dec, sd_of(c)); }));
}

void left_out_rows_note(report::Table& table, int rows) {
    // A count of zero, or a negative one, adds nothing.
    if (rows > 0) table.note("*有" + std::to_string(rows) + "行数据不完整(空白或非数值)，未参与计算");
}

void chisq_block(report::Table& table, std::string_view title, long double chi2,
                 const Decimals& dec, std::string_view reason) {
    table.title(title).row("自由度", "1");
    // A negative chi-square only comes from negative counts.
    if (!std::isfinite(chi2) || chi2 < 0) {
        // With no chi-square, P is printed as "-" and no significance rows follow.
        table.row("卡方值", report::undefined(reason)).row("P(双侧)", "-");
        return;
    }
    // The unrounded P is kept for the significance rows; only the printed P is rounded at p_dec.
    const long double p = kf2p(1, chi2);
    table.row("卡方值", RoundFloatStr(dec.test_dec, chi2))
        .row("P(双侧)", RoundFloatStr(dec.p_dec, p))
        .significance(p);
}

}  // namespace velmora
