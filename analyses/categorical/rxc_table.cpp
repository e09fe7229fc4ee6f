// The R×C page's calculation: the grid read in one of its three layouts,
// totals and derived columns written back, the chi-square test of the whole
// table with its association measures and, for the plain table, the
// pairwise comparisons.
#include <initializer_list>
#include <variant>

#include "analyses/charts/figures.h"
#include "analyses/categorical/contingency.h"
#include "analyses/categorical/fisher_rxc.h"
#include "analyses/categorical/rxc.h"
#include "analyses/categorical/texts.h"
#include "analyses/common/action_kit.h"
#include "analyses/common/inputs.h"
#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora {

namespace {

using namespace categorical;

constexpr const char* kTotal = "合计";
constexpr const char* kZeroProduct = "被除数为0";

// The rule every layout's note ends with.
constexpr const char* kSmallExpectedRule =
    "行乘列卡方检验时，要求不能有20%以上的单元格理论频数小于5，或者不能有任意一个单元格理论频数小于1，否则容易出现偏差。";

// What follows k1 and k5 in the note, worded as each layout has always had it.
struct SmallExpectedWords {
    const char* below1;
    const char* below5;
};

SmallExpectedWords small_expected_words(RxcLayout layout) {
    switch (layout) {
        case RxcLayout::Table: return {"个理论频数T＜1<br> ", "个理论频数T＜5<br> "};
        case RxcLayout::Events: return {"个理论频数小于1<br>", "个理论频数小于5<br>"};
        case RxcLayout::Rates: break;
    }
    return {"个理论频数小于1<br> ", "个理论频数小于5<br> "};
}

std::string small_expected_note(const IndependenceTest& test, RxcLayout layout) {
    const SmallExpectedWords words = small_expected_words(layout);
    std::string note;
    if (test.below1 > 0) note += std::to_string(test.below1) + words.below1;
    if (test.below5 > 0) note += std::to_string(test.below5) + words.below5;
    return note + kSmallExpectedRule;
}

report::Table overall_table(const IndependenceTest& test, RxcLayout layout, const Decimals& dec) {
    report::Table table;
    table.title("卡方检验")
        .row("自由度", std::to_string(test.df))
        .row("卡方值", RoundFloatStr(dec.test_dec, test.chi2))
        .row("P(双侧)", RoundFloatStr(dec.p_dec, test.p))
        .significance(test.p);
    if (test.below1 > 0 || test.below5 > 0) table.note(small_expected_note(test, layout));
    table.row("列联系数", report::fixed(dec.p_dec, test.contingency, kNotComputable))
        .row("Cramer's V", report::fixed(dec.p_dec, test.cramer_v, kNotComputable))
        .row("Pearson R", report::fixed(dec.test_dec, test.pearson_r, kNotComputable))
        .row("线性关联", report::fixed(dec.p_dec, test.linear, kNotComputable))
        .row("线性关联P", report::fixed(dec.p_dec, test.linear_p, kNotComputable));
    return table;
}

// The totals a previous calculation appended.
void drop_previous_totals(GridModel& grid) {
    if (grid.columnCount() > 1 && grid.cell(0, grid.columnCount() - 1) == kTotal)
        grid.resize(grid.rowCount(), grid.columnCount() - 1);
    if (grid.rowCount() > 1 && grid.cell(grid.rowCount() - 1, 0) == kTotal)
        grid.resize(grid.rowCount() - 1, grid.columnCount());
}

long double value(const GridModel& grid, int row, int col) { return count_cell(grid, row, col).value_or(0); }

// Sample sizes in column 1 beside events and non-events: the R×2 table of
// the summary layouts, with the totals row of the columns `totalled`.
CountTable events_table(GridModel& grid, int rows, int events_col, int non_events_col,
                        std::initializer_list<int> totalled) {
    CountTable table(rows, 2);
    for (int i = 1; i <= rows; ++i) {
        table.at(i, 1) = value(grid, i, events_col);
        table.at(i, 2) = value(grid, i, non_events_col);
    }
    grid.resize(rows + 2, grid.columnCount());
    grid.setCell(rows + 1, 0, kTotal);
    for (const int col : totalled) {
        long double sum = 0;
        for (int i = 1; i <= rows; ++i) sum += value(grid, i, col);
        grid.setCell(rows + 1, col, FloatToStr(sum));
    }
    return table;
}

// Layout 2: non-events = n − events.
std::variant<CountTable, std::string> read_events(GridModel& grid, int rows) {
    grid.setCell(0, 3, "未发生数");
    for (int i = 1; i <= rows; ++i)
        if (value(grid, i, 2) > value(grid, i, 1)) return "第" + std::to_string(i) + "行发生数大于样本数";
    for (int i = 1; i <= rows; ++i) grid.setCell(i, 3, FloatToStr(value(grid, i, 1) - value(grid, i, 2)));
    return events_table(grid, rows, 2, 3, {1, 2, 3});
}

// Layout 3: events = rate·n/100 to the nearest whole subject. The product
// comes first: 15% of 30 is exactly 4.5 and rounds up, where 15/100·30 falls
// just short of it.
std::variant<CountTable, std::string> read_rates(GridModel& grid, int rows) {
    grid.setCell(0, 3, "发生数");
    grid.setCell(0, 4, "未发生数");
    for (int i = 1; i <= rows; ++i)
        if (value(grid, i, 2) > 100) return "第" + std::to_string(i) + "行发生率大于100%";
    for (int i = 1; i <= rows; ++i) {
        const long double n = value(grid, i, 1);
        const long double events = RoundFloat(0, value(grid, i, 2) * n / 100);
        grid.setCell(i, 3, FloatToStr(events));
        grid.setCell(i, 4, FloatToStr(n - events));
    }
    return events_table(grid, rows, 3, 4, {1, 3, 4});
}

CountTable read_table(GridModel& grid, int rows, int cols) {
    CountTable table(rows, cols);
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j) table.at(i, j) = value(grid, i, j);
    write_totals(grid, table);
    return table;
}

