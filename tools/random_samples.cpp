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

#include "analyses/common/action_kit.h"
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
};

// The distribution's parameters as its checks accept them, or the message
// of the first that fails; nothing for a sub-analysis the page lacks.
using Parameters = std::variant<std::monostate, Sampler, std::string>;

Parameters uniform_parameters(const ActionInput& input) {
    const auto a = read_real(input, "sjybEdit2");
    if (!a) return "请输入有效最小数";
    const auto b = read_real(input, "sjybEdit3");
    if (!b) return "请输入有效最大数";
    if (*b < *a) return "最大值小于最小值，请修改。";
    return Sampler{Distribution::Uniform, *a, *b};
}

Parameters normal_parameters(const ActionInput& input) {
    const auto mean = read_real(input, "sjybEdit2");
    if (!mean) return "请输入有效平均数";
    const auto sd = read_real(input, "sjybEdit3");
    if (!sd) return "请输入有效标准差";
    return Sampler{Distribution::Normal, *mean, *sd};
}

Parameters one_df_parameters(const ActionInput& input, Distribution distribution) {
    const auto df = read_integer<int>(input, "sjybEdit2");
    if (!df) return "请输入有效自由度";
    if (*df <= 0) return "自由度应为大于0的正整数";
    return Sampler{distribution, static_cast<long double>(*df)};
}

Parameters f_parameters(const ActionInput& input) {
    const auto df1 = read_integer<int>(input, "sjybEdit2");
    if (!df1) return "请输入有效自由度1";
    const auto df2 = read_integer<int>(input, "sjybEdit3");
    if (!df2) return "请输入有效自由度2";
    if (*df1 <= 1 || *df2 <= 1) return "自由度应为大于1的正整数";
    return Sampler{Distribution::F, static_cast<long double>(*df1), static_cast<long double>(*df2)};
}

Parameters parameters(const ActionInput& input) {
    switch (static_cast<Distribution>(input.sub)) {
    case Distribution::Uniform: return uniform_parameters(input);
    case Distribution::Normal: return normal_parameters(input);
    case Distribution::ChiSquare: return one_df_parameters(input, Distribution::ChiSquare);
    case Distribution::StudentT: return one_df_parameters(input, Distribution::StudentT);
    case Distribution::F: return f_parameters(input);
    }
    return std::monostate{};
}

// "C1".."Cg", all ticked; none when g is no whole number. A g beyond the
// largest sample count is refused next, so the chooser stops there rather
// than listing millions of columns first.
ColumnChooser rebuilt_chooser(std::optional<int> g) {
    ColumnChooser chooser;
    chooser.entries.clear();
    for (int c = 1; g && c <= std::min(*g, kMaxSampleGroups); ++c) chooser.entries.push_back({c, true});
    return chooser;
}

// Every cell emptied, headers included; the grid keeps its size.
GridModel emptied_grid(const ActionInput& input) {
    const GridModel* grid = input.grid(kGrid);
    return grid ? GridModel(grid->rowCount(), grid->columnCount()) : GridModel(kPlainRows, kPlainColumns);
}

std::optional<std::string> count_problem(std::optional<int> n, std::optional<int> d, std::optional<int> g) {
    // The grid counts its rows, n + 2 of them, in an int.
    if (!n || *n > std::numeric_limits<int>::max() - 2) return "请输入有效样本数";
    if (!d) return "请输入有效小数位";
    if (!g) return "请输入有效组数";
    if (*g > kMaxSampleGroups) return "最大生成1000组随机数";
    return std::nullopt;
}

// Room for n values below the name row and for g groups: the grid grows as
// pasting grows it rather than losing the groups beyond its last column.
void grow(GridModel& grid, int n, int g) {
    grid.resize(std::max(grid.rowCount(), n + 2), std::max(grid.columnCount(), g + 1));
}

void fill(GridModel& grid, const Sampler& sampler, int n, int d, int g, std::uint64_t seed) {
    RandomSource source(seed);
    for (int j = 1; j <= g; ++j)
        for (int i = 1; i <= n; ++i)
            grid.setCell(i + 1, j, FloatToStr(round_to_even(sampler.draw(source), d)));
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

Outcome jssjyb(const ActionInput& input) {
    const auto g = read_integer<int>(input, "sjybEdit5");
    Outcome out;
    out.cleared_first = true;
    out.view = Outcome::View::Clear;
    out.chooser = rebuilt_chooser(g);
    GridModel grid = emptied_grid(input);

    const auto n = read_integer<int>(input, "sjybEdit1");
    const auto d = read_integer<int>(input, "sjybEdit4");
    std::optional<std::string> problem = count_problem(n, d, g);
    if (!problem) {
        const std::uint64_t seed = input.seed.value_or(tick_count_seed());
        grow(grid, *n, *g);
        const Parameters checked = parameters(input);
        if (const auto* message = std::get_if<std::string>(&checked)) problem = *message;
        if (const auto* sampler = std::get_if<Sampler>(&checked)) fill(grid, *sampler, *n, *d, *g, seed);
    }
    if (problem) out.messages.push_back(*problem);
    out.grids.emplace(kGrid, std::move(grid));
    return out;
}

}  // namespace velmora
