/*
 * Reads the checked grid columns, minus up to two skipped ones, as numbers or trimmed texts for
 * the raw-data analyses, summarises numeric columns, and counts the rows a complete-row reading
 * leaves out. The readColumns template does both readings, with ColumnNumbers or ColumnTexts as
 * its per-cell reader; each is called as reader(row) and gives nullopt when the cell has no usable
 * value. Read per column, each column runs from row 2 to its own last filled row. Read by complete
 * rows, all columns are read side by side and a row is kept only when every reader gives a value.
 */
#include "data/columns.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <span>

#include "data/cell_number.h"
#include "data/chooser.h"
#include "data/complete_rows.h"

namespace velmora {
namespace {

std::vector<int> columnsToRead(const ColumnChooser& chooser, int skip1, int skip2) {
    std::vector<int> columns = checkedColumns(chooser);
    std::erase_if(columns, [&](int c) { return (skip1 != 0 && c == skip1) || (skip2 != 0 && c == skip2); });
    return columns;
}

// Control bytes and the space count as blank; the unsigned cast keeps UTF-8 bytes above 0x7F from
// counting.
bool isBlank(char ch) { return static_cast<unsigned char>(ch) <= ' '; }

std::optional<std::string> trimmedText(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // A cell of blanks only gives nullopt, so it counts as non-empty but yields no text.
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

// A column's numbers as the grid keeps them, parsed once however often
// the analyses read them.
class ColumnNumbers {
public:
    ColumnNumbers(const GridModel& grid, int col) : numbers_(grid.numbers(col)) {}
    std::optional<double> operator()(int row) const {
        const auto at = static_cast<std::size_t>(row);
        // A NaN marks a cell holding no number; a row past the end of the span also reads as none.
        if (at >= numbers_.size() || std::isnan(numbers_[at])) return std::nullopt;
        return numbers_[at];
    }

private:
    std::span<const double> numbers_;
};

class ColumnTexts {
public:
    ColumnTexts(const GridModel& grid, int col) : grid_(grid), col_(col) {}
    std::optional<std::string> operator()(int row) const { return trimmedText(grid_.cell(row, col_)); }

private:
    const GridModel& grid_;
    int col_;
};

// One reading of cells, as numbers or as trimmed texts; `minimum` is the
// fewest values a column needs to be kept when read column by column.
template <typename Table, typename Reader>
Table readColumns(const GridModel& grid, const std::vector<int>& columns, ReadMode mode,
                  std::size_t minimum) {
    Table table;
    if (mode == ReadMode::PerColumn) {
        for (int c : columns) {
            typename decltype(table.columns)::value_type column;
            column.column = c;
            const Reader read(grid, c);
            const int last = grid.lastFilledRow(c);
            column.values.reserve(std::size_t(std::max(last - 1, 0)));
            for (int r = 2; r <= last; ++r) {
                if (grid.cell(r, c).empty()) continue;
                ++column.nonempty;
                if (auto value = read(r)) column.values.push_back(std::move(*value));
            }
            // Example: cells 3, "*", 5, blank, 7 give nonempty 4 and values {3, 5, 7}, and the
            // column is kept since 3 ≥ minimum (2 for numbers, 1 for texts).
            if (column.values.size() < minimum) continue;
            table.n = std::max(table.n, static_cast<int>(column.values.size()));
            table.columns.push_back(std::move(column));
        }
        return table;
    }
    table.columns.resize(columns.size());
    std::vector<Reader> readers;
    // The shortest column bounds the rows. With no columns last is 0, so the row loop never runs
    // and row.back() is never taken on an empty row.
    int last = columns.empty() ? 0 : INT_MAX;
    for (int c : columns) {
        last = std::min(last, grid.lastFilledRow(c));
        readers.emplace_back(grid, c);
    }
    for (std::size_t e = 0; e < columns.size(); ++e) {
        table.columns[e].column = columns[e];
        // Counted over the whole column, past `last` too, so nonempty can exceed values.size();
        // `minimum` drops no column in this mode.
        table.columns[e].nonempty = nonEmptyDataCells(grid, columns[e]);
        table.columns[e].values.reserve(std::size_t(std::max(last - 1, 0)));
    }
    std::vector<decltype(readers[0](0))> row;
    for (int r = 2; r <= last; ++r) {
        row.clear();
        for (const Reader& read : readers) {
            row.push_back(read(r));
            // Stopping at the first missing value means row.back() tells whether every column gave
            // one.
            if (!row.back()) break;
        }
        // Example: C1 holds 1, 2, 3 in rows 2–4 and C2 holds 4, "*", 6, 7 in rows 2–5. Then last
        // is 4, row 3 is skipped, n is 2, and the values are {1, 3} and {4, 6}.
        if (!row.back()) continue;
        ++table.n;
        for (std::size_t e = 0; e < columns.size(); ++e) table.columns[e].values.push_back(std::move(*row[e]));
    }
    return table;
}

}  // namespace

NumericColumns selected_columns(const GridModel& grid, const ColumnChooser& chooser, ReadMode mode,
                          int skip1, int skip2) {
    return readColumns<NumericColumns, ColumnNumbers>(grid, columnsToRead(chooser, skip1, skip2), mode, 2);
}

TextColumns selected_column_texts(const GridModel& grid, const ColumnChooser& chooser, ReadMode mode,
                        int skip1, int skip2) {
    return readColumns<TextColumns, ColumnTexts>(grid, columnsToRead(chooser, skip1, skip2), mode, 1);
}

ColumnSummaries column_summaries(const GridModel& grid, const NumericColumns& table) {
    ColumnSummaries result;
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
                // Adding the squared deviations after the mean is known, minus sum_d²/n, corrects
                // for rounding in the mean; the max with 0 keeps a tiny negative from reaching
                // sqrt. Example: 1, 2, 3 give mean 2, sum_d 0, sum_d2 2, sd 1, variance 1, ss 2.
                const long double d = x - s.mean;
                sum_d += d;
                sum_d2 += d * d;
            }
            // With one value sd, variance and ss stay 0. A column without values is still listed,
            // with every field 0.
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
    std::vector<ColumnNumbers> numbers;
    for (int c : columns) numbers.emplace_back(grid, c);
    int left_out = 0;
    for (int r = 2; r <= longest; ++r) {
        // A row below the shortest column's last filled row is never complete. Example: with C1
        // filled in rows 2–4 and C2 in rows 2–5, row 5 is filled but incomplete and is counted.
        bool filled = false, complete = r <= shortest;
        for (std::size_t e = 0; e < columns.size(); ++e) {
            filled = filled || !grid.cell(r, columns[e]).empty();
            complete = complete && numbers[e](r).has_value();
        }
        if (filled && !complete) ++left_out;
    }
    return left_out;
}

std::optional<std::string> unselected_data_notice(const GridModel& grid, const ColumnChooser& chooser) {
    const auto checked = static_cast<int>(checkedColumns(chooser).size());
    int with_data = 0;
    for (int c = 1; c < grid.columnCount(); ++c)
        if (cell_number(grid.cell(2, c))) ++with_data;
    if (checked < with_data) return "提示：表中数据列多于选择列，将对选择列进行分析。";
    return std::nullopt;
}

}  // namespace velmora