// The checked radio button. A summary layout checked wins over the first,
// which the page starts with, so that a command line naming only the one it
// wants is read as it means.
RxcLayout layout_of(const Inputs& in) {
    if (in.checked("hclRadioButton2")) return RxcLayout::Events;
    if (in.checked("hclRadioButton3")) return RxcLayout::Rates;
    return RxcLayout::Table;
}

// The table's counts by rows, for its chart of row percentages.
report::Chart percentages(const CountTable& table) {
    std::vector<std::vector<long double>> counts(static_cast<std::size_t>(table.rows()));
    for (int i = 1; i <= table.rows(); ++i)
        for (int j = 1; j <= table.cols(); ++j) counts[i - 1].push_back(table.at(i, j));
    return charts::table_percentages(counts);
}

}  // namespace

Outcome rxc_chi_square(const ActionInput& input) {
    const Inputs in(input, "jshcl");
    const GridModel* source = input.grid(kRxcGrid);
    if (!in.given("hclEdit1") || in.integer("hclEdit1") < 2 || !source) return cleared_silently();

    const RxcLayout layout = layout_of(in);
    GridModel grid = *source;
    drop_previous_totals(grid);
    const int rows = grid.rowCount() - 1;
    // The summary layouts read two columns and write one or two beside them.
    if (layout == RxcLayout::Events) grid.resize(grid.rowCount(), 4);
    if (layout == RxcLayout::Rates) grid.resize(grid.rowCount(), 5);
    const int read_cols = layout == RxcLayout::Table ? grid.columnCount() - 1 : 2;
    if (rows < 2 || read_cols < 2) return cleared_silently();
    fill_unreadable_with_zero(grid, rows, read_cols);
    if (auto refusal = first_count_refusal(grid, rows, read_cols)) return refused_count(*refusal, kRxcGrid, grid);

    std::variant<CountTable, std::string> table = layout == RxcLayout::Table ? read_table(grid, rows, read_cols)
                                                  : layout == RxcLayout::Events ? read_events(grid, rows)
                                                                                : read_rates(grid, rows);
    if (const auto* message = std::get_if<std::string>(&table)) return stopped_with_grid(*message, kRxcGrid, grid);
    const CountTable& counts = std::get<CountTable>(table);
    const auto test = independence_test(counts);
    if (!test) return stopped_with_grid(kZeroProduct, kRxcGrid, grid);

    report::Document doc(input.style);
    report::Table overall = overall_table(*test, layout, input.dec);
    // Offered at once where the note doubts the chi-square, else on request.
    if (test->below5 > 0 || in.checked("hclCheckBox3")) fisher_rxc_block(overall, counts, input.dec);
    if (layout == RxcLayout::Table) {
        doc << overall.closed(1);
        if (in.checked("hclCheckBox1")) doc << pairwise_tables(counts, in.checked("hclCheckBox2"), input.dec);
    } else {
        doc << overall;
    }
    return charts::with_figure(shown_with_grid(doc, input, kRxcGrid, grid), charts::figure_of(percentages(counts)));
}

}  // namespace velmora
