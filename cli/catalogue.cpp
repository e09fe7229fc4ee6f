/*
 * Builds the text of `list` and `help ACTION` from the action registry. action_block renders an
 * action's name and caption, then one line per input, with how_given saying how the command line
 * supplies that input's kind; list_text joins these blocks for every action. help_text adds a
 * --sub line and an example call. example_call builds that call from the action's example with the
 * lowest sub when one exists, quoting each control text with shell_word and printing the example's
 * grid as indented CSV lines; otherwise it builds a call with placeholders from the inputs.
 */
#include "cli/catalogue.h"

#include <algorithm>
#include <cctype>

#include "cli/run_action.h"

namespace velmora::cli {

namespace {

// Single quotes where a shell would otherwise split or expand the text.
std::string shell_word(const std::string& text) {
    // A text stays unquoted only if it is nonempty and every byte is a letter, a digit, one of
    // these marks or a byte of 0x80 and up, so UTF-8 text passes through. An empty text becomes
    // ''.
    const bool plain = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || std::isalnum(u) || std::string_view("._,+-=/:%@").find(c) !=
                                                    std::string_view::npos;
    });
    if (plain) return text;
    std::string quoted = "'";
    // A single quote cannot be escaped inside single quotes, so each one closes the quoting, adds
    // an escaped quote and reopens it: it's becomes 'it'\''s'.
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A field as a comma-separated file writes it.
std::string csv_field(const std::string& text) {
    // Quotes only when a comma, double quote or line break appears, and doubles inner quotes: a"b
    // becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string csv_lines(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        // The four-space indent sets the rows under the "with FILE holding:" line.
        text += "    ";
        for (std::size_t c = 0; c < row.size(); ++c) text += (c ? "," : "") + csv_field(row[c]);
        text += "\n";
    }
    return text;
}

// What the command line takes for an input beyond its kind.
std::string how_given(const Control& control) {
    switch (control.kind) {
        case InputKind::Check:
        case InputKind::Radio: return "1 or 0";
        case InputKind::Spinner:
            return std::to_string(control.low) + " to " + std::to_string(control.high);
        case InputKind::Combo: {
            std::string items;
            for (std::size_t i = 0; i < control.items.size(); ++i)
                items += (i ? " | " : "") + std::to_string(i) + " " + control.items[i];
            return "an item or its index: " + items;
        }
        case InputKind::Grid:
            // Only the raw-data grid takes a column choice through --select.
            return control.name == kRawGrid ? "--grid FILE, --select" : "--grid FILE";
        default: return "";
    }
}

std::string action_block(const ActionInfo& action) {
    std::string text = action.name + "  " + action.caption + "\n";
    for (const auto& control : action.inputs) {
        text += "    " + control.name + "  " + control.label + "  [" + std::string(kind_name(control.kind));
        const std::string how = how_given(control);
        if (!how.empty()) text += "; " + how;
        if (!control.subs.empty()) {
            text += "; --sub";
            for (int sub : control.subs) text += " " + std::to_string(sub);
        }
        // The starting value is shown only when it is nonempty.
        text += "]" + (control.initial.empty() ? "" : "  (starts as " + control.initial + ")") + "\n";
    }
    return text;
}

// The comparison is strict, so when two examples share the lowest sub, the one earlier in
// all_examples is kept.
const Example* first_example(const ActionInfo& action) {
    const Example* first = nullptr;
    for (const auto& example : all_examples())
        if (example.action == action.name && (!first || example.sub < first->sub))
            first = &example;
    return first;
}

std::string select_all(std::size_t columns) {
    std::string list;
    for (std::size_t c = 1; c <= columns; ++c) list += (c > 1 ? "," : "") + std::to_string(c);
    return list;
}

std::string call_from_example(const ActionInfo& action, const Example& example) {
    std::string call = "velmora-cli " + action.name;
    // Only what the example's sub-analysis reads: a control that means one
    // thing per sub-analysis (a distribution's parameter) is declared once
    // for each of them.
    for (const Control* control : action.read_in(example.sub)) {
        // Grid inputs come from --grid, never from CONTROL=TEXT.
        if (control->kind == InputKind::Grid) continue;
        const auto text = example.texts.find(control->name);
        // Name and text are quoted together, so the shell passes NAME=TEXT as one argument even
        // when the text holds spaces.
        if (text != example.texts.end()) call += " " + shell_word(control->name + "=" + text->second);
    }
    // --sub is written only for actions that belong to a group.
    if (!action.group.empty()) call += " --sub " + std::to_string(example.sub);
    if (example.grid.empty()) return call + "\n";
    call += " --grid FILE";
    // The first row's width is the column count, so a three-column example gets --select 1,2,3.
    if (example.grid_name == kRawGrid && !example.grid.empty())
        call += " --select " + select_all(example.grid.front().size());
    return call + "\nwith FILE holding:\n" + csv_lines(example.grid);
}

// Writes VALUE for each non-grid control, adds --grid FILE when the action has any grid, and adds
// a fixed two-column --select when one of those grids is the raw grid.
std::string call_from_inputs(const ActionInfo& action) {
    std::string call = "velmora-cli " + action.name;
    for (const auto& control : action.inputs)
        if (control.kind != InputKind::Grid) call += " " + control.name + "=VALUE";
    const std::vector<std::string> grids = action.grids();
    if (!grids.empty()) call += " --grid FILE";
    if (std::ranges::find(grids, kRawGrid) != grids.end()) call += " --select 1,2";
    if (!action.group.empty()) call += " --sub N";
    return call + "\n";
}

// The sub-analyses the action serves, e.g. "2, 3, 5".
std::string served_subs(const ActionInfo& action) {
    std::string text;
    for (const auto& sub : action.subs) text += (text.empty() ? "" : ", ") + std::to_string(sub.sub);
    return text;
}

}  // namespace

std::string list_text() {
    std::string text;
    for (const auto& action : all_actions()) text += action_block(action);
    return text;
}

std::string example_call(const ActionInfo& action) {
    const Example* example = first_example(action);
    return example ? call_from_example(action, *example) : call_from_inputs(action);
}

std::string help_text(const ActionInfo& action) {
    std::string text = action_block(action);
    // The --sub line needs both a group and at least one served sub. default_sub gives the sub
    // used when --sub is absent.
    if (!action.group.empty() && !action.subs.empty())
        text += "    --sub " + served_subs(action) + "  (" + action.group + "_sub; default " +
                std::to_string(default_sub(action)) + ")\n";
    return text + "\nexample:\n" + example_call(action);
}

}  // namespace velmora::cli
