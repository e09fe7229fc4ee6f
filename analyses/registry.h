#pragma once
// The one list of every calculate action and example the engine has. Each
// family registers its own entries; the window builds its forms from them,
// enables a calculate button only when its action is listed, and the command
// line reaches and describes every action through them.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analyses/action.h"

namespace velmora {

// What kind of control an input is, which says how its text is read:
//   Real     an edit holding a finite number;
//   Integer  an edit holding a whole number within the range of int;
//   Count    an edit holding a whole number of 64 bits (cells of a table);
//   Text     an edit holding any text (a name the report prints);
//   Check    a check box, "1" or "0";
//   Radio    a radio button, "1" or "0";
//   Combo    a combo box, its item index ("0", "1", ...);
//   Spinner  a spin box, its whole-number value;
//   Grid     a grid (SGrid3 the raw data with its column chooser).
enum class InputKind { Real, Integer, Count, Text, Check, Radio, Combo, Spinner, Grid };

// "real", "integer", "count", "text", "check", "radio", "combo", "spinner",
// "grid".
std::string_view kind_name(InputKind kind);

struct Control {
    std::string name;   // control name (objectName), e.g. "sgbgsEdit1"
    std::string label;  // what the page shows beside it
    InputKind kind = InputKind::Real;
    // The message shown when the text cannot be read as its kind; empty for
    // the kinds that always read (text, check, radio, combo, spinner, grid).
    std::string message{};
    // The text the page starts with, as the window reads it: "1" or "0" for a
    // check box or radio button, a combo box's item index, a spinner's value,
    // a text edit's text; empty for an empty edit. The command line fills
    // untouched inputs with it.
    std::string initial{};
    // A combo box's item captions, in order.
    std::vector<std::string> items{};
    // The sub-analyses of the group that show and read this input; empty
    // for all of them.
    std::vector<int> subs{};
    // An edit that may be left empty (it then counts as not given), or that
    // has a message of its own for being empty.
    bool optional = false;
    std::string empty_message{};
    // A spinner's range.
    int low = 0, high = 0;

    bool reads_in(int sub) const;
};

// Declaring inputs: one line per control in the registry entry.
Control real(std::string name, std::string label, std::string message);
Control integer(std::string name, std::string label, std::string message);
Control count(std::string name, std::string label, std::string message);
Control text(std::string name, std::string label, std::string initial = {});
Control check(std::string name, std::string label, bool checked = false);
Control radio(std::string name, std::string label, bool checked = false);
Control combo(std::string name, std::string label, std::vector<std::string> items, int initial = 0);
Control spinner(std::string name, std::string label, int low, int high, int initial);
Control grid(std::string name, std::string label = "原始数据");
// A read-only edit the action writes back (a total, a calculator's answer).
Control result(std::string name, std::string label = "");

using Run = std::function<Outcome(const ActionInput&)>;

// A sub-analysis of the group that the action serves, with the procedure
// that runs it when one button serves several.
struct SubAnalysis {
    int sub = 0;
    Run run{};  // empty: the action's own run
};

struct ActionInfo {
    std::string name;     // "jssgbgs"
    std::string caption;  // one line in Chinese, e.g. "四格表卡方检验(四格表格式)"
    std::string group;    // the sub variable it reads: "kf", "tjy", ... or ""
    std::vector<Control> inputs;     // in page order (also the order they are read)
    std::vector<SubAnalysis> subs;   // the group's sub-analyses it serves
    // The action. Left empty in an entry whose sub-analyses have runs of
    // their own, the registry sets it to run the one input.sub names (and
    // nothing for a sub-analysis the action does not serve).
    Run run{};
    // Read-only edits of its page that it writes back, in page order.
    std::vector<Control> results{};

    // The grids it reads ("SGrid3" uses the chooser).
    std::vector<std::string> grids() const;
    // The inputs read for a sub-analysis.
    std::vector<const Control*> read_in(int sub) const;
    const Control* input(std::string_view control) const;
    bool serves(int sub) const;
};

// An example button's data for one sub-analysis: fill the controls and grid,
// set the example note, run the action (unless the example only loads).
struct Example {
    std::string group;  // "kf", "tjy", ...
    int sub = 0;
    std::string action;
    std::map<std::string, std::string> texts;
    std::string grid_name;                        // "" when no grid is filled
    std::vector<std::vector<std::string>> grid;   // rows from row 1 (names), columns from 1
    std::string note;                             // example_note HTML, may be empty
    // A combo box or radio button whose state picks among a sub-analysis's
    // examples (the Kappa kind, the rank test for ranked data): the example
    // serves while that control shows the text its `texts` give. "" always.
    std::string chosen_by{};
    bool runs = true;  // false: loads the data, the user calculates
    // Grid columns the example sets to a width of their own, in pixels.
    std::map<int, int> column_widths{};
    // Chooser columns the example ticks besides the ones it fills.
    std::vector<int> ticked{};
};

// An example's grid from its columns, each given from row 1 down; a shorter
// column is left empty below its last cell.
std::vector<std::vector<std::string>> example_grid(const std::vector<std::vector<std::string>>& columns);
// The same with row 1, the names, given apart.
std::vector<std::vector<std::string>> example_grid(const std::vector<std::string>& names,
                                                   const std::vector<std::vector<std::string>>& columns);

// A family's entries. A family registers itself from one file of its own:
//   const bool registered = register_family({"means", means_actions, means_examples});
struct Family {
    std::string name;
    std::function<std::vector<ActionInfo>()> actions;
    std::function<std::vector<Example>()> examples;
};
bool register_family(Family family);

// Every family's entries, families in the order of their names.
const std::vector<ActionInfo>& all_actions();
const ActionInfo* find_action(std::string_view name);
const std::vector<Example>& all_examples();
const Example* find_example(std::string_view group, int sub);

}  // namespace velmora
