// Random samples into the raw-data grid. The grid is emptied and the chooser
// rebuilt before anything is checked, so a rejected entry leaves an empty
// grid; group j is written into column j, value i into row i + 1, each value
// rounded to the chosen decimals and written as plain number text.
#include "tools/random_samples.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

#include "analyses/charts/densities.h"
#include "analyses/charts/figures.h"
#include "analyses/charts/histogram.h"
#include "analyses/common/inputs.h"
#include "numeric/rounding.h"
#include "tools/random_deviates.h"

namespace velmora {

namespace {

constexpr char kGrid[] = "SGrid3";
// The raw-data grid a page without one would show: 150 data rows, C1..C100.
constexpr int kPlainRows = 152;
constexpr int kPlainColumns = 101;

enum class Distribution { Uniform = 1, Normal, ChiSquare, StudentT, F };

struct Sampler {
    Distribution distribution;
    long double first = 0;  // minimum, mean or degrees of freedom
    long double second = 0;  // maximum, standard deviation or second degrees of freedom

    long double draw(RandomSource& source) const {
        switch (distribution) {
        case Distribution::Uniform: return first + source.uniform() * (second - first);
        case Distribution::Normal: return first + second * standard_normal(source);
        case Distribution::ChiSquare: return chi_square_deviate(source, int(first));
        case Distribution::StudentT: return t_deviate(source, int(first));
        case Distribution::F: return f_deviate(source, int(first), int(second));
        }
        return 0;
    }

