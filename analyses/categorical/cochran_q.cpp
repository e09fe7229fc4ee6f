// Cochran's Q (Cochran 1950, "The comparison of percentages in matched
// samples"): with T(j) the ones of condition j, L(i) those of subject i and
// G their total, Q = (k − 1)(k·ΣT² − G²)/(k·G − ΣL²) on k − 1 degrees of
// freedom. Only subjects measured under every condition count.
#include "analyses/categorical/cochran_q.h"

#include <cmath>

#include "analyses/common/action_kit.h"
#include "analyses/common/raw_data.h"
#include "analyses/common/report_blocks.h"
#include "data/complete_rows.h"
#include "report/html.h"
#include "numeric/distributions.h"
#include "numeric/rounding.h"

namespace velmora {

namespace {

struct CochranQ {
    std::vector<long long> ones;  // T(j)
    long long subjects = 0;       // n
    long double q = NAN;          // rounded to test_dec; NaN when undefined
    long double p = NAN;          // rounded to p_dec
};

CochranQ cochran_q(const NumericColumns& data, const Decimals& dec) {
    CochranQ test;
    const int k = static_cast<int>(data.columns.size());
    test.subjects = data.n;
    test.ones.assign(k, 0);
    long double sum_rows_squared = 0;
    for (int i = 0; i < data.n; ++i) {
        long long row = 0;
        for (int j = 0; j < k; ++j) {
            const bool one = data.columns[j].values[i] == 1;
            test.ones[j] += one;
            row += one;
        }
        sum_rows_squared += static_cast<long double>(row) * row;
    }
    long double g = 0, sum_columns_squared = 0;
    for (const long long t : test.ones) {
        g += t;
        sum_columns_squared += static_cast<long double>(t) * t;
    }
    // Every subject alike under all conditions leaves nothing to compare.
    const long double within = k * g - sum_rows_squared;
    if (within == 0) return test;
    test.q = RoundFloat(dec.test_dec, (k - 1) * (k * sum_columns_squared - g * g) / within);
    test.p = RoundFloat(dec.p_dec, kf2p(k - 1, test.q));
    return test;
}

bool two_valued(const NumericColumns& data) {
    for (const auto& column : data.columns)
        for (const double x : column.values)
            if (x != 0 && x != 1) return false;
    return true;
}

report::Table report_table(const CochranQ& test, const ColumnSummaries& names, int left_out, const Decimals& dec) {
    const int k = static_cast<int>(test.ones.size());
    std::vector<std::string> header, ones, zeros, shares;
    for (int j = 0; j < k; ++j) {
        header.push_back(report::escape(names.columns[j].name));
        ones.push_back(std::to_string(test.ones[j]));
        zeros.push_back(std::to_string(test.subjects - test.ones[j]));
        shares.push_back(RoundFloatStr(2, 100.0L * test.ones[j] / test.subjects));
    }
    const bool defined = std::isfinite(test.q);
    report::Table table(k + 1);
    table.title("Cochran Q检验")
        .title("H0:无显著性差异")
        .cells("&nbsp;", header)
        .cells("1的个数", ones)
        .cells("0的个数", zeros)
        .cells("比例(%)", shares)
        .row("n", std::to_string(test.subjects));
    left_out_rows_note(table, left_out);
    table
        .row("自由度", std::to_string(k - 1))
        .row("Cochran Q", defined ? RoundFloatStr(dec.test_dec, test.q) : report::undefined("每个对象在各条件下结果相同"))
        .row("P(双侧)", defined ? RoundFloatStr(dec.p_dec, test.p) : "-")
        .significance(test.p);
    return table;
}

}  // namespace

Outcome cochran_q_test(const ActionInput& input) {
    if (input.sub != 1) return {};
    // Too little to test empties the view: a report left there would read
    // as the result of these data.
    const auto data = raw_columns(input, ReadMode::CompleteRows);
    if (!data) return too_few_values_cleared(ReadMode::CompleteRows);
    if (data->table.columns.size() < 2) return stop("选择计算列过少");
    if (!two_valued(data->table)) return stop_keeping_view("只能输入1和0，请检查数据");

    const CochranQ test = cochran_q(data->table, input.dec);
    report::Document doc(input.style);
    std::vector<int> columns;
    for (const auto& column : data->table.columns) columns.push_back(column.column);
    doc << report_table(test, data->summary, incomplete_rows(*input.grid("SGrid3"), columns), input.dec);
    // A line break, the example note, another line break.
    std::string tail = input.example_note + "<br>";
    return show(doc.finish(1, tail), input);
}

}  // namespace velmora
