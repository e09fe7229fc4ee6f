// The critical-value tables of the multiple comparisons: the rows the
// printed tables tell, and the lookup of the nearest tabulated degrees of
// freedom. The cells recomputed by integration are tested beside the
// generator (tests/tools/comparison_tables_test.cpp).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "analyses/means/critical_tables.h"

namespace velmora::means {
namespace {

// Scans the data rows from 1, past the header row 0, for the row whose first cell is the df text.
// When no row matches it throws out_of_range with that text, so a missing row fails the test.
std::vector<std::string> row_of(const CriticalTable& table, const std::string& df) {
    for (int r = 1; r <= last_data_row(table); ++r) {
        if (table.cell(r, 0) != df) continue;
        std::vector<std::string> cells;
        for (int c = 0; c < table.columns; ++c) cells.emplace_back(table.cell(r, c));
        return cells;
    }
    throw std::out_of_range(df);
}

TEST(CriticalTables, TellingRowsOfTheStudentizedRange) {
    // Each row holds its df followed by nine critical values.
    const std::vector<std::vector<std::string>> told{
        {"5", "3.64", "4.6", "5.22", "5.67", "6.03", "6.33", "6.58", "6.8", "6.99"},
        {"10", "3.15", "3.88", "4.33", "4.65", "4.91", "5.12", "5.3", "5.46", "5.6"},
        {"20", "2.95", "3.58", "3.96", "4.23", "4.45", "4.62", "4.77", "4.9", "5.01"},
        {"200", "2.77", "3.31", "3.63", "3.86", "4.03", "4.17", "4.29", "4.39", "4.47"}};
    for (const auto& row : told) EXPECT_EQ(row_of(studentized_range_critical_values(), row[0]), row);
}

// The printed Dunnett rows are exact for one and two treatment groups; from
// three on they are an older, conservative table and the exact values are
// smaller.
TEST(CriticalTables, DunnettRowsExactWhereThePrintedTableIs) {
    const std::vector<std::vector<std::string>> told{{"5", "2.57", "3.03"}, {"10", "2.23", "2.57"},
                                                     {"20", "2.09", "2.38"}, {"60", "2", "2.27"},
                                                     {"200", "1.96", "2.21"}};
    for (const auto& row : told) {
        const auto& held = row_of(dunnett_critical_values(), row[0]);
        // The first three cells are the df and the values for one and two treatment groups.
        EXPECT_EQ((std::vector<std::string>{held.begin(), held.begin() + 3}), row);
    }
    // From three treatments on, the row holds the printed values: 2.76 for three treatments at df
    // 10 and 3.97 for nine at df 5.
    EXPECT_EQ(row_of(dunnett_critical_values(), "10")[3], "2.76");
    EXPECT_EQ(row_of(dunnett_critical_values(), "5")[9], "3.97");
}

TEST(CriticalTables, GridShapes) {
    // Row 0 is the header, and the last row holds text rather than numbers, as the cells at rows
    // 23 and 17 show.
    EXPECT_EQ(dunnett_critical_values().rows, 24);
    EXPECT_EQ(studentized_range_critical_values().rows, 18);
    EXPECT_EQ(dunnett_critical_values().cell(0, 0), "Dunnett");
    EXPECT_EQ(studentized_range_critical_values().cell(0, 0), "SNK-q df/a");
    EXPECT_EQ(dunnett_critical_values().cell(23, 1), "上一行为无穷大");
    EXPECT_EQ(studentized_range_critical_values().cell(17, 1), "上一行为无穷大");
}

TEST(CriticalTables, NearestTabulatedDf) {
    struct Case {
        const CriticalTable& table;
        int df_e;
        const char* row_df;
    };
    // Ties go to the smaller df. 22 is 2 from both 20 and 24 and reads 20, 27 reads 24, and 90,
    // midway between 60 and 120, reads 60. 91 reads 120, while 250 and 100000 read 200.
    const Case cases[] = {
        {dunnett_critical_values(), 5, "5"},    {dunnett_critical_values(), 20, "20"},  {dunnett_critical_values(), 22, "20"},  {dunnett_critical_values(), 23, "24"},
        {dunnett_critical_values(), 25, "24"},  {dunnett_critical_values(), 27, "24"},  {dunnett_critical_values(), 28, "30"},  {dunnett_critical_values(), 199, "200"},
        {dunnett_critical_values(), 200, "200"}, {dunnett_critical_values(), 250, "200"}, {studentized_range_critical_values(), 11, "10"}, {studentized_range_critical_values(), 13, "12"},
        {studentized_range_critical_values(), 90, "60"},  {studentized_range_critical_values(), 91, "120"}, {studentized_range_critical_values(), 100000, "200"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.table.cell(table_row(c.table, c.df_e), 0), c.row_df) << c.df_e;
}

TEST(CriticalTables, VerdictAtTheCriticalValueIsNotSignificant) {
    // df 10, two treatments: 2.57.
    EXPECT_EQ(table_verdict(dunnett_critical_values(), 10, 2, 2.57L), "P>0.05");
    EXPECT_EQ(table_verdict(dunnett_critical_values(), 10, 2, -2.57L), "P>0.05");
    EXPECT_EQ(table_verdict(dunnett_critical_values(), 10, 2, 2.5701L), "P<0.05");
    // Df 11 reads the row for 10, whose first value is 3.15.
    EXPECT_EQ(table_verdict(studentized_range_critical_values(), 11, 1, 3.15L), "P>0.05");
    EXPECT_EQ(table_verdict(studentized_range_critical_values(), 11, 1, 3.1501L), "P<0.05");
}

}  // namespace
}  // namespace velmora::means
