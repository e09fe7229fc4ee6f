/*
 * Builds the navigator tables once, on first use, from the registry: the groups are copied one for
 * one, and there is one item per sub-analysis that has a navigation action, sorted by group then
 * sub value. Each item gets a main page, which is none for its own window, the raw-data strip when
 * its action uses SGrid3, and the forms page otherwise. It also gets its group's jsNotebook1 page,
 * an inner page when the group has a notebook, and a tab when it sits on the group's tab control.
 * The public lookups scan these tables linearly and return pointers into a static that lives for
 * the whole program.
 */
#include "app/navigator.h"

#include <algorithm>
#include <cassert>
#include <set>
#include <tuple>

#include "analyses/registry.h"

namespace velmora::nav {

namespace {

// The fields are copied as they are, except shows_result_tab, which is the inverse of
// keeps_result_tab.
std::vector<Group> groupsOf(const std::vector<GroupInfo>& registered) {
    std::vector<Group> list;
    for (const GroupInfo& group : registered)
        list.push_back({.action = group.action,
                        .caption = group.caption,
                        .number = group.number,
                        .key = group.key,
                        .button = group.button,
                        .status0 = group.status,
                        .status1 = group.description,
                        .shows_result_tab = !group.keeps_result_tab,
                        .always_first = group.always_first,
                        .notebook = group.notebook,
                        .tab_control = group.tab_control,
                        .example_button = group.example_button,
                        .example2_button = group.example2_button,
                        .button_place = group.button_place});
    return list;
}

// Examples registered for one sub-analysis that do not wait on a choice of
// the page: with two of them the group's "示例2" is shown.
int examplesOf(std::string_view group, int sub) {
    // Example: if a sub has two examples and one of them has a nonempty chosen_by, the count is 1,
    // so no second example is shown.
    return int(std::ranges::count_if(all_examples(), [&](const Example& example) {
        return example.group == group && example.sub == sub && example.chosen_by.empty();
    }));
}

struct Navigator {
    std::vector<Group> groups;
    std::vector<Item> items;
    int formsPages = 0;
};

// A page of jsNotebook1 for each group with fixed forms: the one it names,
// else the first one free after those named.
std::vector<int> formsPages(const std::vector<GroupInfo>& registered, const std::vector<bool>& hasForms) {
    // The first pass reserves every page that a group with forms names, so that free groups never
    // land on one of them.
    std::set<int> taken;
    for (std::size_t g = 0; g < registered.size(); ++g)
        if (hasForms[g] && registered[g].forms_page != GroupInfo::kFree) taken.insert(registered[g].forms_page);
    std::vector<int> pages(registered.size(), kNone);
    for (std::size_t g = 0; g < registered.size(); ++g) {
        if (!hasForms[g]) continue;
        int page = registered[g].forms_page;
        // A free group takes the lowest page not yet taken. For example, with pages 0 and 2 named,
        // the free groups get 1 and then 3, in registry order.
        if (page == GroupInfo::kFree) {
            page = 0;
            while (taken.contains(page)) ++page;
            taken.insert(page);
        }
        pages[g] = page;
    }
    return pages;
}

Navigator build() {
    const std::vector<GroupInfo>& registered = all_groups();
    Navigator nav{groupsOf(registered), {}, 0};

    struct Row {
        std::size_t group;
        const ActionInfo* action;
        const SubAnalysis* sub;
    };
    std::vector<Row> rows;
    for (const ActionInfo& action : all_actions())
        for (const SubAnalysis& sub : action.subs) {
            if (sub.navigation.empty()) continue;
            // Rows name their group by key, and the index into the registry is kept so that
            // sorting follows registry order.
            auto group = std::ranges::find(registered, action.group, &GroupInfo::key);
            assert(group != registered.end() && "a navigator row names a registered group");
            if (group == registered.end()) continue;
            rows.push_back({std::size_t(group - registered.begin()), &action, &sub});
        }
    // A stable sort keeps the action order among rows that have the same group and sub value.
    std::ranges::stable_sort(rows, [](const Row& a, const Row& b) {
        return std::tie(a.group, a.sub->sub) < std::tie(b.group, b.sub->sub);
    });

    // The raw-data grid's analyses stand on their group's title strip;
    // the others on the group's page of fixed forms.
    auto mainPage = [](const Row& row) {
        if (row.sub->own_window) return kNone;
        const auto grids = row.action->grids();
        return std::ranges::find(grids, "SGrid3") != grids.end() ? kRawDataPage : kFormsPage;
    };
    std::vector<bool> hasForms(registered.size(), false);
    for (const Row& row : rows)
        if (mainPage(row) == kFormsPage) hasForms[row.group] = true;
    const std::vector<int> forms = formsPages(registered, hasForms);
    // At the least the five pages the program's description lays out, the
    // second and the last of them empty.
    nav.formsPages = 5;
    // Adding 1 turns the highest page index into a count; kNone entries add nothing, since -1 + 1
    // is 0.
    for (int page : forms) nav.formsPages = std::max(nav.formsPages, page + 1);

    std::vector<int> formsSeen(registered.size(), 0);
    std::vector<int> firstPlace(registered.size(), kNone);
    for (const Row& row : rows) {
        const Group& group = nav.groups[row.group];
        const int main = mainPage(row);
        // A group with an inner notebook gives each of its forms a page of it.
        int inner = kNone;
        // Inner pages number the group's forms rows 0, 1, 2 in sorted order, skipping raw-data and
        // own-window rows.
        if (main == kFormsPage && !group.notebook.empty()) inner = formsSeen[row.group]++;
        // The tabs of a group's tab control are its first sub-analyses, on
        // the page of its first analysis.
        const int place = main == kFormsPage ? inner : kNone;
        // Records the place of the group's first row that has a main page; for a raw-data row that
        // place is kNone.
        if (firstPlace[row.group] == kNone && main != kNone) firstPlace[row.group] = place;
        // A group without an inner notebook has place kNone on every forms row, so all of those
        // rows match and stand on tabs. With a notebook, only the row whose inner page equals the
        // first place does.
        const bool onTabs = !group.tab_control.empty() && main == kFormsPage && place == firstPlace[row.group];
        // The tab index is the sub value less one, so sub 1 selects tab 0.
        nav.items.push_back({.group = group.key,
                             .action = row.sub->navigation,
                             .caption = row.sub->caption,
                             .sub = row.sub->sub,
                             .main_page = main,
                             .forms_page = main == kFormsPage ? forms[row.group] : kNone,
                             .inner_page = inner,
                             .calculate = row.action->name,
                             .button_caption = row.sub->button,
                             .status0 = row.sub->status,
                             .status1 = row.sub->description,
                             .second_example = !group.example2_button.empty() &&
                                               examplesOf(group.key, row.sub->sub) > 1,
                             .tab = onTabs ? row.sub->sub - 1 : kNone});
    }
    return nav;
}

const Navigator& navigator() {
    static const Navigator nav = build();
    return nav;
}

}  // namespace

std::span<const Group> groups() { return navigator().groups; }
std::span<const Item> items() { return navigator().items; }

std::vector<const Group*> buttonRow() {
    std::vector<const Group*> row;
    for (const Group& group : groups())
        if (!group.button.empty()) row.push_back(&group);
    // The sort is stable, so groups with equal button_place keep their menu order.
    std::ranges::stable_sort(row, {}, &Group::button_place);
    return row;
}

int groupPageCount() {
    int count = 0;
    // This is a count of pages, gaps included: numbers 0, 2 and 5 give 6 pages, and no groups give
    // 0.
    for (const Group& group : groups()) count = std::max(count, group.number + 1);
    return count;
}

int formsPageCount() { return navigator().formsPages; }

const Group* findGroup(std::string_view key) {
    auto it = std::ranges::find(groups(), key, &Group::key);
    return it == groups().end() ? nullptr : &*it;
}

const Group* groupByNumber(int number) {
    auto it = std::ranges::find(groups(), number, &Group::number);
    return it == groups().end() ? nullptr : &*it;
}

const Group* groupByAction(std::string_view action) {
    auto it = std::ranges::find(groups(), action, &Group::action);
    return it == groups().end() ? nullptr : &*it;
}

// Returns null when the group has no item with that sub, for example a sub without a navigation
// action.
const Item* findItem(std::string_view group, int sub) {
    auto it = std::ranges::find_if(
        items(), [&](const Item& item) { return item.group == group && item.sub == sub; });
    return it == items().end() ? nullptr : &*it;
}

const Item& firstItem(const Group& group) {
    const Item* item = findItem(group.key, 1);
    // Precondition: the group has an item with sub value 1. The assert checks this only in debug
    // builds.
    assert(item);
    return *item;
}

}  // namespace velmora::nav
