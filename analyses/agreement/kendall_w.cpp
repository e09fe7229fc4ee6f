// Kendall's coefficient of concordance W for m raters ranking n subjects
// (Kendall & Babington Smith 1939), corrected for ties, with its chi-square
// approximation m(n − 1)W on n − 1 degrees of freedom. Each rater's scores
// are ranked among themselves, tied scores sharing their mean rank.
#include <algorithm>
#include <numeric>
#include <string>

#include "analyses/agreement/agreement.h"
#include "analyses/agreement/common.h"
#include "analyses/common/report_blocks.h"
#include "numeric/distributions.h"
#include "report/html.h"

namespace velmora::agreement {

namespace {

// Adds the mid-ranks of one rater's scores to the subjects' rank sums and
// returns the rater's tie term Σ(t³ − t).
long double add_ranks(const std::vector<double>& scores, std::vector<long double>& rank_sums) {
    std::vector<std::size_t> order(scores.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&scores](std::size_t a, std::size_t b) { return scores[a] < scores[b]; });
    long double ties = 0;
    for (std::size_t first = 0; first < order.size();) {
        std::size_t last = first + 1;
        while (last < order.size() && scores[order[last]] == scores[order[first]]) ++last;
        const long double mid_rank = (static_cast<long double>(first + 1) + static_cast<long double>(last)) / 2;
        for (std::size_t at = first; at < last; ++at) rank_sums[order[at]] += mid_rank;
        const long double t = static_cast<long double>(last - first);
        if (t >= 2) ties += t * t * t - t;
        first = last;
    }
    return ties;
}

struct Concordance {
    long double w = kNaN;
    long double chi2 = kNaN;
    long double p = kNaN;
};

Concordance concordance(const NumericColumns& raters) {
    const std::size_t n = raters.columns.front().values.size();
    std::vector<long double> rank_sums(n, 0);
    long double ties = 0;
    for (const auto& rater : raters.columns) ties += add_ranks(rater.values, rank_sums);
    const long double mean = std::accumulate(rank_sums.begin(), rank_sums.end(), 0.0L) / n;
    long double s = 0;
    for (long double r : rank_sums) s += (r - mean) * (r - mean);
    const long double m = static_cast<long double>(raters.columns.size());
    const long double nn = static_cast<long double>(n);
    const long double denominator = (nn * nn * nn - nn) * m * m - m * ties;
    Concordance c;
    if (denominator == 0) return c;
    c.w = 12 * s / denominator;
    c.chi2 = m * (nn - 1) * c.w;
    c.p = kf2p(static_cast<int>(n - 1), c.chi2);
    return c;
}

}  // namespace

Outcome kendall_w(const ActionInput& input) {
    RatersRead read = read_raters(input);
    if (!read.columns) return read.end;
    const std::string_view why = "每列数值均相同";
    const Concordance c = concordance(*read.columns);
    const int d = input.dec.test_dec;
    const std::string df = std::to_string(read.columns->n - 1);

    report::Table table;
    table.title("Kendall协调系数");
    left_out_rows_note(table, read.left_out);
    table.row("Kendall's W", value_text(d, c.w, why))
        .title("近似卡方检验")
        .row("卡方值", value_text(d, c.chi2, why))
        .row("自由度", df)
        .row("p值(双侧)", value_text(input.dec.p_dec, c.p, why))
        .significance(c.p);
    report::Document doc(input.style);
    doc << table;
    Outcome out = finish(doc, 2, input);
    out.messages = std::move(read.notices);
    return out;
}

}  // namespace velmora::agreement
