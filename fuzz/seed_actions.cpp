// Writes one seed of fuzz_actions for every example of the registry, in that
// target's input form: the action's and sub-analysis's indices, then the
// texts of the inputs read, in order, cut by NUL bytes, and last the chooser
// ticking the example's columns. Seeds follow the registry as it changes.
//   seed_actions DIR
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "analyses/registry.h"

using namespace velmora;

namespace {

std::string grid_text(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (std::size_t col = 0; col < row.size(); ++col) text += (col ? "\t" : "") + row[col];
        text += '\n';
    }
    return text;
}

// fuzz_actions takes a check box, radio button, combo box or spinner from the
// first byte of its text.
std::string control_text(const Control& control, const std::string& text) {
    switch (control.kind) {
        case InputKind::Combo: {
            const auto item = std::find(control.items.begin(), control.items.end(), text);
            const int index = item != control.items.end() ? int(item - control.items.begin()) : std::atoi(text.c_str());
            return std::string(1, char(index));
        }
        case InputKind::Spinner: return std::string(1, char(std::atoi(text.c_str()) - control.low));
        default: return text;  // "1" and "0" are odd and even bytes already
    }
}

// Columns 1..8 ticked, as bytes that are neither NUL nor unticking.
std::string chooser_text(std::size_t columns) {
    std::string text;
    for (std::size_t col = 1; col <= std::min<std::size_t>(columns, 8); ++col) text += char(12 + col - 1);
    return text;
}

std::string seed(const ActionInfo& action, std::size_t action_index, const Example& example) {
    const auto& subs = action.subs;
    const auto sub = std::find_if(subs.begin(), subs.end(), [&](const auto& s) { return s.sub == example.sub; });
    std::string out{char(action_index), char(sub == subs.end() ? 0 : sub - subs.begin())};
    for (const Control* control : action.read_in(example.sub)) {
        if (control->kind == InputKind::Grid) {
            out += control->name == example.grid_name ? grid_text(example.grid) : "";
        } else {
            const auto given = example.texts.find(control->name);
            out += control_text(*control, given != example.texts.end() ? given->second : control->initial);
        }
        out += '\0';
    }
    return out + chooser_text(example.grid.empty() ? 0 : example.grid.front().size());
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: seed_actions DIR\n");
        return 2;
    }
    const auto& actions = all_actions();
    int written = 0;
    for (const Example& example : all_examples()) {
        const auto action = std::find_if(actions.begin(), actions.end(), [&](const auto& a) { return a.name == example.action; });
        if (action == actions.end()) continue;
        std::ofstream(std::string(argv[1]) + "/example-" + std::to_string(written++), std::ios::binary)
            << seed(*action, std::size_t(action - actions.begin()), example);
    }
    std::printf("%d seeds\n", written);
}
