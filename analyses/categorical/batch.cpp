// The batch window's driver, the same for its three calculations: read the
// tables pair of rows by pair of rows until the first row left empty, copy
// each table and its totals into the result grid and let the calculation
// fill the table's last result row.
#include "analyses/categorical/batch.h"

#include <cmath>
#include <optional>

#include "analyses/categorical/count_table.h"
#include "analyses/categorical/texts.h"
#include "analyses/common/action_kit.h"
#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora {

namespace {

using namespace categorical;

constexpr int kInputRows = 2 * kBatchTables;
constexpr int kResultRows = 3 * kBatchTables;

struct Calculation {
    std::array<const char*, 4> titles;
    BatchResults (*method)(const FourfoldTable&, const Decimals&);
};

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<long double> number(std::string_view text) {
    const auto value = TryStrToFloat(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

// Tables whose two rows both have their first count: those before the
// first row with an empty column 2.
int complete_tables(const GridModel& input) {
    int rows = 0;
    while (rows < kInputRows && !trimmed(input.cell(rows + 1, 2)).empty()) ++rows;
    return rows / 2;
}

// The first count no table can hold, named as the grid shows it: the
// table, its row and its column ("第2组第1行变量2频数不能为负数").
std::optional<CountRefusal> first_refusal(const GridModel& input, int tables) {
    for (int row = 1; row <= 2 * tables; ++row)
        for (int col = 2; col <= 3; ++col)
            if (const auto value = number(input.cell(row, col)))
                if (auto refusal = count_problem(*value))
                    return CountRefusal{row, col,
                                        "第" + std::to_string((row + 1) / 2) + "组第" + std::to_string(2 - row % 2) +
                                            "行变量" + std::to_string(col - 1) + *refusal};
    return std::nullopt;
}

// Table k takes result rows 3k − 2 to 3k: its number and the labels "1",
// "2" and "合计" of its rows.
void write_labels(GridModel& result, int k) {
    const int row = 3 * k - 2;
    result.setCell(row, 0, std::to_string(k));
    result.setCell(row, 1, "1");
    result.setCell(row + 1, 1, "2");
    result.setCell(row + 2, 1, "合计");
}

// Its two rows with their totals, then the column totals and the results.
void write_table(GridModel& result, int k, const FourfoldTable& t, const BatchResults& results) {
    const int row = 3 * k - 2;
    const std::array<std::array<long double, 3>, 3> lines{{{t.a, t.b, t.a + t.b},
                                                          {t.c, t.d, t.c + t.d},
                                                          {t.a + t.c, t.b + t.d, t.a + t.b + t.c + t.d}}};
    write_labels(result, k);
    for (int line = 0; line < 3; ++line)
        for (int col = 0; col < 3; ++col) result.setCell(row + line, 2 + col, FloatToStr(lines[line][col]));
    for (int col = 0; col < 4; ++col) result.setCell(row + 2, 5 + col, results[col]);
}

// A table with a cell that is no number: its texts as typed and a note.
void write_unreadable(GridModel& result, int k, const GridModel& input) {
    const int row = 3 * k - 2;
    write_labels(result, k);
    for (int line = 0; line < 2; ++line)
        for (int col = 2; col <= 3; ++col)
            result.setCell(row + line, col, trimmed(input.cell(2 * k - 1 + line, col)));
    result.setCell(row + 2, 5, report::undefined("非数值"));
}

Outcome run_batch(const ActionInput& input, const Calculation& calculation) {
    GridModel result = batch_result_grid();
    for (int col = 0; col < 4; ++col) result.setCell(0, 5 + col, calculation.titles[col]);
    Outcome out;
    out.grids[kBatchResultGrid] = result;
    const GridModel* source = input.grid(kBatchInputGrid);
    GridModel grid = source ? *source : batch_input_grid();
    if (trimmed(grid.cell(1, 2)).empty()) {
        out.messages.push_back("请从第一个单元格开始输入数据。");
        return out;
    }
    const int tables = complete_tables(grid);
    if (auto refusal = first_refusal(grid, tables)) {
        out.messages.push_back(refusal->message);
        out.focus = kBatchInputGrid;
        return out;
    }
    for (int k = 1; k <= tables; ++k) {
        std::array<std::optional<long double>, 4> cells;
        for (int line = 0; line < 2; ++line) {
            const int row = 2 * k - 1 + line;
            if (trimmed(grid.cell(row, 3)).empty()) grid.setCell(row, 3, "0");
            cells[2 * line] = number(grid.cell(row, 2));
            cells[2 * line + 1] = number(grid.cell(row, 3));
        }
        if (!cells[0] || !cells[1] || !cells[2] || !cells[3]) {
            write_unreadable(result, k, grid);
            continue;
        }
        const FourfoldTable table{*cells[0], *cells[1], *cells[2], *cells[3]};
        write_table(result, k, table, calculation.method(table, input.dec));
    }
    out.grids[kBatchResultGrid] = result;
    out.grids[kBatchInputGrid] = grid;
    return out;
}

}  // namespace

GridModel batch_input_grid() {
    GridModel grid(kInputRows + 1, 4);
    grid.setCell(0, 0, "组数");
    grid.setCell(0, 2, "变量1");
    grid.setCell(0, 3, "变量2");
    for (int k = 1; k <= kBatchTables; ++k) {
        grid.setCell(2 * k - 1, 0, std::to_string(k));
        grid.setCell(2 * k - 1, 1, "1");
        grid.setCell(2 * k, 1, "2");
    }
    return grid;
}

std::optional<std::pair<int, int>> batch_refused_cell(const GridModel& input) {
    const auto refusal = first_refusal(input, complete_tables(input));
    if (!refusal) return std::nullopt;
    return std::pair{refusal->row, refusal->col};
}

GridModel batch_result_grid() {
    GridModel grid(kResultRows + 1, 9);
    grid.setCell(0, 0, "组数");
    grid.setCell(0, 2, "变量1");
    grid.setCell(0, 3, "变量2");
    grid.setCell(0, 4, "合计");
    return grid;
}

Outcome batch_fourfold(const ActionInput& input) {
    return run_batch(input, {{"卡方值", "P值", "P值范围", "Fisher"}, fourfold_batch_row});
}

Outcome batch_paired_fourfold(const ActionInput& input) {
    return run_batch(input, {{"卡方值", "P值", "P值范围", "Kappa"}, paired_fourfold_batch_row});
}

Outcome batch_fisher(const ActionInput& input) {
    return run_batch(input, {{"双侧P值", "双侧P值范围", "单侧P值", "单侧P值范围"}, fisher_batch_row});
}

}  // namespace velmora
