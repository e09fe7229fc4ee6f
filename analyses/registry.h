#pragma once
// The one list of every calculate action and example the engine has. The
// window enables a calculate button only when its action is listed here; the
// command line reaches every action through it.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analyses/action.h"

namespace velmora {

struct Control {
    std::string name;   // control name (objectName), e.g. "sgbgsEdit1"
    std::string label;  // what the page shows beside it
    // The text the page starts with, as the window reads it: "1" or "0" for a
    // check box or radio button, a combo box's item index, a spinner's value;
    // empty for an empty edit. The command line fills untouched inputs with it.
    std::string initial{};
};

struct ActionInfo {
    std::string name;     // "jssgbgs"
    std::string caption;  // one line in Chinese, e.g. "四格表卡方检验(四格表格式)"
    std::string group;    // the sub variable it reads: "kf", "tjy", ... or ""
    std::vector<Control> inputs;       // controls read, in page order
    std::vector<std::string> grids;    // grids read ("SGrid3" uses the chooser)
    std::function<Outcome(const ActionInput&)> run;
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
    bool runs = true;                             // false: loads the data, the user calculates
    // A radio button that must be checked for the example to apply, where a
    // page's choice of test picks among a sub-analysis's examples; "" always.
    std::string when_checked{};
    // Grid columns the example widens past the default width, in pixels.
    std::map<int, int> column_widths{};
};

const std::vector<ActionInfo>& all_actions();
const ActionInfo* find_action(std::string_view name);
const std::vector<Example>& all_examples();
const Example* find_example(std::string_view group, int sub);

}  // namespace velmora
