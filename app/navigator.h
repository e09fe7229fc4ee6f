#pragma once
// The analysis navigator, derived from the registry: every group with its
// tool page and status texts, and every analysis with its sub value, the
// pages it brings up and the caption it gives the shared calculate button.
// The registry says what the groups and analyses are; the pages they stand
// on are worked out here. No analysis has a handler of its own.
#include <span>
#include <string_view>
#include <vector>

namespace velmora::nav {

// mainNotebook1 pages.
inline constexpr int kRawDataPage = 0;
inline constexpr int kFormsPage = 1;
// No page of that notebook is chosen.
inline constexpr int kNone = -1;

struct Group {
    std::string_view action;   // group action, e.g. "kfjy"
    std::string_view caption;  // "卡方检验"
    int number;                  // tool page and raw-data title page index
    std::string_view key;      // sub variable kf_sub, tjy_sub ... and the examples' group
    std::string_view button;   // top group button, empty when the group has none
    std::string_view status0;  // status texts the group action sets (empty: left to its analyses)
    std::string_view status1;
    bool shows_result_tab;     // the agreement group leaves the tabs alone
    bool always_first;         // opens its first analysis whatever was remembered
    std::string_view notebook;          // inner notebook its analyses switch, if any
    std::string_view tab_control;       // a tab control whose tabs are sub-analyses, if any
    std::string_view example_button;    // "示例" (or "示例1")
    std::string_view example2_button;   // "示例2", empty when the group has none
    int button_place;                   // its place along the top
};

struct Item {
    std::string_view group;    // Group::key
    std::string_view action;   // navigation action, e.g. "hcl"
    std::string_view caption;  // menu and tool-button text
    int sub;
    int main_page;             // kRawDataPage, kFormsPage, or kNone (a window of its own)
    int forms_page;            // jsNotebook1 page on the forms page
    int inner_page;            // page of the group's inner notebook, or kNone
    std::string_view calculate;       // the calculate action serving the input
    std::string_view button_caption;  // caption of the shared calculate button, if set
    std::string_view status0;
    std::string_view status1;
    bool second_example = false;      // "示例2" is shown
    int tab = kNone;                  // tab of the group's tab control it selects
};

// Groups in the order of the "统计" menu; a group's items in the order of
// their sub values.
std::span<const Group> groups();
std::span<const Item> items();
// The groups with a button along the top, left to right.
std::vector<const Group*> buttonRow();
// Pages of toolbarNotebook1 and gridtitleNotebook1 (one per group number,
// up to the highest) and of jsNotebook1.
int groupPageCount();
int formsPageCount();

const Group* findGroup(std::string_view key);
const Group* groupByNumber(int number);
const Group* groupByAction(std::string_view action);
// The item of a group with that sub value; null when there is none.
const Item* findItem(std::string_view group, int sub);
// The group's first analysis (sub value 1).
const Item& firstItem(const Group& group);

// Captions of the two example buttons.
inline constexpr std::string_view kExampleCaption = "示例";
inline constexpr std::string_view kExample1Caption = "示例1";
inline constexpr std::string_view kExample2Caption = "示例2";

}  // namespace velmora::nav
