/*
 * Fills a box-plot record for one group. box_of sets the name, count and mean, answers empty and
 * one-value groups at once, and otherwise takes the quartiles and median from the column summary.
 * It then hands the box to whiskers_and_outliers, which measures each value against fences set
 * from those quartiles.
 */
#include "analyses/charts/box_plot.h"

#include <algorithm>

#include "numeric/column_summary.h"

namespace velmora::charts {

namespace {

// Sums in long double. box_of calls this only after ruling out an empty group, so the division is
// never by zero.
long double mean_of(const std::vector<double>& values) {
    long double sum = 0;
    for (const double x : values) sum += x;
    return sum / static_cast<long double>(values.size());
}

// The whiskers end at data values inside the fences; where none lies
// between a fence and its quartile the whisker stays at the box.
void whiskers_and_outliers(report::Box& box, const std::vector<double>& values) {
    const double iqr = box.upper_quartile - box.lower_quartile;
    const double low_fence = box.lower_quartile - 1.5 * iqr;
    const double high_fence = box.upper_quartile + 1.5 * iqr;
    box.lower_whisker = box.lower_quartile;
    box.upper_whisker = box.upper_quartile;
    for (const double x : values) {
        // Example: quartiles 2 and 4 give an IQR of 2 and fences at −1 and 7, so 8 becomes an
        // outlier and 6 moves the upper whisker to 6.
        if (x < low_fence || x > high_fence) {
            box.outliers.push_back(x);
            continue;
        }
        box.lower_whisker = std::min(box.lower_whisker, x);
        box.upper_whisker = std::max(box.upper_whisker, x);
    }
    std::sort(box.outliers.begin(), box.outliers.end());
}

}  // namespace

report::Box box_of(std::string name, const std::vector<double>& values) {
    report::Box box;
    box.name = std::move(name);
    box.n = values.size();
    if (values.empty()) return box;
    box.mean = static_cast<double>(mean_of(values));
    // One value has no halves to take quartiles from, so every mark of the box is that value.
    if (values.size() == 1) {
        box.lower_quartile = box.median = box.upper_quartile = values.front();
        box.lower_whisker = box.upper_whisker = values.front();
        return box;
    }
    const Quartiles q = quartiles(values);
    box.lower_quartile = static_cast<double>(q.lower);
    box.upper_quartile = static_cast<double>(q.upper);
    box.median = static_cast<double>(median(values));
    whiskers_and_outliers(box, values);
    return box;
}

}  // namespace velmora::charts
