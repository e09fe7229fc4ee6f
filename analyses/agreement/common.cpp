#include "analyses/agreement/common.h"

#include <cmath>

#include "analyses/common/raw_data.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora::agreement {

Outcome nothing_reported() {
    Outcome out;
    out.cleared_first = true;
    out.view = Outcome::View::Clear;
    return out;
}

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

long double z_975() { return std::fabs(static_cast<long double>(invnorm(0.025))); }

long double rounded_z_p(int p_dec, long double z) {
    if (!std::isfinite(z)) return kNaN;
    return report::rounded_p(p_dec, z2p(static_cast<double>(z)));
}

namespace {

// The selected columns of SGrid3 read column by column; nothing when the
// page has no grid or no column holds two numbers.
std::optional<NumericColumns> numeric_columns(const ActionInput& input) {
    auto data = raw_columns(input, ReadMode::PerColumn);
    if (!data) return std::nullopt;
    return std::move(data->table);
}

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
    read.columns = numeric_columns(input);
    if (!read.columns) {
        read.end = nothing_reported();
    } else if (read.columns->columns.size() < 2) {
        read.columns.reset();
        read.end = stop("请选择多个计算列");
    } else if (auto notice = checkcheck(*input.grid("SGrid3"), *input.chooser)) {
        read.notices.push_back(std::move(*notice));
    }
    return read;
}

CrossTableRead read_cross_table(const ActionInput& input) {
    const auto columns = numeric_columns(input);
    if (!columns) return {std::nullopt, nothing_reported()};
    if (columns->columns.size() != static_cast<std::size_t>(columns->n))
        return {std::nullopt, stop("行数不等于列数，请使用R×R列联表数据。")};
    if (!equal_lengths(columns->columns)) {
        CrossTable table;
        table.k = columns->columns.size();
        table.undefined = kUnequalColumns;
        return {table, {}};
    }
    return {proportions_of(*columns), {}};
}

}  // namespace velmora::agreement
