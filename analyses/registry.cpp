/*
 * Gathers the families that register themselves while the program initialises, and builds from
 * them, once each, the lists of actions, examples and groups in listing order. The order puts
 * families named in kListed first, in that order, and any other family after them, by name.
 * Building the action list gives an action with no run of its own a dispatcher over its
 * sub-analyses. It then wraps every action so that a raw-data grid with no ticked chooser column
 * stops the run first. Groups are sorted by menu place and given numbers, and lookups search these
 * lists, which never change once built.
 */
#include "analyses/registry.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <tuple>

#include "analyses/common/action_kit.h"
#include "data/chooser.h"

namespace velmora {

namespace {

std::vector<Family>& families() {
    // Filled while the families' files initialise, before main: a function
    // static, so it exists before the first of them registers.
    static std::vector<Family> registered;
    return registered;
}

// The order the families' actions and examples are listed in (`velmora-cli
// list`, the examples' seeds); a family not named here follows them, by name.
constexpr std::string_view kListed[] = {"agreement", "descriptives", "association", "categorical", "means",
                                        "planning",  "rank",         "variance",    "tools"};

std::size_t listed_place(const Family& family) {
    // Gives the index in kListed, or the array's length (9) for a name not in it. So "rank" gets
    // 6, and every unlisted family gets 9 and sorts after all the listed ones.
    return std::ranges::find(kListed, family.name) - std::begin(kListed);
}

std::vector<Family> in_order() {
    // The copy is sorted, so the registration vector keeps the order in which the families
    // registered.
    std::vector<Family> sorted = families();
    std::ranges::sort(sorted, [](const Family& a, const Family& b) {
        // Compares the place first and the name second; only unlisted families share a place, and
        // the name then orders them.
        return std::tuple(listed_place(a), a.name) < std::tuple(listed_place(b), b.name);
    });
    return sorted;
}

// An action reading the raw-data grid reads it through the columns ticked
// in the chooser: with none ticked there is nothing to read, and the user is
// told so before any other check, whatever the analysis would make of it.
Run refusing_no_columns(const ActionInfo& action) {
    const Control* raw = action.input("SGrid3");
    // With no SGrid3 input, or one with no message, the run is returned unwrapped and the column
    // check never runs.
    if (raw == nullptr || raw->message.empty()) return action.run;
    // The control is captured by value because the action is moved into the list right after
    // wrapping. A pointer into it would then dangle.
    return [run = action.run, raw = *raw](const ActionInput& input) {
        // Stops only for a sub-analysis that reads the grid and only when a chooser is present;
        // with no chooser the run goes ahead.
        if (raw.reads_in(input.sub) && input.chooser && checkedColumns(*input.chooser).empty())
            return stop(raw.message);
        return run(input);
    };
}

Run by_sub(std::vector<SubAnalysis> subs) {
    return [subs = std::move(subs)](const ActionInput& input) {
        // The first entry with the matching sub and a non-empty run wins; a match with an empty
        // run is passed over.
        for (const SubAnalysis& sub : subs)
            if (sub.sub == input.sub && sub.run) return sub.run(input);
        // A sub no entry serves gives an empty Outcome rather than an error.
        return Outcome{};
    };
}

}  // namespace

std::string_view kind_name(InputKind kind) {
    switch (kind) {
        case InputKind::Real: return "real";
        case InputKind::Integer: return "integer";
        case InputKind::Count: return "count";
        case InputKind::Text: return "text";
        case InputKind::Check: return "check";
        case InputKind::Radio: return "radio";
        case InputKind::Combo: return "combo";
        case InputKind::Spinner: return "spinner";
        case InputKind::Grid: return "grid";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

bool Control::reads_in(int sub) const {
    // An empty list means the control is read by every sub-analysis.
    return (subs.empty() || std::ranges::find(subs, sub) != subs.end());
}

Control real(std::string name, std::string label, std::string message) {
    return {std::move(name), std::move(label), InputKind::Real, std::move(message)};
}

Control integer(std::string name, std::string label, std::string message) {
    return {std::move(name), std::move(label), InputKind::Integer, std::move(message)};
}

Control count(std::string name, std::string label, std::string message) {
    return {std::move(name), std::move(label), InputKind::Count, std::move(message)};
}

Control text(std::string name, std::string label, std::string initial) {
    // A text control never fails to read, so its third argument is the initial text, not a
    // message.
    return {std::move(name), std::move(label), InputKind::Text, {}, std::move(initial)};
}

Control check(std::string name, std::string label, bool checked) {
    return {std::move(name), std::move(label), InputKind::Check, {}, checked ? "1" : "0"};
}

Control radio(std::string name, std::string label, bool checked) {
    return {std::move(name), std::move(label), InputKind::Radio, {}, checked ? "1" : "0"};
}

Control combo(std::string name, std::string label, std::vector<std::string> items, int initial) {
    Control control{std::move(name), std::move(label), InputKind::Combo, {}, std::to_string(initial)};
    control.items = std::move(items);
    return control;
}

Control spinner(std::string name, std::string label, int low, int high, int initial) {
    Control control{std::move(name), std::move(label), InputKind::Spinner, {}, std::to_string(initial)};
    control.low = low;
    control.high = high;
    return control;
}

// The raw-data grid has a message of its own: it is read through the
// chooser, and a chooser with no column ticked gives nothing to read. A grid
// an action only writes (the random samples) is declared without it.
Control grid(std::string name, std::string label) {
    Control control{std::move(name), std::move(label), InputKind::Grid};
    // Only SGrid3 gets this message, and that non-empty message is what refusing_no_columns looks
    // for.
    if (control.name == "SGrid3") control.message = "请选择计算列";
    return control;
}

// Kind stays the default Real and the message stays empty.
Control result(std::string name, std::string label) { return {std::move(name), std::move(label)}; }

std::vector<std::string> ActionInfo::grids() const {
    std::vector<std::string> names;
    for (const Control& control : inputs)
        if (control.kind == InputKind::Grid) names.push_back(control.name);
    return names;
}

std::vector<const Control*> ActionInfo::read_in(int sub) const {
    std::vector<const Control*> read;
    for (const Control& control : inputs)
        if (control.reads_in(sub)) read.push_back(&control);
    return read;
}

const Control* ActionInfo::input(std::string_view control) const {
    auto it = std::ranges::find(inputs, control, &Control::name);
    return it == inputs.end() ? nullptr : &*it;
}

bool ActionInfo::serves(int sub) const {
    return std::ranges::find(subs, sub, &SubAnalysis::sub) != subs.end();
}

bool register_family(Family family) {
    // Registration order depends on how the files initialise, which is why every list is built
    // through in_order.
    families().push_back(std::move(family));
    return true;
}

const std::vector<ActionInfo>& all_actions() {
    // Built on the first call only; a family registering after that call is never listed.
    static const std::vector<ActionInfo> actions = [] {
        std::vector<ActionInfo> list;
        for (const Family& family : in_order())
            for (ActionInfo& action : family.actions()) {
                // by_sub copies the sub list, so the run survives the move of the action below.
                if (!action.run) action.run = by_sub(action.subs);
                // Wrapping after by_sub makes the column check run before any sub-analysis is
                // dispatched.
                action.run = refusing_no_columns(action);
                list.push_back(std::move(action));
            }
        return list;
    }();
    return actions;
}

const ActionInfo* find_action(std::string_view name) {
    // The pointer stays valid for the program's run, since the static list is never changed after
    // it is built.
    auto it = std::ranges::find(all_actions(), name, &ActionInfo::name);
    return it == all_actions().end() ? nullptr : &*it;
}

const std::vector<Example>& all_examples() {
    static const std::vector<Example> examples = [] {
        std::vector<Example> list;
        for (const Family& family : in_order())
            if (family.examples)
                for (Example& example : family.examples()) list.push_back(std::move(example));
        return list;
    }();
    return examples;
}

const std::vector<GroupInfo>& all_groups() {
    static const std::vector<GroupInfo> groups = [] {
        std::vector<GroupInfo> list;
        for (const Family& family : in_order())
            if (family.groups)
                for (GroupInfo& group : family.groups()) list.push_back(std::move(group));
        // The stable sort keeps registration order among groups with equal place and key.
        std::ranges::stable_sort(list, [](const GroupInfo& a, const GroupInfo& b) {
            return std::tie(a.menu_place, a.key) < std::tie(b.menu_place, b.key);
        });
        // 1 is the number kf.ini holds for no group.
        std::set<int> taken{1};
        // Numbers are handed out in menu order, each the lowest not yet taken. With 1 and 5 given,
        // two kFree groups get 0 and then 2.
        for (const GroupInfo& group : list) taken.insert(group.number);
        for (GroupInfo& group : list)
            if (group.number == GroupInfo::kFree) {
                int free = 0;
                while (taken.contains(free)) ++free;
                group.number = free;
                taken.insert(free);
            }
        return list;
    }();
    return groups;
}

const Example* find_example(std::string_view group, int sub) {
    for (const auto& example : all_examples())
        if (example.group == group && example.sub == sub) return &example;
    return nullptr;
}

std::vector<std::vector<std::string>> example_grid(const std::vector<std::vector<std::string>>& columns) {
    std::size_t length = 0;
    for (const auto& column : columns) length = std::max(length, column.size());
    std::vector<std::vector<std::string>> rows(length);
    for (std::size_t r = 0; r < length; ++r)
        for (const auto& column : columns) rows[r].push_back(r < column.size() ? column[r] : "");
    return rows;
}

std::vector<std::vector<std::string>> example_grid(const std::vector<std::string>& names,
                                                   const std::vector<std::vector<std::string>>& columns) {
    std::vector<std::vector<std::string>> rows = example_grid(columns);
    // The names become the first row, ahead of the data rows.
    rows.insert(rows.begin(), names);
    return rows;
}

}  // namespace velmora
