// The critical-value tables the window shows: the checked-in data is what the
// generator computes, the telling rows of the printed tables come out
// exactly, and sampled entries agree with quantiles from established
// statistical software (tests/reference/distributions.tsv, R's qchisq, qt,
// qnorm and qf) and with the classical rank-sum tables.
#include "tools/critical_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "tools/tablegen/tables.h"

namespace velmora::test {
namespace {

const CriticalTable& table(std::string_view grid) {
    const CriticalTable* found = critical_table(grid);
    if (!found) throw std::runtime_error("no table " + std::string(grid));
    return *found;
}

// The data cells of the row whose key (column 0) is `key`; for the
// two-sample table the key is n1 and `line` picks its sub-row.
std::vector<std::string> row_of(std::string_view grid, std::string_view key, int line = 1) {
    const CriticalTable& t = table(grid);
    for (int r = t.header_rows; r < t.rows; ++r) {
        if (t.cell(r, 0) != key) continue;
        r += line - 1;
        const int first = grid == "zhzbStringGrid2" ? 2 : 1;
        std::vector<std::string> cells;
        for (int c = first; c < t.columns; ++c) cells.emplace_back(t.cell(r, c));
        return cells;
    }
    return {};
}

// The column whose header (in any header row) is `head`.
std::string entry(std::string_view grid, std::string_view key, std::string_view head) {
    const CriticalTable& t = table(grid);
    for (int c = 1; c < t.columns; ++c)
        if (t.cell(0, c) == head)
            for (int r = t.header_rows; r < t.rows; ++r)
                if (t.cell(r, 0) == key) return std::string(t.cell(r, c));
    return "?";
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::vector<std::string> first_and_last(const std::vector<std::string>& cells, std::size_t first) {
    std::vector<std::string> kept(cells.begin(), cells.begin() + static_cast<long>(first));
    kept.push_back(cells.back());
    return kept;
}

TEST(CriticalTables, CheckedInDataIsWhatTheGeneratorComputes) {
    const auto computed = tablegen::all_tables();
    const auto shown = critical_tables();
    ASSERT_EQ(computed.size(), shown.size());
    for (std::size_t i = 0; i < computed.size(); ++i) {
        const auto& fresh = computed[i];
        const CriticalTable& data = shown[i];
        ASSERT_EQ(data.grid, fresh.grid);
        EXPECT_EQ(data.header_rows, fresh.header_rows) << fresh.grid;
        ASSERT_EQ(data.rows, static_cast<int>(fresh.cells.size())) << fresh.grid;
        for (int r = 0; r < data.rows; ++r) {
            ASSERT_EQ(data.columns, static_cast<int>(fresh.cells[r].size())) << fresh.grid;
            for (int c = 0; c < data.columns; ++c)
                EXPECT_EQ(data.cell(r, c), fresh.cells[r][c]) << fresh.grid << " row " << r << " column " << c
                                                             << ": run velmora-tablegen";
        }
    }
}

TEST(CriticalTables, GridsHaveThePrintedTablesShape) {
    struct Shape { const char* grid; int columns, rows, header_rows; const char* corner; };
    const std::vector<Shape> shapes = {
        {"kfzbStringGrid1", 14, 38, 1, "n'\\p"},     {"tzbStringGrid1", 9, 52, 2, "n＇P(2)"},
        {"fzbStringGrid1", 31, 51, 1, "df小\\df大"}, {"fzbStringGrid2", 31, 51, 1, "df小\\df大"},
        {"zhzbStringGrid1", 5, 48, 2, "n\\单侧"},    {"zhzbStringGrid2", 13, 35, 1, "n1\\n2-n1"},
    };
    for (const Shape& shape : shapes) {
        const CriticalTable& t = table(shape.grid);
        EXPECT_EQ(t.columns, shape.columns) << shape.grid;
        EXPECT_EQ(t.rows, shape.rows) << shape.grid;
        EXPECT_EQ(t.header_rows, shape.header_rows) << shape.grid;
        EXPECT_EQ(t.cell(0, 0), shape.corner) << shape.grid;
    }
    EXPECT_EQ(table("tzbStringGrid1").cell(1, 0), "   P(1)");
    EXPECT_EQ(table("tzbStringGrid1").cell(51, 0), "∝");
    EXPECT_EQ(table("fzbStringGrid1").cell(50, 0), "∞");
    EXPECT_EQ(table("fzbStringGrid1").cell(0, 30), "∞");
}

TEST(CriticalTables, TellingRowsComeOutExactly) {
    struct Row { const char* grid; const char* key; int line; const char* values; };
    const std::vector<Row> rows = {
        {"kfzbStringGrid1", "10", 1, "2.16 2.56 3.25 3.94 4.87 6.74 9.34 12.55 15.99 18.31 20.48 23.21 25.19"},
        {"tzbStringGrid1", "10", 1, "0.7 1.372 1.812 2.228 2.764 3.169 3.581 4.144"},
        {"tzbStringGrid1", "∝", 1, "0.6745 1.2816 1.6449 1.96 2.3263 2.5758 2.807 3.0902"},
        {"zhzbStringGrid1", "10", 1, "10-45 8-47 5-50 3-52"},
        {"zhzbStringGrid2", "3", 1, "6-15 6-18 7-20 8-22 8-25 9-27 10-29 10-32 11-34 11-37 12-39"},
    };
    for (const Row& row : rows) {
        std::vector<std::string> cells = row_of(row.grid, row.key, row.line);
        if (row.grid == std::string_view("kfzbStringGrid1")) {
            for (auto& cell : cells) EXPECT_EQ(cell.back(), ' ') << "a trailing blank after " << cell;
        }
        std::string joined;
        for (const auto& cell : cells) joined += cell + " ";
        EXPECT_EQ(words(joined), words(row.values)) << row.grid << " " << row.key;
    }
    // The F rows as far as the printed description gives them: the first
    // five and the last ("∞") column.
    EXPECT_EQ(first_and_last(row_of("fzbStringGrid1", "1"), 5), words("161 200 216 225 230 254"));
    EXPECT_EQ(first_and_last(row_of("fzbStringGrid2", "10"), 5), words("10 7.56 6.55 5.99 5.64 3.91"));
}

TEST(CriticalTables, CellsWithoutAValueFollowThePrintedConventions) {
    EXPECT_EQ(row_of("kfzbStringGrid1", "1"),
              (std::vector<std::string>{"……", "……", "……", "……", "0.02 ", "0.10 ", "0.45 ", "1.32 ", "2.71 ",
                                        "3.84 ", "5.02 ", "6.63 ", "7.88 "}));
    EXPECT_EQ(entry("kfzbStringGrid1", "2", "0.995"), "0.01 ");
    EXPECT_EQ(row_of("zhzbStringGrid1", "5"), (std::vector<std::string>{"0-15", ".-.", ".-.", ".-."}));
    EXPECT_EQ(row_of("zhzbStringGrid1", "6"), (std::vector<std::string>{"2-19", "0-21", ".-.", ".-."}));
    // n1 = 2 has only the first two levels, each starting where a range exists.
    EXPECT_EQ(row_of("zhzbStringGrid2", "2", 1),
              (std::vector<std::string>{"", "", "", "3-13", "3-15", "3-17", "4-18", "4-20", "4-22", "4-24", "5-25"}));
    EXPECT_EQ(table("zhzbStringGrid2").cell(2, 1), "2");
    EXPECT_EQ(table("zhzbStringGrid2").cell(3, 0), "3");
}

// Quantiles from R (tests/reference/distributions.tsv) printed as the table
// prints: χ² two decimals and a blank, t three decimals (normal four),
// F three significant digits, trailing zeros of t and F dropped.
std::string printed(long double value, int decimals, bool drop_zeros, const char* suffix = "") {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(decimals);
    out << value;
    std::string text = out.str();
    if (drop_zeros && text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text + suffix;
}

struct ReferenceRow {
    std::string routine;
    std::vector<long double> numbers;
};

std::vector<ReferenceRow> reference_rows() {
    std::ifstream in(VELMORA_SOURCE_DIR "/tests/reference/distributions.tsv");
    std::vector<ReferenceRow> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        ReferenceRow row;
        fields >> row.routine;
        for (std::string number; fields >> number;) row.numbers.push_back(std::stold(number));
        rows.push_back(row);
    }
    return rows;
}

bool near(long double a, long double b) { return std::fabs(a - b) < 1e-9L * std::fabs(b); }

std::string number_key(long double v) { return std::to_string(static_cast<long long>(v)); }

TEST(CriticalTables, SampledEntriesAgreeWithEstablishedSoftware) {
    int checked = 0;
    for (const ReferenceRow& row : reference_rows()) {
        const auto& v = row.numbers;
        if (row.routine == "kf2p") {  // df, x = qchisq(1 - p, df), p
            for (const char* head : {"0.50", "0.10", "0.05", "0.01"})
                if (near(v[2], std::stold(head)) && entry("kfzbStringGrid1", number_key(v[0]), head) != "?") {
                    EXPECT_EQ(entry("kfzbStringGrid1", number_key(v[0]), head), printed(v[1], 2, false, " "))
                        << "χ² df " << v[0] << " p " << head;
                    ++checked;
                }
        } else if (row.routine == "invt") {  // df, lower p, qt
            for (const char* head : {"0.1", "0.05", "0.01"})
                if (near(v[1], 1 - std::stold(head) / 2) && entry("tzbStringGrid1", number_key(v[0]), head) != "?") {
                    EXPECT_EQ(entry("tzbStringGrid1", number_key(v[0]), head), printed(v[2], 3, true))
                        << "t df " << v[0] << " P(2) " << head;
                    ++checked;
                }
        } else if (row.routine == "invnorm") {  // lower p, qnorm
            for (const char* head : {"0.05", "0.002"})
                if (near(v[0], 1 - std::stold(head) / 2)) {
                    EXPECT_EQ(entry("tzbStringGrid1", "∝", head), printed(v[1], 4, true)) << "normal " << head;
                    ++checked;
                }
        } else if (row.routine == "invf") {  // df1, df2, lower p, qf
            const char* grid = near(v[2], 0.95L) ? "fzbStringGrid1" : near(v[2], 0.99L) ? "fzbStringGrid2" : nullptr;
            if (!grid) continue;
            const std::string cell = entry(grid, number_key(v[1]), number_key(v[0]));
            if (cell == "?") continue;
            const int digits = static_cast<int>(std::floor(std::log10(v[3]))) + 1;
            EXPECT_EQ(cell, printed(v[3], std::max(0, 3 - digits), true)) << grid << " F(" << v[0] << "," << v[1] << ")";
            ++checked;
        }
    }
    EXPECT_GE(checked, 100);
}

// Ranges from the classical tables: Wilcoxon's signed-rank T and the
// Mann-Whitney-Wilcoxon rank sum W, each lower bound with the largest lower
// tail not above the level.
TEST(CriticalTables, RankSumRangesAgreeWithTheClassicalTables) {
    EXPECT_EQ(entry("zhzbStringGrid1", "15", "0.025"), "25-95");
    EXPECT_EQ(entry("zhzbStringGrid1", "20", "0.025"), "52-158");
    EXPECT_EQ(entry("zhzbStringGrid1", "25", "0.005"), "68-257");
    EXPECT_EQ(entry("zhzbStringGrid1", "30", "0.025"), "137-328");
    EXPECT_EQ(row_of("zhzbStringGrid2", "4", 1)[0], "11-25");
    EXPECT_EQ(row_of("zhzbStringGrid2", "5", 2)[0], "17-38");
    EXPECT_EQ(row_of("zhzbStringGrid2", "10", 2)[0], "78-132");
    EXPECT_EQ(row_of("zhzbStringGrid2", "8", 4)[0], "43-93");
    // The smallest cases by hand: P(T+ = 0) = 1/32 for five pairs; P(W = 3) =
    // 1/15 and 1/21 for two ranks among six and seven.
    EXPECT_EQ(tablegen::signed_rank_lower(5, 50), 0);
    EXPECT_EQ(tablegen::signed_rank_lower(5, 25), std::nullopt);
    EXPECT_EQ(tablegen::rank_sum_lower(2, 4, 50), std::nullopt);
    EXPECT_EQ(tablegen::rank_sum_lower(2, 5, 50), 3);
}

}  // namespace
}  // namespace velmora::test
