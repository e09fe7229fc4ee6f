#include "data/columns.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "data/chooser.h"
#include "data/complete_rows.h"
#include "numeric/rounding.h"

namespace velmora {
namespace {

std::vector<int> columnsToRead(const ColumnChooser& chooser, int skip1, int skip2) {
    std::vector<int> columns = checkedColumns(chooser);
    std::erase_if(columns, [&](int c) { return (skip1 != 0 && c == skip1) || (skip2 != 0 && c == skip2); });
    return columns;
}

// Plain decimals such as "-123.45" are the bulk of pasted data. With up to
// 19 digits the integer of all digits and the power of ten are both exact in
// extended precision, so one correctly rounded division gives exactly what the
// general conversion gives, at a fraction of its cost.
std::optional<long double> plainDecimal(std::string_view text) {
    constexpr int kBits = std::numeric_limits<long double>::digits;
    constexpr std::uint64_t kExact = kBits >= 64 ? UINT64_MAX : (std::uint64_t{1} << kBits);
    static constexpr long double kPowers[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                              1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                              1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};
    const bool negative = !text.empty() && text.front() == '-';
    std::size_t i = negative ? 1 : 0;
    std::uint64_t digits = 0;
    int count = 0, decimals = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '.' && !point && count > 0) {
            point = true;
        } else if (ch >= '0' && ch <= '9' && count < 19) {
            digits = digits * 10 + std::uint64_t(ch - '0');
            ++count;
            decimals += point;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0 || text.back() == '.' || digits > kExact) return std::nullopt;
    const long double value = static_cast<long double>(digits) / kPowers[decimals];
    return negative ? -value : value;
}

std::optional<double> number(std::string_view text) {
    if (text.empty()) return std::nullopt;
    auto value = plainDecimal(text);
    if (!value) value = TryStrToFloat(text);
    if (!value) return std::nullopt;
    // The columns hold doubles: a cell beyond their range is no number for
    // them, as it would be for a double conversion, rather than an infinity.
    const double stored = static_cast<double>(*value);
    if (!std::isfinite(stored)) return std::nullopt;
    return stored;
}

bool isBlank(char ch) { return static_cast<unsigned char>(ch) <= ' '; }

std::optional<std::string> trimmedText(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    return std::string(text);
}

int nonEmptyDataCells(const GridModel& grid, int col) {
    const int last = grid.lastFilledRow(col);
    int count = 0;
    for (int r = 2; r <= last; ++r)
        if (!grid.cell(r, col).empty()) ++count;
    return count;
}

// One reading of cells, as numbers or as trimmed texts; `minimum` is the
// fewest values a column needs to be kept when read column by column.
template <typename Table, typename Read>
Table readColumns(const GridModel& grid, const std::vector<int>& columns, ReadMode mode,
                  std::size_t minimum, Read read) {
    Table table;
    if (mode == ReadMode::PerColumn) {
        for (int c : columns) {
            typename decltype(table.columns)::value_type column;
            column.column = c;
            const int last = grid.lastFilledRow(c);
            column.values.reserve(std::size_t(std::max(last - 1, 0)));
            for (int r = 2; r <= last; ++r) {
                const std::string_view text = grid.cell(r, c);
                if (text.empty()) continue;
                ++column.nonempty;
                if (auto value = read(text)) column.values.push_back(std::move(*value));
            }
            if (column.values.size() < minimum) continue;
            table.n = std::max(table.n, static_cast<int>(column.values.size()));
            table.columns.push_back(std::move(column));
        }
        return table;
    }
    table.columns.resize(columns.size());
    int last = columns.empty() ? 0 : INT_MAX;
    for (int c : columns) last = std::min(last, grid.lastFilledRow(c));
    for (std::size_t e = 0; e < columns.size(); ++e) {
        table.columns[e].column = columns[e];
        table.columns[e].nonempty = nonEmptyDataCells(grid, columns[e]);
        table.columns[e].values.reserve(std::size_t(std::max(last - 1, 0)));
    }
    std::vector<decltype(read(std::string_view{}))> row;
    for (int r = 2; r <= last; ++r) {
        row.clear();
        for (int c : columns) {
            row.push_back(read(grid.cell(r, c)));
            if (!row.back()) break;
        }
        if (!row.back()) continue;
        ++table.n;
        for (std::size_t e = 0; e < columns.size(); ++e) table.columns[e].values.push_back(std::move(*row[e]));
    }
    return table;
}

}  // namespace

NumericColumns grid3toarr(const GridModel& grid, const ColumnChooser& chooser, ReadMode mode,
                          int skip1, int skip2) {
    return readColumns<NumericColumns>(grid, columnsToRead(chooser, skip1, skip2), mode, 2, number);
}

TextColumns grid3toarrs(const GridModel& grid, const ColumnChooser& chooser, ReadMode mode,
                        int skip1, int skip2) {
    return readColumns<TextColumns>(grid, columnsToRead(chooser, skip1, skip2), mode, 1, trimmedText);
}

Tcalcarr calcarr1(const GridModel& grid, const NumericColumns& table) {
    Tcalcarr result;
    for (const NumericColumn& column : table.columns) {
        ColumnSummary s;
        s.column = column.column;
        const std::string_view name = grid.cell(1, column.column);
        s.name = name.empty() ? "C" + std::to_string(column.column) : std::string(name);
        s.n = static_cast<int>(column.values.size());
        if (s.n > 0) {
            for (double x : column.values) s.sum += x;
            s.mean = s.sum / s.n;
            long double sum_d = 0, sum_d2 = 0;
            for (double x : column.values) {
                const long double d = x - s.mean;
                sum_d += d;
                sum_d2 += d * d;
            }
            if (s.n >= 2) s.sd = std::sqrt(std::max(0.0L, (sum_d2 - sum_d * sum_d / s.n) / (s.n - 1)));
            s.variance = s.sd * s.sd;
            s.ss = (s.n - 1) * s.variance;
            const auto [lo, hi] = std::minmax_element(column.values.begin(), column.values.end());
            s.min = *lo;
            s.max = *hi;
        }
        result.total_n += s.n;
        result.grand_sum += s.sum;
        result.columns.push_back(std::move(s));
    }
    return result;
}

int incomplete_rows(const GridModel& grid, const std::vector<int>& columns) {
    if (columns.empty()) return 0;
    int shortest = INT_MAX, longest = 0;
    for (int c : columns) {
        shortest = std::min(shortest, grid.lastFilledRow(c));
        longest = std::max(longest, grid.lastFilledRow(c));
    }
    int left_out = 0;
    for (int r = 2; r <= longest; ++r) {
        bool filled = false, complete = r <= shortest;
        for (int c : columns) {
            const std::string_view text = grid.cell(r, c);
            filled = filled || !text.empty();
            complete = complete && number(text).has_value();
        }
        if (filled && !complete) ++left_out;
    }
    return left_out;
}

std::optional<std::string> checkcheck(const GridModel& grid, const ColumnChooser& chooser) {
    const auto checked = static_cast<int>(checkedColumns(chooser).size());
    int with_data = 0;
    for (int c = 1; c < grid.columnCount(); ++c)
        if (number(grid.cell(2, c))) ++with_data;
    if (checked < with_data) return "提示：表中数据列多于选择列，将对选择列进行分析。";
    return std::nullopt;
}

}  // namespace velmora
