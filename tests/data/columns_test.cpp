/*
 * Checks how the checked columns of a grid become numeric columns, text columns and per-column
 * summaries. Helpers lay column lists into a grid, with names in row 1 and data from row 2, and
 * build a chooser that checks exactly the given columns. PerColumn mode reads each column's own
 * cells; CompleteRows keeps only rows that are usable in every selected column. A last test
 * compares every value read with TryStrToFloat.
 */
#include "data/columns.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "data/chooser.h"
#include "numeric/rounding.h"

namespace velmora {
namespace {

// A raw-data grid from columns of data texts (row 2 down) and names (row 1).
GridModel gridOf(const std::vector<std::vector<std::string>>& columns,
                 const std::vector<std::string>& names = {}) {
    // The grid is 12 rows by 8 columns; names go to row 1, and data item r of a column goes to row
    // r+2.
    GridModel grid(12, 8);
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t r = 0; r < columns[c].size(); ++r)
            grid.setCell(static_cast<int>(r) + 2, static_cast<int>(c) + 1, columns[c][r]);
    for (std::size_t c = 0; c < names.size(); ++c) grid.setCell(1, static_cast<int>(c) + 1, names[c]);
    return grid;
}

ColumnChooser checking(std::vector<int> columns) {
    ColumnChooser chooser;
    // Clearing first drops the default checked columns, so exactly the listed ones are checked; an
    // empty list checks none.
    chooser.entries.clear();
    for (int c : columns) setColumnChecked(chooser, c, true);
    return chooser;
}

TEST(SelectedColumns, PerColumnSkipsMarkersAndTextsAndDropsShortColumns) {
    const GridModel grid = gridOf({{"1", "*", "3", "abc", "5"}, {"7"}, {"", " 2 ", "", "4"}});
    // C1 keeps 1, 3 and 5, while '*' and 'abc' are skipped but still counted in nonempty (5). C2
    // has one value and is dropped. C3 trims ' 2 ' and skips empty cells, giving 2 and 4 with
    // nonempty 2.
    const NumericColumns table = selected_columns(grid, checking({1, 2, 3}), ReadMode::PerColumn);
    ASSERT_EQ(table.columns.size(), 2u);
    EXPECT_EQ(table.columns[0].column, 1);
    EXPECT_EQ(table.columns[0].values, (std::vector<double>{1, 3, 5}));
    EXPECT_EQ(table.columns[0].nonempty, 5);
    EXPECT_EQ(table.columns[1].column, 3) << "the one-value C2 is dropped";
    EXPECT_EQ(table.columns[1].values, (std::vector<double>{2, 4}));
    EXPECT_EQ(table.columns[1].nonempty, 2);
    EXPECT_EQ(table.n, 3);
}

TEST(SelectedColumns, ValuesBeyondTheDoubleRangeAreNoNumbers) {
    const GridModel grid = gridOf({{"1", "1e999", "-1e400", "2", "1e308"}});
    // 1e999 and -1e400 overflow a double, so they count in nonempty but give no value; 1e308 still
    // fits.
    const NumericColumns table = selected_columns(grid, checking({1}), ReadMode::PerColumn);
    ASSERT_EQ(table.columns.size(), 1u);
    EXPECT_EQ(table.columns[0].values, (std::vector<double>{1, 2, 1e308}));
    EXPECT_EQ(table.columns[0].nonempty, 5);
}

TEST(SelectedColumns, CompleteRowsKeepOnlyRowsNumericInEveryColumn) {
    const GridModel grid = gridOf({{"1", "2", "*", "4", "9"}, {"5", "6", "7", "8"}});
    // The default chooser checks C1 and C2. The row holding '*' and the row where only C1 has a
    // value (9) are dropped, leaving 1,2,4 and 5,6,8; nonempty still counts every filled cell, 5
    // and 4.
    const NumericColumns table = selected_columns(grid, ColumnChooser{}, ReadMode::CompleteRows);
    ASSERT_EQ(table.columns.size(), 2u);
    EXPECT_EQ(table.n, 3);
    EXPECT_EQ(table.columns[0].values, (std::vector<double>{1, 2, 4}));
    EXPECT_EQ(table.columns[1].values, (std::vector<double>{5, 6, 8}));
    EXPECT_EQ(table.columns[0].nonempty, 5);
    EXPECT_EQ(table.columns[1].nonempty, 4);
}

TEST(SelectedColumns, ExcludedColumnsAreNeitherCountedNorRead) {
    const GridModel grid = gridOf({{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}});
    const ColumnChooser chooser = checking({1, 2, 3, 4});
    for (ReadMode mode : {ReadMode::PerColumn, ReadMode::CompleteRows}) {
        // With 1 and 3 as the last two arguments, only columns 2 and 4 are read, in either mode;
        // passing 4 and 0 below leaves three of the four.
        const NumericColumns table = selected_columns(grid, chooser, mode, 1, 3);
        ASSERT_EQ(table.columns.size(), 2u);
        EXPECT_EQ(table.columns[0].column, 2);
        EXPECT_EQ(table.columns[1].column, 4);
        EXPECT_EQ(table.columns[1].values, (std::vector<double>{7, 8}));
        EXPECT_EQ(table.n, 2);
    }
    EXPECT_EQ(selected_column_texts(grid, chooser, ReadMode::PerColumn, 4, 0).columns.size(), 3u);
}

TEST(SelectedColumns, CompleteRowsWithAnEmptyColumnGiveNoRows) {
    const GridModel grid = gridOf({{"1", "2"}, {}});
    // C2 is checked by default but empty, so no row is complete: both columns stay listed with n
    // at 0, and an empty chooser also gives n of 0.
    const NumericColumns table = selected_columns(grid, ColumnChooser{}, ReadMode::CompleteRows);
    EXPECT_EQ(table.columns.size(), 2u);
    EXPECT_EQ(table.n, 0);
    EXPECT_EQ(selected_columns(grid, checking({}), ReadMode::CompleteRows).n, 0);
}

TEST(SelectedColumnTexts, TrimmedTextsCountIncludingMarkers) {
    const GridModel grid = gridOf({{" a ", "*", "", "男"}, {"x"}, {"1", "  ", "2"}});
    // Texts are trimmed, and '*' counts as a text. Empty and blank cells are skipped but counted
    // in nonempty, so C3's '1', '  ', '2' gives two values with nonempty 3.
    const TextColumns per_column = selected_column_texts(grid, checking({1, 2, 3}), ReadMode::PerColumn);
    ASSERT_EQ(per_column.columns.size(), 3u) << "one text is enough to keep a column";
    EXPECT_EQ(per_column.columns[0].values, (std::vector<std::string>{"a", "*", "男"}));
    EXPECT_EQ(per_column.columns[2].values, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(per_column.columns[2].nonempty, 3);
    EXPECT_EQ(per_column.n, 3);

    // Across C1 and C3, only row 2 ('a', '1') is complete: row 3 has only blanks in C3, and rows 4
    // and 5 each lack one side.
    const TextColumns rows = selected_column_texts(grid, checking({1, 3}), ReadMode::CompleteRows);
    EXPECT_EQ(rows.n, 1);
    EXPECT_EQ(rows.columns[0].values, (std::vector<std::string>{"a"}));
    EXPECT_EQ(rows.columns[1].values, (std::vector<std::string>{"1"}));
}

TEST(ColumnSummaries, SummarisesEachColumnWithItsName) {
    // C1 holds 2,4,4,4,5,5,7,9. Its sum is 40 and its mean 5; the squared deviations
    // 9+1+1+1+0+0+4+16 make 32, and the variance is 32/7, with n-1 = 7 as the divisor.
    const GridModel grid = gridOf({{"2", "4", "4", "4", "5", "5", "7", "9"}, {"3"}, {"-1", "1"}},
                                  {"", "", "体重"});
    NumericColumns table = selected_columns(grid, checking({1, 3}), ReadMode::PerColumn);
    // A one-value column, which PerColumn would drop, is added by hand so that its variance, sd
    // and sum of squares can be checked to be 0.
    table.columns.push_back({2, 1, {3.0}});
    const ColumnSummaries summary = column_summaries(grid, table);
    ASSERT_EQ(summary.columns.size(), 3u);

    const ColumnSummary& c1 = summary.columns[0];
    EXPECT_EQ(c1.name, "C1");
    EXPECT_EQ(c1.n, 8);
    EXPECT_DOUBLE_EQ(static_cast<double>(c1.sum), 40);
    EXPECT_DOUBLE_EQ(static_cast<double>(c1.mean), 5);
    EXPECT_DOUBLE_EQ(static_cast<double>(c1.ss), 32);
    EXPECT_DOUBLE_EQ(static_cast<double>(c1.variance), 32.0 / 7);
    EXPECT_DOUBLE_EQ(static_cast<double>(c1.sd), std::sqrt(32.0 / 7));
    EXPECT_DOUBLE_EQ(static_cast<double>(c1.min), 2);
    EXPECT_DOUBLE_EQ(static_cast<double>(c1.max), 9);

    EXPECT_EQ(summary.columns[1].name, "体重");
    EXPECT_DOUBLE_EQ(static_cast<double>(summary.columns[1].min), -1);

    const ColumnSummary& one = summary.columns[2];
    EXPECT_EQ(one.name, "C2");
    EXPECT_EQ(one.sd, 0);
    EXPECT_EQ(one.variance, 0);
    EXPECT_EQ(one.ss, 0);

    EXPECT_EQ(summary.total_n, 11);
    EXPECT_DOUBLE_EQ(static_cast<double>(summary.grand_sum), 43);
}

TEST(ColumnSummaries, EmptyColumnGivesZerosNotNan) {
    const GridModel grid = gridOf({{"1"}, {}});
    // The empty C2 leaves no complete row, so both columns have n of 0, and their mean and sd must
    // come out 0 rather than NaN.
    const ColumnSummaries summary = column_summaries(grid, selected_columns(grid, ColumnChooser{}, ReadMode::CompleteRows));
    ASSERT_EQ(summary.columns.size(), 2u);
    for (const ColumnSummary& s : summary.columns) {
        EXPECT_EQ(s.n, 0);
        EXPECT_EQ(s.mean, 0);
        EXPECT_EQ(s.sd, 0);
    }
}

TEST(Checkcheck, WarnsOnlyWhenMoreColumnsStartWithANumberThanAreChecked) {
    const GridModel grid = gridOf({{"1"}, {"2"}, {"3"}, {"abc"}, {"", "5"}});
    // C1 to C3 start with a number, C4 with text and C5 with an empty cell, so three columns
    // count. The two columns checked by default are fewer and give the notice; any three checked
    // columns do not.
    EXPECT_EQ(unselected_data_notice(grid, ColumnChooser{}),
              std::optional<std::string>("提示：表中数据列多于选择列，将对选择列进行分析。"));
    EXPECT_EQ(unselected_data_notice(grid, checking({1, 2, 3})), std::nullopt);
    EXPECT_EQ(unselected_data_notice(grid, checking({1, 2, 6})), std::nullopt) << "it counts, it does not match";
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Reading a column must give exactly the value of the program's strict
// conversion, however the digits are written.
TEST(SelectedColumns, ValuesEqualTheStrictConversion) {
    std::vector<std::string> texts = {
        "0.1", "-0", "0.3", "2.675", "-123.45", "9999999999999999999", "1234567890.123456789",
        "00012.50", "-9007199254740993", "123456789012345678901", "1e3", " 5 ", "+5", ".5", "5.",
        "0.000000000000000001", "18446744073709551615", "1.7976931348623157", "4.35", "-0.0000001"};
    unsigned state = 7;
    for (int i = 0; i < 3000; ++i) {
        // A fixed-seed generator wrapping modulo 2^32 gives the same 3000 texts on every run. The
        // first step takes state 7 to 3429651764. The digits are 3429651764 and 26794154 joined,
        // the point goes at 3429651764 % 19 = 11, and there is no sign because the state is even:
        // 34296517642.6794154.
        state = state * 1103515245u + 12345u;
        std::string digits = std::to_string(state) + std::to_string(state >> 7);
        const std::size_t point = state % (digits.size() + 1);
        if (point > 0 && point < digits.size()) digits.insert(point, ".");
        texts.push_back((state & 1 ? "-" : "") + digits);
    }
    GridModel grid(int(texts.size()) + 2, 2);
    for (std::size_t r = 0; r < texts.size(); ++r) grid.setCell(int(r) + 2, 1, texts[r]);
    ColumnChooser only_c1;
    only_c1.entries = {{1, true}};
    const NumericColumns table = selected_columns(grid, only_c1, ReadMode::PerColumn);
    ASSERT_EQ(table.columns.size(), 1u);
    ASSERT_EQ(table.columns[0].values.size(), texts.size());
    for (std::size_t r = 0; r < texts.size(); ++r) {
        const auto expected = TryStrToFloat(texts[r]);
        ASSERT_TRUE(expected) << texts[r];
        const double value = table.columns[0].values[r];
        EXPECT_EQ(value, static_cast<double>(*expected)) << texts[r];
        // Signs are compared separately, because -0 == 0 would let a lost sign of zero pass.
        EXPECT_EQ(std::signbit(value), std::signbit(*expected)) << texts[r];
    }
}

}  // namespace
}  // namespace velmora
