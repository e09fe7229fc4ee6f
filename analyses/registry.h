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
// that runs it when one button serves several. One the user picks by name
// is a row of the window's navigator: a menu item of its group's submenu
// and a button of its tool page, in the order of the sub values.
//   {.sub = 2, .run = rank::wilcoxon_one_sample, .navigation = "dybzhjy",
//    .caption = "单样本", .button = "计算单样本秩和检验", .notes = {"单样本Wilcoxon检验"}}
struct SubAnalysis {
    int sub = 0;
    Run run{};  // empty: the action's own run
    // The navigation action (the menu item's name, e.g. "hcl"); empty for a
    // sub-analysis reached another way (a tab of its page).
    std::string navigation{};
    std::string caption{};  // menu and tool-button text
    // The caption it gives the calculate button its page shares with other
    // sub-analyses; empty leaves the button's own.
    std::string button{};
    // The status bar's two panels while it is chosen; empty leaves what
    // the group set.
    std::string status{};
    std::string description{};
    // The explanation its page shows beside the calculate button, one
    // label each.
    std::vector<std::string> notes{};
    // It opens a window of its own (the batch calculation) rather than a page.
    bool own_window = false;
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

// A group of analyses in the window: a button along the top, a submenu of
// "统计" and a tool page, whose rows are the navigator rows of the actions
// with this group.
struct GroupInfo {
    std::string key;      // "kf": the actions' and examples' group, the sub variable kf_sub
    std::string action;   // the group action, "kfjy"
    std::string caption;  // "卡方检验"
    // Places in the "统计" menu and in the row of buttons along the top,
    // from 0; kLast after every numbered place (in the order of the keys).
    static constexpr int kLast = 1000;
    int menu_place = kLast;
    int button_place = kLast;
    std::string button{};  // the top button's objectName; empty: no button
    // The number kf.ini stores for the group (fun_num), which also places
    // its tool page and raw-data title page; kFree takes the first number
    // no group holds. Numbers once stored must stay.
    static constexpr int kFree = -1;
    int number = kFree;
    // The page of jsNotebook1 holding its fixed forms, where it has any;
    // kFree takes the first page no group holds.
    int forms_page = kFree;
    // The status bar's two panels the group action sets; empty leaves them
    // to its analyses.
    std::string status{};
    std::string description{};
    bool keeps_result_tab = false;  // the group action leaves the result tabs as they are
    bool always_first = false;      // it opens its first analysis whatever was remembered
    // An inner notebook whose pages are its forms, one per analysis, and a
    // tab control whose tabs are its first sub-analyses, where it has them.
    std::string notebook{};
    std::string tab_control{};
    // The example buttons' objectNames ("示例", or "示例1" and "示例2").
    std::string example_button{};
    std::string example2_button{};
    // The objectNames of the labels its raw-data title strip shows the
    // notes in, numbered from 1 ("zhsmLabel": zhsmLabel1, zhsmLabel2).
    std::string note_labels{};
};

// A family's entries. A family registers itself from one file of its own:
//   const bool registered = register_family({"means", means_actions, means_examples, means_groups});
struct Family {
    std::string name;
    std::function<std::vector<ActionInfo>()> actions;
    std::function<std::vector<Example>()> examples;
    std::function<std::vector<GroupInfo>()> groups{};
};
bool register_family(Family family);

// Every family's entries, families in the registry's listing order (the
// families it names, then any other by name).
const std::vector<ActionInfo>& all_actions();
const ActionInfo* find_action(std::string_view name);
const std::vector<Example>& all_examples();
const Example* find_example(std::string_view group, int sub);
// Every family's groups, in the order of the "统计" menu, each with its number.
const std::vector<GroupInfo>& all_groups();

}  // namespace velmora