    long double density(long double x) const {
        switch (distribution) {
        case Distribution::Uniform: return charts::uniform_density(x, first, second);
        case Distribution::Normal: return charts::normal_density(x, first, second);
        case Distribution::ChiSquare: return charts::chi_square_density(x, int(first));
        case Distribution::StudentT: return charts::t_density(x, int(first));
        case Distribution::F: return charts::f_density(x, int(first), int(second));
        }
        return 0;
    }
};

// The distribution of the current sub-analysis with the parameters it read,
// or the message of the first check that fails; nothing for a sub-analysis
// the page lacks. The parameters were read as the registry declares them.
using Parameters = std::variant<std::monostate, Sampler, std::string>;

Parameters parameters(const Inputs& in, int sub) {
    const long double first = in.real("sjybEdit2");
    const long double second = in.real("sjybEdit3");
    switch (static_cast<Distribution>(sub)) {
    case Distribution::Uniform:
        if (second < first) return "最大值小于最小值，请修改。";
        return Sampler{Distribution::Uniform, first, second};
    case Distribution::Normal: return Sampler{Distribution::Normal, first, second};
    case Distribution::ChiSquare:
    case Distribution::StudentT:
        if (first <= 0) return "自由度应为大于0的正整数";
        return Sampler{static_cast<Distribution>(sub), first};
    case Distribution::F:
        if (first <= 1 || second <= 1) return "自由度应为大于1的正整数";
        return Sampler{Distribution::F, first, second};
    }
    return std::monostate{};
}

// "C1".."Cg", all ticked; none when g is no whole number (it reads as 0
// then). A g beyond the largest sample count is refused next, so the chooser
// stops there rather than listing millions of columns first.
ColumnChooser rebuilt_chooser(const Inputs& in) {
    const long long g = std::min<long long>(in.integer("sjybEdit5"), kMaxSampleGroups);
    ColumnChooser chooser;
    chooser.entries.clear();
    for (int c = 1; c <= g; ++c) chooser.entries.push_back({c, true});
    return chooser;
}

// Every cell emptied, headers included; the grid keeps its size.
GridModel emptied_grid(const ActionInput& input) {
    const GridModel* grid = input.grid(kGrid);
    return grid ? GridModel(grid->rowCount(), grid->columnCount()) : GridModel(kPlainRows, kPlainColumns);
}

// The size, decimals and groups are declared first, so the first message,
// when one of them failed, is theirs.
std::optional<std::string> count_problem(const Inputs& in) {
    if (!in.given("sjybEdit1") || !in.given("sjybEdit4") || !in.given("sjybEdit5")) return in.message();
    // No sample has fewer than no values; the grid counts its rows, n + 2 of
    // them, in an int.
    const long long n = in.integer("sjybEdit1");
    if (n < 0 || n > std::numeric_limits<int>::max() - 2) return "请输入有效样本数";
    const long long g = in.integer("sjybEdit5");
    if (g > kMaxSampleGroups) return "最大生成1000组随机数";
    if (n * std::max(g, 1LL) > kMaxSampleValues) return "最大生成10000000个随机数";
    return std::nullopt;
}

// Room for n values below the name row and for g groups: the grid grows as
// pasting grows it rather than losing the groups beyond its last column.
void grow(GridModel& grid, int n, int g) {
    grid.resize(std::max(grid.rowCount(), n + 2), std::max(grid.columnCount(), g + 1));
}

// Fills the grid and returns the first groups' values as written, for their
// histograms.
std::vector<std::vector<double>> fill(GridModel& grid, const Sampler& sampler, int n, int d, int g,
                                      std::uint64_t seed) {
    RandomSource source(seed);
    std::vector<std::vector<double>> drawn;
    for (int j = 1; j <= g; ++j) {
        if (drawn.size() < charts::kMaxPanels) drawn.emplace_back().reserve(static_cast<std::size_t>(n));
        for (int i = 1; i <= n; ++i) {
            const long double x = round_to_even(sampler.draw(source), d);
            grid.setCell(i + 1, j, FloatToStr(x));
            if (static_cast<std::size_t>(j) <= drawn.size()) drawn[j - 1].push_back(static_cast<double>(x));
        }
    }
    return drawn;
}

// Each sample's histogram with the density it was drawn from, scaled to the
// counts; a sample of equal values (a zero spread) gets its one class.
report::Figure samples_figure(const Sampler& sampler, const std::vector<std::vector<double>>& samples, int g) {
    report::Figure figure;
    figure.title = "随机样本直方图" + charts::panels_shown(static_cast<std::size_t>(g));
    for (std::size_t j = 0; j < samples.size(); ++j) {
        report::Chart chart;
        chart.kind = report::Chart::Kind::Histogram;
        chart.title = chart.x_title = "C" + std::to_string(j + 1);
        chart.y_title = "频数";
        chart.bins = charts::histogram(samples[j]);
        if (!chart.bins.empty()) {
            const double width = chart.bins.front().high - chart.bins.front().low;
            chart.curves.push_back(charts::density_curve(
                "总体密度", [&](long double x) { return sampler.density(x); }, chart.bins.front().low,
                chart.bins.back().high, static_cast<long double>(samples[j].size()) * width));
        }
        figure.charts.push_back(std::move(chart));
    }
    figure.columns = figure.charts.size() <= 1 ? 1 : figure.charts.size() <= 4 ? 2 : 3;
    return figure;
}

}  // namespace

long double round_to_even(long double x, int d) {
    // Beyond ±4000 decimals the scale would leave the long double range; no
    // double has a digit there, so nothing changes. Multiplying by 10^d, exact
    // for the usual d, keeps a tie such as 0.25 at one decimal a tie.
    const long double scale = std::pow(10.0L, std::min(std::abs(d), 4000));
    if (d >= 0) return std::nearbyint(x * scale) / scale;
    return std::nearbyint(x / scale) * scale;
}

// Every field is checked before the grid is touched: a slip in one of them
// must not cost the data the grid holds.
Outcome random_samples(const ActionInput& input) {
    const Inputs in(input, "jssjyb");
    Outcome out;
    out.cleared_first = true;
    out.view = Outcome::View::Clear;

    std::optional<std::string> problem = count_problem(in);
    const Parameters checked = problem ? Parameters(*problem)
                               : in.ok() ? parameters(in, input.sub)
                                         : Parameters(in.message());
    if (const auto* message = std::get_if<std::string>(&checked)) out.messages.push_back(*message);
    const auto* sampler = std::get_if<Sampler>(&checked);
    if (!sampler) return out;
    const int n = int(in.integer("sjybEdit1"));
    const int d = int(in.integer("sjybEdit4"));
    const int g = int(in.integer("sjybEdit5"));
    GridModel grid = emptied_grid(input);
    grow(grid, n, g);
    const std::uint64_t seed = input.seed.value_or(tick_count_seed());
    out.figure = samples_figure(*sampler, fill(grid, *sampler, n, d, g, seed), g);
    out.chooser = rebuilt_chooser(in);
    out.grids.emplace(kGrid, std::move(grid));
    return out;
}

}  // namespace velmora
