// The T tables of the rank-sum tests from the exact null distributions,
// counted: the signed-rank sum T+ of n pairs takes each subset of the ranks
// 1..n with equal chance, the rank sum W of the smaller sample each n1-subset
// of the ranks 1..n1+n2. A critical range "T-U" has T the largest value whose
// lower tail is at most the one-sided level and U its mirror image.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/tablegen/tables.h"

namespace velmora::tablegen {

namespace {

using Counts = std::vector<std::uint64_t>;

// counts[s]: subsets of {1..n} with sum s (2^n in all; n ≤ 50 fits).
Counts signed_rank_counts(int n) {
    Counts counts(n * (n + 1) / 2 + 1, 0);
    counts[0] = 1;
    for (int rank = 1; rank <= n; ++rank)
        for (int s = static_cast<int>(counts.size()) - 1; s >= rank; --s) counts[s] += counts[s - rank];
    return counts;
}

// counts[s]: n1-subsets of {1..n1+n2} with sum s.
Counts rank_sum_counts(int n1, int n2) {
    const int total = n1 + n2;
    const int max_sum = n1 * (2 * total - n1 + 1) / 2;
    std::vector<Counts> by_size(n1 + 1, Counts(max_sum + 1, 0));
    by_size[0][0] = 1;
    for (int rank = 1; rank <= total; ++rank)
        for (int size = std::min(rank, n1); size >= 1; --size)
            for (int s = max_sum; s >= rank; --s) by_size[size][s] += by_size[size - 1][s - rank];
    return by_size[n1];
}

// The largest T with (counts[0] + ... + counts[T]) / all ≤ level / 1000,
// decided in whole numbers.
std::optional<int> largest_within(const Counts& counts, int level_permille) {
    std::uint64_t all = 0;
    for (std::uint64_t c : counts) all += c;
    std::optional<int> found;
    std::uint64_t tail = 0;
    for (int t = 0; t < static_cast<int>(counts.size()); ++t) {
        tail += counts[t];
        if (tail * 1000 > static_cast<std::uint64_t>(level_permille) * all) break;
        if (counts[t] > 0 || found) found = t;
    }
    return found;
}

std::string range_text(int lower, int upper) { return std::to_string(lower) + "-" + std::to_string(upper); }

constexpr std::array kLevels{50, 25, 10, 5};  // one-sided 0.05, 0.025, 0.01, 0.005

}  // namespace

std::optional<int> signed_rank_lower(int n, int level_permille) {
    return largest_within(signed_rank_counts(n), level_permille);
}

std::optional<int> rank_sum_lower(int n1, int n2, int level_permille) {
    return largest_within(rank_sum_counts(n1, n2), level_permille);
}

ComputedTable signed_rank_table() {
    Rows rows{{"n\\单侧", "0.05", "0.025", "0.01", "0.005"}, {"n\\双侧", "0.10", "0.05", "0.02", "0.010"}};
    for (int n = 5; n <= 50; ++n) {
        std::vector<std::string> row{std::to_string(n)};
        const Counts counts = signed_rank_counts(n);
        for (int level : kLevels) {
            const auto lower = largest_within(counts, level);
            row.push_back(lower ? range_text(*lower, n * (n + 1) / 2 - *lower) : ".-.");
        }
        rows.push_back(std::move(row));
    }
    return {"zhzbStringGrid1", "signed_rank", 2, std::move(rows)};
}

// Each n1 gets sub-rows 1 to 4 for the four levels; a sub-row without any
// range up to n2 = n1 + 10 is left out, as the printed table leaves out the
// last two of n1 = 2.
ComputedTable rank_sum_table() {
    Rows rows{{"n1\\n2-n1", "行号"}};
    for (int k = 0; k <= 10; ++k) rows[0].push_back(std::to_string(k));
    for (int n1 = 2; n1 <= 10; ++n1) {
        std::vector<Counts> by_k;
        for (int k = 0; k <= 10; ++k) by_k.push_back(rank_sum_counts(n1, n1 + k));
        bool first_line = true;
        for (std::size_t line = 0; line < kLevels.size(); ++line) {
            std::vector<std::string> row{"", std::to_string(line + 1)};
            bool any = false;
            for (int k = 0; k <= 10; ++k) {
                const auto lower = largest_within(by_k[k], kLevels[line]);
                any |= lower.has_value();
                row.push_back(lower ? range_text(*lower, n1 * (2 * n1 + k + 1) - *lower) : "");
            }
            if (!any) continue;
            if (first_line) row[0] = std::to_string(n1);
            first_line = false;
            rows.push_back(std::move(row));
        }
    }
    return {"zhzbStringGrid2", "rank_sum", 1, std::move(rows)};
}

}  // namespace velmora::tablegen
