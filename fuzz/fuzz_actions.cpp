// Every registered calculate action with fuzzed control texts and grids, as
// a user could type or paste them: the first byte picks the action and its
// sub-analysis, the rest is cut at NUL bytes into one text per input (a
// grid's text is pasted as the clipboard would be). Whatever comes in, the
// action ends with messages or a well-formed report whose numbers are all
// numbers, and its write-backs are numbers or text, never "nan" or "inf".
// The effect sizes hold together: every interval's lower end is at most its
// upper end, the standardised differences lie inside their intervals, the
// shares of variance η² and 偏η² (with their intervals) and the
// Shapiro–Wilk W and P lie in [0, 1].
#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>
#include <vector>
#include <string>
#include <string_view>

#include "analyses/registry.h"
#include "data/grid_text.h"
#include "properties.h"
#include "report/html.h"

using namespace velmora;

namespace {

// Edits whose number is the amount of work asked for: a sample of a million
// values rightly takes seconds under the sanitizers, so the fuzzer asks for
// fewer (the refusals of sizes too large have their tests, the time of large
// sizes its benchmark).
const std::map<std::string, long long, std::less<>> kWorkSizes = {{"sjybEdit1", 2000}};

std::string within_work_size(const Control& control, const std::string& text) {
    const auto cap = kWorkSizes.find(control.name);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (cap == kWorkSizes.end() || error != std::errc{} || end != text.data() + text.size() || value <= cap->second)
        return text;
    return std::to_string(value % cap->second);
}

// Check boxes, radio buttons and combo boxes can only hold what the page
// offers; an edit takes anything.
std::string control_text(const Control& control, const std::string& text) {
    const unsigned char first = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    switch (control.kind) {
        case InputKind::Integer: return within_work_size(control, text);
        case InputKind::Check:
        case InputKind::Radio: return first % 2 ? "1" : "0";
        case InputKind::Combo:
            return std::to_string(control.items.empty() ? 0 : first % control.items.size());
        case InputKind::Spinner:
            return std::to_string(control.low + (control.high > control.low ? first % (control.high - control.low + 1) : 0));
        default: return text;
    }
}

// The raw-data grid as after a paste at its name row.
GridModel raw_grid(const std::string& text) {
    GridModel grid(152, 101);
    pasteBlock(grid, 1, 1, text);
    return grid;
}

// What a user typed that the report may print as typed: text edits, and the
// raw grid's cells (names, levels of a grouping column) that hold '<' or '&'
// or read "nan" or "inf"; longest first so that no shorter text cuts into a
// longer one.
std::vector<std::string> typed_texts(const std::vector<const Control*>& inputs, const ActionInput& input,
                                     const std::map<std::string, GridModel>& grids) {
    std::vector<std::string> typed;
    for (const Control* control : inputs)
        if (control->kind == InputKind::Text) typed.push_back(input.texts.at(control->name));
    if (const auto raw = grids.find("SGrid3"); raw != grids.end()) {
        const GridModel& grid = raw->second;
        for (int row = 1; row < grid.rowCount(); ++row)
            for (int col = 1; col < grid.columnCount(); ++col)
                if (const auto cell = grid.cell(row, col);
                    cell.find_first_of("<&") != std::string_view::npos || fuzz::names_a_non_number(cell))
                    typed.emplace_back(cell);
    }
    std::sort(typed.begin(), typed.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return typed;
}

GridModel table_grid(const std::string& text) {
    GridModel grid(3, 3);
    pasteWholeTable(grid, text, false);
    return grid;
}

std::optional<double> number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "(a, b)" as its two numbers.
std::optional<std::pair<double, double>> interval(std::string_view text) {
    if (text.size() < 5 || text.front() != '(' || text.back() != ')') return std::nullopt;
    const auto comma = text.find(", ");
    if (comma == std::string_view::npos) return std::nullopt;
    const auto low = number(text.substr(1, comma - 1));
    const auto high = number(text.substr(comma + 2, text.size() - comma - 3));
    if (!low || !high) return std::nullopt;
    return std::pair{*low, *high};
}

std::vector<std::string> cells_of(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
    return cells;
}

bool within_unit(double x) { return x >= 0 && x <= 1; }

void require_effect_tables(const std::string& text) {
    std::stringstream lines(text);
    std::string block;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> cells = cells_of(line);
        if (cells.size() == 2 && cells[0].empty()) block = cells[1];
        if (cells.empty() || (block != "效应量" && block != "正态性检验(Shapiro-Wilk)")) continue;
        const std::string& label = cells[0];
        const bool share = label == "η²" || label == "偏η²";
        for (std::size_t i = 1; i < cells.size(); ++i) {
            if (const auto range = interval(cells[i])) {
                fuzz::require(range->first <= range->second, "an interval's ends are reversed", line);
                if (share) fuzz::require(within_unit(range->first) && within_unit(range->second), "a share's interval leaves [0, 1]", line);
                const auto value = i == 2 ? number(cells[1]) : std::nullopt;
                if (value && label != "η²" && label != "偏η²")
                    fuzz::require(range->first <= *value && *value <= range->second, "an estimate outside its interval", line);
            } else if (const auto value = number(cells[i])) {
                if (share || (block != "效应量" && (label == "W" || label == "P")))
                    fuzz::require(within_unit(*value), "a share, W or P outside [0, 1]", line);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size < 2) return 0;
    const auto& actions = all_actions();
    const ActionInfo& action = actions[data[0] % actions.size()];
    const int sub = action.subs.empty() ? 0 : action.subs[data[1] % action.subs.size()].sub;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    fuzz::set_context(action.name + " --sub " + std::to_string(sub));
    const auto inputs = action.read_in(sub);
    const auto texts = fuzz::split_input(rest, inputs.size() + 1);

    ActionInput input;
    std::map<std::string, GridModel> grids;
    ColumnChooser chooser;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const Control& control = *inputs[i];
        if (control.kind == InputKind::Grid)
            grids.emplace(control.name, control.name == "SGrid3" ? raw_grid(texts[i]) : table_grid(texts[i]));
        else
            input.texts[control.name] = control_text(control, texts[i]);
    }
    // The chooser: the columns the last text's bytes name, or the start's C1 and C2.
    if (!texts.back().empty()) {
        std::map<int, bool> ticked;  // sorted, each column once, as the chooser keeps them
        for (unsigned char c : texts.back().substr(0, 8)) ticked[1 + c % 12] = (c & 0x80) == 0;
        chooser.entries.clear();
        for (const auto& [column, checked] : ticked) chooser.entries.push_back({column, checked});
    }
    for (const auto& [name, grid] : grids) input.grids[name] = &grid;
    input.chooser = &chooser;
    input.sub = sub;

    const Outcome outcome = action.run(input);
    const auto typed = typed_texts(inputs, input, grids);
    const auto require_numbers = [&](std::string_view text, std::string_view what) {
        fuzz::require(!fuzz::names_a_non_number(fuzz::without_typed(text, typed)), what, text);
    };
    for (const auto& message : outcome.messages) require_numbers(message, "a message names a non-number");
    for (const auto& [name, text] : outcome.edits) require_numbers(text, "a write-back names a non-number");
    require_numbers(outcome.value, "the calculator's value names a non-number");
    if (outcome.view == Outcome::View::Show) {
        fuzz::set_context(action.name + " --sub " + std::to_string(sub) + "\n" + outcome.document);
        fuzz::require_well_formed_report(outcome.document);
        const std::string text = report::report_text(outcome.document);
        require_numbers(text, "the report names a non-number");
        fuzz::require_plain_text(fuzz::without_typed(text, typed));
        require_effect_tables(text);
    }
    return 0;
}
