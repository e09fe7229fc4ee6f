/*
 * Holds the helpers that every agreement procedure shares: number and interval texts that fall
 * back to a "-" with a reason, the Kappa and z-test table rows, the closing of a report, and the
 * two readers of SGrid3. read_raters rereads the selected numeric columns as complete rows.
 * read_cross_table turns k columns of k counts into proportions and margins. Each reader can
 * instead return an Outcome that ends the action.
 */
#include "analyses/agreement/common.h"

#include <cmath>

#include "analyses/common/raw_data.h"
#include "analyses/common/report_blocks.h"
#include "data/complete_rows.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora::agreement {

// The extra line break follows the note even when no example note is pending, so every report
// closes the same way.
Outcome finish(report::Document& document, int breaks, const ActionInput& input) {
    std::string note = input.example_note + std::string(report::line_break);
    return show(document.finish(breaks, note), input);
}

std::string value_text(int decimals, long double x, std::string_view reason) {
    return report::fixed(decimals, x, reason.empty() ? kNotComputable : reason);
}

std::string interval_text(int decimals, long double lower, long double upper,
                          std::string_view reason) {
    if (!std::isfinite(lower) || !std::isfinite(upper))
        return report::undefined(reason.empty() ? kNotComputable : reason);
    return RoundFloatStr(decimals, lower) + "~" + RoundFloatStr(decimals, upper);
}

namespace {

// |invnorm(0.025)|: the half-width of a 95% normal interval in standard errors.
long double z_975() { return std::fabs(static_cast<long double>(invnorm(0.025))); }

// A non-finite z gives NaN here, so the P cell prints as "-" rather than as a probability of an
// undefined statistic.
long double rounded_z_p(int p_dec, long double z) {
    if (!std::isfinite(z)) return kNaN;
    return report::rounded_p(p_dec, z2p(static_cast<double>(z)));
}

}  // namespace

void kappa_rows(report::Table& table, std::string_view title, std::string_view label, long double kappa,
                long double se, int decimals, std::string_view reason) {
    // With se = 0.05 the half-width is about 1.96 × 0.05 = 0.098, so κ = 0.6 gives 0.502~0.698; a
    // NaN se makes the whole interval one "-".
    const long double half = z_975() * se;
    table.title(title)
        .row(label, value_text(decimals, kappa, reason))
        .row("标准误", value_text(decimals, se, reason))
        .row("95% CI", interval_text(decimals, kappa - half, kappa + half, reason));
}

void z_test_rows(report::Table& table, long double z, const Decimals& dec, std::string_view reason) {
    const long double p = rounded_z_p(dec.p_dec, z);
    table.row("z", value_text(dec.test_dec, z, reason))
        .row("P(双侧)", value_text(dec.p_dec, p, reason))
        .significance(p);
}

namespace {

// The selected columns of SGrid3 read column by column; nothing when the
// page has no grid or no column holds two numbers.
std::optional<NumericColumns> numeric_columns(const ActionInput& input) {
    auto data = raw_columns(input, ReadMode::PerColumn);
    if (!data) return std::nullopt;
    return std::move(data->table);
}

// When N is 0, proportions, rows and cols stay empty and only k, N and the reason are set, so p()
// must not be called on such a table.
CrossTable proportions_of(const NumericColumns& columns) {
    CrossTable table;
    table.k = columns.columns.size();
    const std::size_t k = table.k;
    for (const auto& column : columns.columns)
        for (double count : column.values) table.total += count;
    if (table.total == 0) {
        table.undefined = "合计为0";
        return table;
    }
    table.proportions.assign(k * k, 0);
    table.rows.assign(k, 0);
    table.cols.assign(k, 0);
    for (std::size_t i = 0; i < k; ++i)
        for (std::size_t j = 0; j < k; ++j) {
            // Value j of column i is O(i,j). For example, columns {20,5} and {10,15} give N = 50,
            // p(0,0) = 0.4, p(0,1) = 0.1, p(1,0) = 0.2, row margins 0.5 and 0.5 and column margins
            // 0.6 and 0.4.
            const long double p = columns.columns[i].values[j] / table.total;
            table.proportions[i * k + j] = p;
            table.rows[i] += p;
            table.cols[j] += p;
        }
    return table;
}

}  // namespace

RatersRead read_raters(const ActionInput& input) {
    RatersRead read;
    const auto raters = numeric_columns(input);
    if (!raters) {
        read.end = cleared_silently();
        return read;
    }
    if (raters->columns.size() < 2) {
        read.end = stop("请选择多个计算列");
        return read;
    }
    const GridModel& grid = *input.grid("SGrid3");
    // Only the columns that held numbers are selected again, each one ticked. The rows are then
    // re-read across exactly those raters, and a row that is blank in any of them drops out.
    std::vector<int> columns;
    for (const auto& column : raters->columns) columns.push_back(column.column);
    ColumnChooser chosen;
    chosen.entries.clear();
    for (const int column : columns) chosen.entries.push_back({column, true});
    NumericColumns subjects = selected_columns(grid, chosen, ReadMode::CompleteRows);
    // Two complete subjects is the least the mean squares allow, because icc_anova divides by n −
    // 1.
    if (subjects.n < 2) {
        read.end = too_few_values_cleared(ReadMode::CompleteRows);
        return read;
    }
    read.columns = std::move(subjects);
    read.left_out = incomplete_rows(grid, columns);
    if (auto notice = unselected_data_notice(grid, *input.chooser)) read.notices.push_back(std::move(*notice));
    return read;
}

CrossTableRead read_cross_table(const ActionInput& input) {
    const auto columns = numeric_columns(input);
    if (!columns) return {std::nullopt, cleared_silently()};
    // The selection must be square, with as many columns as rows: three columns of three counts
    // pass, but three columns of four counts are refused.
    if (columns->columns.size() != static_cast<std::size_t>(columns->n))
        return {std::nullopt, stop("行数不等于列数，请使用R×R列联表数据。")};
    for (const auto& column : columns->columns)
        for (const double count : column.values)
            if (auto problem = count_problem(count)) return {std::nullopt, stop(std::move(*problem))};
    // Unequal columns do not stop the action. The table comes back with k and a reason but no
    // proportions, and the returned end is an empty Outcome.
    if (!equal_lengths(columns->columns)) {
        CrossTable table;
        table.k = columns->columns.size();
        table.undefined = kUnequalColumns;
        return {table, {}};
    }
    return {proportions_of(*columns), {}};
}

}  // namespace velmora::agreement
