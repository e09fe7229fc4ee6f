// Reading the repeated-measures design's subjects: the measurement columns
// by complete rows, the classification labels from the same rows, so the
// group totals and the subject totals always cover the same subjects.
#include "analyses/means/anova_repeated.h"
#include "data/chooser.h"
#include "numeric/rounding.h"

#include <algorithm>
#include <cmath>

namespace velmora::means {

namespace {

// "C3" → 3: the number after the first character, at most ten characters;
// 0 (no column) for "无" or any text that is not of that form.
int chosen_column(const std::string& text) {
    std::size_t first = 1;
    while (first < text.size() && (static_cast<unsigned char>(text[first]) & 0xC0) == 0x80) ++first;
    if (first >= text.size()) return 0;
    const auto column = TryStrToInt(std::string_view(text).substr(first, 10));
    return column && *column > 0 && *column <= 1000 ? static_cast<int>(*column) : 0;
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return std::string(text);
}

std::optional<double> measurement(std::string_view cell) {
    if (cell.empty()) return std::nullopt;
    const auto value = TryStrToFloat(cell);
    if (!value || !std::isfinite(static_cast<double>(*value))) return std::nullopt;
    return static_cast<double>(*value);
}

std::string column_name(const GridModel& grid, int column) {
    const std::string name = trimmed(grid.cell(1, column));
    return name.empty() ? "C" + std::to_string(column) : name;
}

// A measurement cell that holds text rather than a number: a typing slip
// more likely than a gap, named when it upsets the groups.
std::string first_non_number(const GridModel& grid, const std::vector<int>& columns) {
    for (int c : columns)
        for (int r = 2; r <= grid.lastFilledRow(c); ++r) {
            const std::string cell = trimmed(grid.cell(r, c));
            if (!cell.empty() && cell != "*" && !measurement(cell))
                return "“" + column_name(grid, c) + "”列第" + std::to_string(r) + "行不是有效数值";
        }
    return {};
}

// The data rows where one of the measurement columns holds something.
int filled_rows(const GridModel& grid, const std::vector<int>& columns) {
    int longest = 0;
    for (int c : columns) longest = std::max(longest, grid.lastFilledRow(c));
    int filled = 0;
    for (int r = 2; r <= longest; ++r)
        filled += std::any_of(columns.begin(), columns.end(), [&](int c) { return !trimmed(grid.cell(r, c)).empty(); });
    return filled;
}

}  // namespace

Subjects read_subjects(const ActionInput& input, const Inputs& options) {
    Subjects subjects;
    const GridModel* grid = input.grid("SGrid3");
    if (grid == nullptr || input.chooser == nullptr) return subjects;
    const int group_column = chosen_column(options.item("cfclComboBox1"));
    const int number_column = chosen_column(options.item("cfclComboBox2"));
    std::vector<int> columns = checkedColumns(*input.chooser);
    std::erase_if(columns, [&](int c) { return c == group_column || c == number_column; });
    if (columns.empty()) return subjects;

    subjects.non_number = first_non_number(*grid, columns);
    int last = grid->lastFilledRow(columns.front());
    for (int c : columns) last = std::min(last, grid->lastFilledRow(c));
    for (int c : columns) subjects.table.columns.push_back({c, 0, {}});
    std::vector<double> row(columns.size());
    for (int r = 2; r <= last; ++r) {
        std::string label;
        if (group_column != 0 && (label = trimmed(grid->cell(r, group_column))).empty()) continue;
        bool complete = true;
        for (std::size_t e = 0; e < columns.size() && complete; ++e) {
            const auto value = measurement(grid->cell(r, columns[e]));
            complete = value.has_value();
            if (complete) row[e] = *value;
        }
        if (!complete) continue;
        for (std::size_t e = 0; e < columns.size(); ++e) subjects.table.columns[e].values.push_back(row[e]);
        ++subjects.table.n;
        if (group_column == 0) continue;
        const auto known = std::find(subjects.labels.begin(), subjects.labels.end(), label);
        subjects.group_of.push_back(static_cast<int>(known - subjects.labels.begin()));
        if (known == subjects.labels.end()) subjects.labels.push_back(label);
    }
    subjects.left_out = filled_rows(*grid, columns) - subjects.table.n;
    for (auto& column : subjects.table.columns) column.nonempty = static_cast<int>(column.values.size());
    if (group_column != 0) {
        subjects.group_name = column_name(*grid, group_column);
    }
    return subjects;
}

}  // namespace velmora::means
