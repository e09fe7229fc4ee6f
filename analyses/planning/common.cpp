/*
 * Turns a Design and a Goal into the report of a sample-size analysis. read_goal fills the Goal
 * from the sub-analysis and its controls. solve then either searches the smallest whole size that
 * reaches the target power or takes the typed size. It expands that size into the study's groups
 * and refuses a dropout that would inflate them too far. It writes a table of the echoed inputs,
 * sizes, power and notes, and adds a power curve. The helpers in the anonymous namespace only turn
 * group lists into table rows.
 */
#include "analyses/planning/common.h"

#include <algorithm>

#include "analyses/charts/figures.h"
#include "analyses/charts/power_curve.h"
#include "analyses/common/action_kit.h"
#include "analyses/common/report_blocks.h"

namespace velmora::planning {

namespace {

// Counts subjects over all groups. For example, {"每组样本量", 30, 2} gives 30·2 = 60.
long long total_of(const std::vector<GroupSize>& groups) {
    long long total = 0;
    for (const GroupSize& g : groups) total += g.size * g.count;
    return total;
}

// Counts groups, not entries. A single entry with count 2, as in equal two-sample designs, still
// earns a total row.
bool several(const std::vector<GroupSize>& groups) {
    int count = 0;
    for (const GroupSize& g : groups) count += g.count;
    return count > 1;
}

// The prefix lets the same rows be printed twice, once plain and once as "考虑脱落后" for the sizes
// inflated by dropout.
void size_rows(report::Table& table, const std::vector<GroupSize>& groups, const std::string& prefix) {
    for (const GroupSize& g : groups) table.row(prefix + g.label, count_text(g.size));
    if (several(groups)) table.row(prefix + "总样本量", count_text(total_of(groups)));
}

// Works on a copy and inflates each group's size on its own. For example, n1 = 20 and n2 = 30 at a
// rate of 0.2 become 25 and 38.
std::vector<GroupSize> after_dropout(std::vector<GroupSize> groups, long double rate) {
    for (GroupSize& g : groups) g.size = planning::after_dropout(g.size, rate);
    return groups;
}

constexpr const char* kSearchNote =
    "样本量取检验效能达到目标值的最小整数(按整数样本量精确计算检验效能求得，并非将近似公式的结果直接取整)";

}  // namespace

// For example, sub 5 asks the ANOVA size and sub 6 its power.
bool asks_size(int sub) { return sub % 2 == 1; }

std::optional<std::string> alpha_problem(long double alpha) {
    // Written as a negated range so that a NaN alpha fails too.
    if (!(alpha > 0 && alpha <= 0.5L)) return "检验水准α应在0与0.5之间(0<α≤0.5)";
    return std::nullopt;
}

std::vector<std::string> sides_items() { return {"双侧", "单侧"}; }

Sides sides_of(int index) { return index == 1 ? Sides::One : Sides::Two; }

std::variant<Goal, std::string> read_goal(const Inputs& in, int sub, const GoalControls& controls,
                                          long long lowest) {
    Goal goal;
    goal.find_size = asks_size(sub);
    if (goal.find_size) {
        goal.power = in.real(controls.power);
        if (!(goal.power > 0 && goal.power < 1)) return std::string("检验效能应在0与1之间(0<1-β<1)");
        goal.dropout_given = in.given(controls.dropout);
        goal.dropout = in.real(controls.dropout);
        if (!(goal.dropout >= 0 && goal.dropout < 1)) return std::string("脱落率应在0与1之间(0≤脱落率<1)");
        return goal;
    }
    goal.size = in.integer(controls.size);
    // `lowest` is the design's smallest allowed size, for example 4 for the correlation test.
    if (goal.size < lowest) return "样本量至少为" + count_text(lowest);
    if (goal.size > kLargestSize) return "样本量不能超过" + count_text(kLargestSize);
    return goal;
}

Outcome solve(const ActionInput& input, const Design& design, const Goal& goal) {
    // Designs with unequal rounded groups give at_size; the others search and report on the
    // continuous curve itself.
    const PowerCurve& at_size = design.at_size ? design.at_size : design.power;
    long long n = goal.size;
    if (goal.find_size) {
        const auto found = smallest_n(at_size, goal.power, design.lowest, kLargestSize);
        if (!found) return stop("样本量超过" + count_text(kLargestSize) + "仍达不到目标检验效能，请检查输入");
        n = *found;
    }
    // These groups feed both the dropout check below and the size rows.
    const auto groups = design.groups(n);
    // A rate a hair below 1 would inflate the sizes past any count.
    for (const GroupSize& g : groups)
        if (goal.dropout > 0 && static_cast<long double>(g.size) / (1 - goal.dropout) > kLargestInflated)
            return stop("脱落率过大，考虑脱落后的样本量超过" + count_text(static_cast<long long>(kLargestInflated)));
    const Decimals& dec = input.dec;
    // Evaluated at the whole size, so the reported power matches the sizes printed.
    const long double reached = at_size(static_cast<long double>(n));

    report::Table table;
    table.title(design.title + (goal.find_size ? "的样本量估算" : "的检验效能估算"));
    for (const auto& [label, value] : design.inputs) table.row(label, value);
    if (goal.find_size) {
        table.row("目标检验效能(1-β)", typed_text(goal.power));
        if (goal.dropout_given) table.row("脱落率", typed_text(goal.dropout));
    } else {
        size_rows(table, groups, "");
    }

    table.title("估算结果");
    if (goal.find_size) {
        // crossing_n needs the unit below n to fall short. At n = lowest the target is already met
        // there, so no crossing is searched.
        table.row("样本量(未取整)",
                  n > design.lowest ? report::fixed(dec.proc_dec, crossing_n(design.power, goal.power, n), "不能计算")
                                    : report::undefined("最小样本量已达到目标"));
        size_rows(table, groups, "");
        table.row("实际检验效能", report::fixed(dec.p_dec, reached, "不能计算"));
    } else {
        table.row("检验效能", report::fixed(dec.p_dec, reached, "不能计算"));
    }
    if (design.more) design.more(table, goal, n);
    if (goal.find_size && goal.dropout > 0) size_rows(table, after_dropout(groups, goal.dropout), "考虑脱落后");

    std::string remarks;
    // Empty remarks are skipped, so a power sub-analysis shows only design.remark.
    for (const std::string& remark : {goal.find_size ? std::string(kSearchNote) : "", design.remark,
                                      goal.find_size ? design.size_remark : ""})
        if (!remark.empty()) remarks += (remarks.empty() ? "" : std::string(report::note_break)) + remark;
    if (!remarks.empty()) table.note(remarks);

    report::Document doc(input.style);
    doc << table;
    // The curve reaches at least ten units past the lowest size. For example, n = 3 and lowest = 2
    // give an axis up to 12.
    const double high = static_cast<double>(std::max(2 * n, design.lowest + 10));
    auto chart = charts::power_curve(design.power, static_cast<double>(design.lowest), high,
                                     {static_cast<double>(n), static_cast<double>(reached)},
                                     goal.find_size ? std::optional<double>(static_cast<double>(goal.power))
                                                    : std::nullopt,
                                     design.axis);
    return charts::with_figure(show(doc, 1, input), charts::figure_of(std::move(chart)));
}

}  // namespace velmora::planning
