// Sums of squares of the repeated-measures (split-plot) model, each a sum
// of squared deviations of the centred data: subject, occasion, group and
// cell means; and the pooled covariance matrix of the occasions.
#include "analyses/means/anova_repeated.h"

namespace velmora::means {

namespace {

long double square(long double x) { return x * x; }

struct Means {
    long double grand = 0;
    std::vector<long double> occasion, subject, group;   // by j, by i, by h
    std::vector<std::vector<long double>> cell;          // [h][j]
    std::vector<int> size;                               // subjects per group
};

// Builds every mean in one pass over the data, adding x/n, x/p or x/size term by term. A group's
// mean is the average of its p cell means, which equals the mean of all its measurements. The
// grand mean is the average of the occasion means.
Means means_of(const Centred& data, const std::vector<int>& group_of, int G) {
    const std::size_t p = data.columns.size();
    const std::size_t n = data.columns.front().size();
    Means m;
    m.occasion.assign(p, 0);
    m.subject.assign(n, 0);
    m.group.assign(G, 0);
    m.cell.assign(G, std::vector<long double>(p, 0));
    m.size.assign(G, 0);
    // The group sizes must be counted before the loop below, because each cell mean divides by its
    // group's size.
    for (std::size_t i = 0; i < n; ++i) ++m.size[group_of[i]];
    for (std::size_t j = 0; j < p; ++j) {
        for (std::size_t i = 0; i < n; ++i) {
            const long double x = data.columns[j][i];
            m.occasion[j] += x / n;
            m.subject[i] += x / p;
            m.cell[group_of[i]][j] += x / m.size[group_of[i]];
        }
    }
    for (int h = 0; h < G; ++h)
        for (std::size_t j = 0; j < p; ++j) m.group[h] += m.cell[h][j] / p;
    for (std::size_t j = 0; j < p; ++j) m.grand += m.occasion[j] / p;
    return m;
}

// Without classification, every subject falls in group 0.
std::vector<int> groups_of(const Subjects& subjects, std::size_t n) {
    return subjects.group_of.empty() ? std::vector<int>(n, 0) : subjects.group_of;
}

}  // namespace

RepeatedSums repeated_sums(const Centred& data, const Subjects& subjects) {
    RepeatedSums s;
    s.p = static_cast<int>(data.columns.size());
    s.n = static_cast<int>(data.columns.front().size());
    s.G = subjects.labels.empty() ? 1 : static_cast<int>(subjects.labels.size());
    const std::vector<int> group_of = groups_of(subjects, s.n);
    const Means m = means_of(data, group_of, s.G);

    const long double N = static_cast<long double>(s.n) * s.p;
    // grand is centred, so origin is added back. For example, origin 10, grand 0.5, n = 6 and p =
    // 3 give N = 18 and C = 18 · 10.5² = 1984.5.
    s.C = N * square(data.origin + m.grand);
    s.group_mean = m.group;
    // Each group mean stands for p · size measurements.
    for (int h = 0; h < s.G; ++h) s.groups += s.p * m.size[h] * square(m.group[h] - m.grand);
    // Each subject's mean stands for its p measurements and is compared with its own group's mean.
    for (int i = 0; i < s.n; ++i) s.between_error += s.p * square(m.subject[i] - m.group[group_of[i]]);
    for (int j = 0; j < s.p; ++j) {
        s.within += s.n * square(m.occasion[j] - m.grand);
        for (int h = 0; h < s.G; ++h)
            s.interaction += m.size[h] * square(m.cell[h][j] - m.group[h] - m.occasion[j] + m.grand);
        for (int i = 0; i < s.n; ++i) {
            const int h = group_of[i];
            // The residual removes the cell and subject means and adds back the group mean, which
            // both of them contain.
            s.within_error += square(data.columns[j][i] - m.cell[h][j] - m.subject[i] + m.group[h]);
        }
    }
    return s;
}

// Gathers each group's subjects per occasion, takes that group's covariance matrix and sums the
// matrices.
Matrix pooled_covariance(const Centred& data, const Subjects& subjects) {
    const std::size_t p = data.columns.size();
    const std::size_t n = data.columns.front().size();
    const int G = subjects.labels.empty() ? 1 : static_cast<int>(subjects.labels.size());
    const std::vector<int> group_of = groups_of(subjects, n);
    Matrix pooled(p, Vector(p, 0.0));
    for (int h = 0; h < G; ++h) {
        Matrix columns(p);
        for (std::size_t j = 0; j < p; ++j)
            for (std::size_t i = 0; i < n; ++i)
                if (group_of[i] == h) columns[j].push_back(static_cast<double>(data.columns[j][i]));
        pooled = matrix_sum(pooled, covariance_matrix(columns));
    }
    // Dividing by G gives each group the same weight in the pooled matrix.
    matrix_quotient(pooled, G);
    return pooled;
}

}  // namespace velmora::means
