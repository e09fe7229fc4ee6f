// Simple and weighted Kappa. Expected values: R 4.2 (irr, psych; the
// weighted variances checked against Fleiss, Cohen & Everitt) in
// tests/reference/correlation-regression-agreement.jsonl, printed
// rounded half away from zero.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "report/html.h"

namespace velmora::test {
namespace {

// The examples' tables as their buttons load them.
std::vector<Column> efficacy() { return named_columns(kappa_example("简单Kappa")); }
// Both example tables are loaded through the caption of the kind that owns them, as the buttons
// load them.
std::vector<Column> smear() { return named_columns(kappa_example("加权Kappa(线性)")); }
// A 3×3 table whose diagonal holds the smallest counts, so every kind comes out negative.
const std::vector<Column> disagreeing{{"C1", "2", "10", "9"}, {"C2", "9", "3", "8"}, {"C3", "8", "7", "1"}};

// The simple Kappa report has ten lines, because its test section adds the standard error under
// the null hypothesis before z.
Lines simple_lines(const std::string& kappa, const std::string& se, const std::string& ci,
                   const std::string& se0, const std::string& z, const std::string& p,
                   const std::string& at05, const std::string& at01) {
    return {"\t简单Kappa系数", "Kappa值\t" + kappa, "标准误\t" + se,  "95% CI\t" + ci,
            "\t近似Z检验",     "标准误(假定原假设)\t" + se0, "z\t" + z, "P(双侧)\t" + p,
            "α=0.05\t" + at05, "α=0.01\t" + at01};
}

// The weighted reports have only four lines and no test section; the title carries the weighting.
Lines weighted_lines(const std::string& title, const std::string& kappa, const std::string& se,
                     const std::string& ci) {
    return {"\t" + title, "Kappa值\t" + kappa, "标准误\t" + se, "95% CI\t" + ci};
}

TEST(SimpleKappa, EfficacyExampleDocument) {
    AgreementPage page(1, efficacy());
    // The note follows the table inside the document, and example_note_used records that it was
    // taken.
    page.note = "<p>例</p>";
    const Outcome out = page.run();
    EXPECT_TRUE(out.messages.empty());
    EXPECT_TRUE(out.cleared_first);
    ASSERT_EQ(out.view, Outcome::View::Show);
    EXPECT_TRUE(out.example_note_used);
    EXPECT_EQ(table_lines(out), simple_lines("0.7514", "0.0243", "0.7038~0.7990", "0.0308", "24.4296",
                                             "0.0000", "P<0.05", "P<0.01"));
    // The document opens with the HTML head of the default style and table_open_99, then the title
    // row spanning both columns.
    EXPECT_TRUE(out.document.starts_with(report::htmlhead(report::Style{}) + report::table_open_99 +
                                         "<tr><td colspan=\"2\">简单Kappa系数</td></tr>"));
    EXPECT_TRUE(out.document.ends_with(
        "<tr><td>α=0.01</td><td>P&lt;0.01</td></tr></tr></table><br><br><p>例</p><br></table></body></html>"));
}

// One kind run on one table, together with the report lines expected from it.
struct KappaCase {
    const char* what;
    std::vector<Column> columns;
    const char* kind;
    Lines expected;
};

// Reference tables for every kind: the two examples, the disagreeing table, a 5×5 table with zero
// counts off the diagonal, and a 4×4 table of counts in the thousands.
TEST(Kappa, EveryKindAgainstReferenceValues) {
    const std::vector<KappaCase> cases = {
        {"smear, linear", smear(), "加权Kappa(线性)",
         weighted_lines("加权Kappa系数(线性)", "0.6869", "0.1081", "0.4750~0.8988")},
        {"smear, quadratic", smear(), "加权Kappa(二次)",
         weighted_lines("加权Kappa系数(二次)", "0.7413", "0.1117", "0.5224~0.9602")},
        {"disagreeing, simple", disagreeing, "简单Kappa",
         simple_lines("-0.3446", "0.0611", "-0.4643~-0.2249", "0.0936", "-3.6822", "0.0002", "P<0.05",
                      "P<0.01")},
        {"disagreeing, linear", disagreeing, "加权Kappa(线性)",
         weighted_lines("加权Kappa系数(线性)", "-0.3629", "0.0688", "-0.4977~-0.2281")},
        {"disagreeing, quadratic", disagreeing, "加权Kappa(二次)",
         weighted_lines("加权Kappa系数(二次)", "-0.3817", "0.0990", "-0.5757~-0.1876")},
        {"empty cells off the diagonal, quadratic",
         {{"C1", "10", "2", "0", "3", "0"}, {"C2", "0", "7", "1", "0", "5"}, {"C3", "0", "1", "6", "4", "0"},
          {"C4", "0", "1", "1", "10", "0"}, {"C5", "0", "1", "0", "0", "11"}},
         "加权Kappa(二次)", weighted_lines("加权Kappa系数(二次)", "0.6516", "0.0927", "0.4698~0.8333")},
        {"large counts, simple",
         {{"C1", "5819", "1405", "1294", "1426"}, {"C2", "1424", "5775", "1348", "1419"},
          {"C3", "1360", "1295", "5904", "1412"}, {"C4", "1370", "1376", "1338", "5906"}},
         "简单Kappa",
         simple_lines("0.4493", "0.0033", "0.4429~0.4558", "0.0029", "155.4014", "0.0000", "P<0.05",
                      "P<0.01")},
    };
    for (const auto& c : cases) {
        // kind returns the page itself, so a temporary can be set up and run in one expression.
        const Outcome out = AgreementPage(1, c.columns).kind(c.kind).run();
        EXPECT_EQ(table_lines(out), c.expected) << c.what;
    }
}

TEST(SimpleKappa, SixDecimals) {
    AgreementPage page(1, {{"类1", "24", "7", "6", "8"}, {"类2", "8", "41", "2", "5"},
                           {"类3", "6", "6", "26", "5"}, {"类4", "2", "4", "4", "35"}});
    // With dec set to {6, 6, 2}, every coefficient, error, bound, z and P prints six decimals
    // while the conclusions keep their wording.
    page.dec = {6, 6, 2};
    EXPECT_EQ(table_lines(page.run()), simple_lines("0.553275", "0.045954", "0.463207~0.643344", "0.042102",
                                                    "13.141411", "0.000000", "P<0.05", "P<0.01"));
}

// The 2×2 table 20 16 / 16 31 has P = 0.050004: it prints 0.0500 and, the
// conclusion following the printed P, is worded "P=0.05".
TEST(SimpleKappa, ConclusionFollowsThePrintedP) {
    // Columns A and B make the 2×2 table. Entries 7 to 9 of the ten lines are P and the two
    // conclusions.
    const Lines lines = table_lines(AgreementPage(1, {{"A", "20", "16"}, {"B", "16", "31"}}).run());
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ((Lines{lines.begin() + 7, lines.end()}), (Lines{"P(双侧)\t0.0500", "α=0.05\tP=0.05", "α=0.01\tP>0.01"}));
}

TEST(Kappa, TransposingTheTableChangesNothing) {
    const std::vector<Column> table = efficacy();  // the labels, then the columns of counts
    std::vector<Column> transposed = table;
    // i and j run from 1 to 3, so the label column and each column's name stay put while the 3×3
    // counts are mirrored. Every kind must then give the same report.
    for (std::size_t i = 1; i <= 3; ++i)
        for (std::size_t j = 1; j <= 3; ++j) transposed[i][j] = table[j][i];
    for (const char* kind : {"简单Kappa", "加权Kappa(线性)", "加权Kappa(二次)"})
        EXPECT_EQ(table_lines(AgreementPage(1, transposed).kind(kind).run()),
                  table_lines(AgreementPage(1, table).kind(kind).run()))
            << kind;
}

// The window hands over the index of the kind the list shows; an index
// beyond the list is the first kind, the one the page starts with.
TEST(Kappa, KindByIndex) {
    const struct {
        const char* index;
        const char* title;
    } cases[] = {{"0", "\t简单Kappa系数"},      {"1", "\t加权Kappa系数(线性)"}, {"2", "\t加权Kappa系数(二次)"},
                 {"3", "\tFleiss Kappa系数"}, {"9", "\t简单Kappa系数"}};
    for (const auto& c : cases) {
        AgreementPage page(1, smear());
        // Writing the index straight into texts bypasses index_of, so an index beyond the list
        // such as "9" can be given; "3" is Fleiss Kappa.
        page.texts["yzxComboBox1"] = c.index;
        EXPECT_EQ(table_lines(page.run()).front(), c.title) << c.index;
    }
}

TEST(Kappa, NonSquareSelectionIsRefusedAfterClearing) {
    for (const char* kind : {"简单Kappa", "加权Kappa(线性)", "加权Kappa(二次)"}) {
        // Two columns of three cells give three rows against two columns.
        const Outcome out = AgreementPage(1, {{"a", "1", "2", "3"}, {"b", "4", "5", "6"}}).kind(kind).run();
        EXPECT_EQ(out.messages, Lines{"行数不等于列数，请使用R×R列联表数据。"}) << kind;
        EXPECT_TRUE(out.cleared_first);
        EXPECT_EQ(out.view, Outcome::View::Clear);
    }
}

// A cross-table holds counts: a negative one, or one beyond what the
// margins keep exact, is refused as the count tables refuse it.
TEST(Kappa, ValueThatCannotBeACountIsRefused) {
    // Each table is tried with every cross-table kind: a negative whole count, a negative
    // fraction, and 2e15.
    const struct {
        std::vector<Column> columns;
        const char* message;
    } cases[] = {
        {{{"a", "5", "-3"}, {"b", "2", "6"}}, "频数不能为负数"},
        {{{"a", "5", "3"}, {"b", "2", "-0.5"}}, "频数不能为负数"},
        {{{"a", "5", "3"}, {"b", "2e15", "6"}}, "数值过大"},
    };
    for (const auto& c : cases)
        for (const char* kind : {"简单Kappa", "加权Kappa(线性)", "加权Kappa(二次)"}) {
            const Outcome out = AgreementPage(1, c.columns).kind(kind).run();
            EXPECT_EQ(out.messages, Lines{c.message}) << kind << " " << c.message;
            EXPECT_TRUE(out.cleared_first);
            EXPECT_EQ(out.view, Outcome::View::Clear) << kind;
        }
}

// No column with two numbers ends silently; nothing ticked at all is asked
// for, as on every raw-data page.
TEST(Kappa, NothingToReadEndsOnTheClearedView) {
    struct Case {
        std::vector<Column> columns;
        std::vector<std::string> messages;
    };
    // The first case has no column holding two numbers and ends without a message. The second
    // ticks no column at all and is asked to pick one.
    const std::vector<Case> cases = {
        {{{"a", "1"}, {"b", "x", "2"}}, {}},
        {{}, {"请选择计算列"}},
    };
    for (const Case& c : cases) {
        const Outcome out = AgreementPage(1, c.columns).run();
        EXPECT_EQ(out.messages, c.messages);
        EXPECT_TRUE(out.cleared_first);
        EXPECT_EQ(out.view, Outcome::View::Clear);
    }
}

// An undefined case: the table, the kind it runs as, and the text expected in every value cell.
struct UndefinedCase {
    const char* what;
    std::vector<Column> columns;
    const char* kind;
    std::string cell;  // every value cell
};

// Undefined coefficients print "-" with the reason; the report keeps its rows.
TEST(Kappa, UndefinedCoefficientsPrintTheirReason) {
    // {5, 0} against {0, 0} uses only the first category, which makes expected agreement 1 for
    // simple Kappa and expected disagreement 0 for the weighted kinds. All zeros leave a total of
    // 0, and one blank cell leaves the columns unequal.
    const std::vector<UndefinedCase> cases = {
        {"one category used, simple", {{"a", "5", "0"}, {"b", "0", "0"}}, "简单Kappa", "-（期望一致率为1）"},
        {"one category used, linear", {{"a", "5", "0"}, {"b", "0", "0"}}, "加权Kappa(线性)", "-（期望不一致度为0）"},
        {"all counts zero", {{"a", "0", "0"}, {"b", "0", "0"}}, "加权Kappa(二次)", "-（合计为0）"},
        {"a column one short", {{"a", "1", "2", "3"}, {"b", "4", "", "6"}, {"c", "1", "1", "1"}}, "简单Kappa",
         "-（各列数据个数不等）"},
    };
    for (const auto& c : cases) {
        const Outcome out = AgreementPage(1, c.columns).kind(c.kind).run();
        ASSERT_EQ(out.view, Outcome::View::Show) << c.what;
        for (const std::string& line : table_lines(out)) {
            // Section titles start with a tab and carry no value. Everything after the first tab
            // is the value: "-" for the two conclusions and the reason for every other row.
            if (line.starts_with("\t")) continue;
            const std::string value = line.substr(line.find('\t') + 1);
            EXPECT_EQ(value, line.starts_with("α=") ? "-" : c.cell) << c.what << ": " << line;
        }
    }
}

}  // namespace
}  // namespace velmora::test
