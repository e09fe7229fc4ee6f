#pragma once
// What the "统计图" tab draws beside a report, as plain numbers: the engine
// decides what is drawn and computes it, the window and the command line only
// paint it. A figure is one or more panels (a small multiple when several);
// each panel is one chart kind with the series that kind uses. Texts are
// shown as they are (no markup); names typed by the user come unescaped.
#include <cstddef>
#include <string>
#include <vector>

namespace velmora::report {

struct Point {
    double x = 0, y = 0;
};

// One group's box: the quartiles as the report prints them, whiskers reaching
// the last value within 1.5 interquartile ranges of the box, the values
// beyond them as outliers, and the group's mean marked.
struct Box {
    std::string name;
    std::size_t n = 0;
    double lower_quartile = 0, median = 0, upper_quartile = 0;
    double lower_whisker = 0, upper_whisker = 0;
    double mean = 0;
    std::vector<double> outliers;
};

// A group's mean with its 95 % confidence interval; the bounds are NaN when
// the group is too small to have one (the mean alone is drawn).
struct MeanBar {
    std::string name;
    double mean = 0, lower = 0, upper = 0;
};

// A histogram class [low, high) (the last one closed) and its count.
struct Bin {
    double low = 0, high = 0;
    std::size_t count = 0;
};

// A line through points in x order: a fitted line, a density, a reference.
struct Curve {
    std::string name;
    std::vector<Point> points;
};

// A band about a line: at each x the lower and the upper limit.
struct Band {
    std::string name;
    std::vector<double> x, lower, upper;
};

// One series of a grouped bar chart: one value per category.
struct BarSeries {
    std::string name;
    std::vector<double> values;
};

struct Chart {
    enum class Kind {
        BoxPlot,    // boxes, one per group, side by side
        MeanBars,   // means with their confidence bars, one per group
        Histogram,  // bins, with curves over them
        Scatter,    // points, with curves and a band over them
        Bars,       // categories, each with one bar per series
    };
    Kind kind = Kind::Scatter;
    std::string title, x_title, y_title;

    std::vector<Box> boxes;          // BoxPlot
    std::vector<MeanBar> means;      // MeanBars
    std::vector<Bin> bins;           // Histogram
    std::vector<Point> points;       // Scatter
    std::vector<Curve> curves;       // Histogram, Scatter
    std::vector<Band> bands;         // Scatter
    std::vector<std::string> categories;  // Bars
    std::vector<BarSeries> bars;          // Bars
    // What the data leave undrawn, in short ("标准差为0，无正态曲线").
    std::string note;
};

// The panels of one figure, laid out `columns` to a row.
struct Figure {
    std::string title;
    std::vector<Chart> charts;
    int columns = 1;

    bool empty() const { return charts.empty(); }
};

}  // namespace velmora::report
