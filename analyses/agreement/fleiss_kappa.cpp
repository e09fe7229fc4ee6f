// Fleiss' Kappa for m raters who each put every one of n subjects into one
// of several categories (Fleiss 1971), with the standard error under the
// null hypothesis of Fleiss, Nee & Landis (1979), which here also gives the
// interval. Categories are the distinct cell texts in order of first
// appearance, column by column.
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_map>

#include "analyses/agreement/agreement.h"
#include "analyses/agreement/common.h"
#include "report/html.h"

namespace velmora::agreement {

namespace {

constexpr const char* kNoFleiss = "不能计算Fleiss Kappa";

// The category of every rating, as the index of its first appearance;
// rater j's rating of subject i at j·n + i.
struct Ratings {
    std::size_t raters = 0;    // m
    std::size_t subjects = 0;  // n
    std::size_t categories = 0;
    std::vector<std::size_t> category;
};

Ratings ratings_of(const TextColumns& table) {
    Ratings r{table.columns.size(), static_cast<std::size_t>(table.n), 0, {}};
    r.category.reserve(r.raters * r.subjects);
    std::unordered_map<std::string_view, std::size_t> index;
    for (const auto& column : table.columns)
        for (const std::string& text : column.values) {
            const auto [at, added] = index.try_emplace(text, index.size());
            r.category.push_back(at->second);
        }
    r.categories = index.size();
    return r;
}

struct Agreement {
    long double mean_agreement = 0;  // P̄
    std::vector<long double> totals;  // Σi n(i,c)
};

// P̄ from Σc n(i,c)² per subject, gathered by adding 2·n + 1 as a rating
// raises its category's count from n to n + 1.
Agreement agreement_of(const Ratings& r) {
    const long double m = static_cast<long double>(r.raters);
    Agreement a{0, std::vector<long double>(r.categories, 0)};
    std::vector<std::size_t> count(r.categories, 0);
    long double sum_p = 0;
    for (std::size_t i = 0; i < r.subjects; ++i) {
        long double squares = 0;
        for (std::size_t j = 0; j < r.raters; ++j) {
            const std::size_t c = r.category[j * r.subjects + i];
            squares += static_cast<long double>(2 * count[c] + 1);
            ++count[c];
            ++a.totals[c];
        }
        for (std::size_t j = 0; j < r.raters; ++j) count[r.category[j * r.subjects + i]] = 0;
        sum_p += (squares - m) / (m * (m - 1));
    }
    a.mean_agreement = sum_p / static_cast<long double>(r.subjects);
    return a;
}

struct FleissKappa {
    long double kappa = kNaN;
    long double se = kNaN;
};

// Nothing when the Kappa or its standard error is undefined.
std::optional<FleissKappa> estimate(const Ratings& r) {
    const Agreement a = agreement_of(r);
    const long double total = static_cast<long double>(r.subjects * r.raters);
    long double pe = 0, pq = 0, skew = 0;
    for (const long double count : a.totals) {
        const long double p = count / total;
        const long double q = 1 - p;
        pe += p * p;
        pq += p * q;
        skew += p * q * (q - p);
    }
    if (1 - pe == 0) return std::nullopt;
    const long double m = static_cast<long double>(r.raters);
    const long double n = static_cast<long double>(r.subjects);
    const long double d = pq * pq - skew;
    if (!(d > 0)) return std::nullopt;
    FleissKappa result;
    result.kappa = (a.mean_agreement - pe) / (1 - pe);
    result.se = std::sqrt(d) / pq * std::sqrt(2 / ((m - 1) * m * n));
    if (result.se == 0) return std::nullopt;
    return result;
}

std::string_view reason(const TextColumns& table) {
    if (!equal_lengths(table.columns)) return kUnequalColumns;
    if (table.columns.size() < 2) return "评价者少于2个";
    return {};
}

std::optional<TextColumns> text_columns(const ActionInput& input) {
    const GridModel* grid = input.grid("SGrid3");
    if (grid == nullptr || input.chooser == nullptr) return std::nullopt;
    TextColumns table = selected_column_texts(*grid, *input.chooser, ReadMode::PerColumn);
    if (table.columns.empty() || table.n < 2) return std::nullopt;
    return table;
}

}  // namespace

Outcome fleiss_kappa(const ActionInput& input) {
    const auto ratings = text_columns(input);
    if (!ratings) return cleared_silently();
    const std::string_view why = reason(*ratings);
    FleissKappa r;
    if (why.empty()) {
        const auto estimated = estimate(ratings_of(*ratings));
        if (!estimated) return stop(kNoFleiss);
        r = *estimated;
    }
    report::Table table;
    kappa_rows(table, "Fleiss Kappa系数", "Fleiss Kappa值", r.kappa, r.se, input.dec.test_dec, why);
    table.title("近似Z检验");
    z_test_rows(table, r.kappa / r.se, input.dec, why);
    report::Document doc(input.style);
    doc << table;
    return finish(doc, 2, input);
}

}  // namespace velmora::agreement
