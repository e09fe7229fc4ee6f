// The R×R paired table: Bowker's test of symmetry (Bowker 1948, "A test for
// symmetry in contingency tables") over the pairs of cells mirrored in the
// diagonal, and Cohen's simple Kappa of the two classifications.
#include <cmath>

#include "analyses/categorical/contingency.h"
#include "analyses/categorical/count_table.h"
#include "analyses/categorical/texts.h"
#include "analyses/common/action_kit.h"
#include "analyses/common/inputs.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"
#include "report/html.h"

namespace velmora {

namespace {

using namespace categorical;

struct Bowker {
    long double chi2 = 0;  // rounded to test_dec, as the P is computed from it
    int df = 0;
    long double p = 0;     // rounded to p_dec, as it is worded
};

// Σ (c − b)²/(b + c) over the pairs b = O(i, j), c = O(j, i), i < j; a pair
// with no subject in either cell adds nothing and takes a degree of
// freedom away.
Bowker bowker(const CountTable& t, const Decimals& dec) {
    long double chi2 = 0;
    int empty = 0;
    for (int i = 1; i < t.rows(); ++i)
        for (int j = i + 1; j <= t.rows(); ++j) {
            const long double b = t.at(i, j), c = t.at(j, i);
            if (b + c == 0) {
                ++empty;
                continue;
            }
            chi2 += (c - b) * (c - b) / (b + c);
        }
    Bowker test;
    test.chi2 = RoundFloat(dec.test_dec, chi2);
    test.df = t.rows() * (t.rows() - 1) / 2 - empty;
    test.p = test.df > 0 ? RoundFloat(dec.p_dec, kf2p(test.df, test.chi2)) : NAN;
    return test;
}

// κ = (po − pe)/(1 − pe); nothing when no subject was counted or the
// margins leave no room for agreement beyond chance (pe = 1).
std::optional<long double> kappa(const CountTable& t) {
    const long double n = t.total();
    if (n == 0) return std::nullopt;
    long double agree = 0, chance = 0;
    for (int i = 1; i <= t.rows(); ++i) {
        agree += t.at(i, i);
        chance += t.row_total(i) * t.column_total(i);
    }
    const long double po = agree / n, pe = chance / (n * n);
    if (1 - pe == 0) return std::nullopt;
    return (po - pe) / (1 - pe);
}

// With no pair off the diagonal there is nothing to test.
void bowker_rows(report::Table& table, const Bowker& test, const Decimals& dec) {
    const bool defined = test.df > 0;
    table.title("卡方检验")
        .row("自由度", std::to_string(test.df))
        .row("卡方值", defined ? RoundFloatStr(dec.test_dec, test.chi2) : report::undefined("非对角格均为0"))
        .row("P(双侧)", defined ? RoundFloatStr(dec.p_dec, test.p) : "-")
        .significance(test.p);
}

}  // namespace

Outcome rxr_paired_chi_square(const ActionInput& input) {
    const Inputs in(input, "jsrrpdzl");
    const GridModel* source = input.grid(kRxrGrid);
    if ((in.given("rrEdit1") && in.integer("rrEdit1") < 2) || !source) return cleared_silently();

    GridModel grid = *source;
    if (grid.cell(0, grid.columnCount() - 1) != "合计") grid.resize(grid.rowCount() + 1, grid.columnCount() + 1);
    const int size = grid.rowCount() - 2;
    if (size < 2) return cleared_silently();
    grid.resize(size + 2, size + 2);
    fill_unreadable_with_zero(grid, size, size);
    if (auto refusal = first_count_refusal(grid, size, size)) return refused_count(*refusal, kRxrGrid, grid);
    CountTable table(size, size);
    for (int i = 1; i <= size; ++i)
        for (int j = 1; j <= size; ++j) table.at(i, j) = count_cell(grid, i, j).value_or(0);
    write_totals(grid, table);

    report::Table report_table;
    bowker_rows(report_table, bowker(table, input.dec), input.dec);
    if (const auto k = kappa(table)) report_table.row("Kappa", FloatToStr(RoundFloat(input.dec.test_dec, *k)));
    report::Document doc(input.style);
    doc << report_table;
    return shown_with_grid(doc, input, kRxrGrid, grid);
}

}  // namespace velmora
