// What every report of every registered example holds, whatever the
// analysis: each '<' opens a tag the report pieces write, so the view shows
// every cell whole (a "P<0.05" written as it reads would show as "P"), with
// the options of each page both as the example leaves them and all ticked.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "data/grid_text.h"
#include "tests/analyses/common/fixtures.h"

namespace velmora::test {
namespace {

// The first '<' of `html` that opens none of the tags a report is made of,
// or npos.
std::size_t stray_less_than(std::string_view html) {
    static const std::set<std::string, std::less<>> tags = {
        "html", "head", "meta", "style", "body", "table", "tr", "td", "br", "font", "b", "sup", "sub", "!--"};
    for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
        std::string_view rest = html.substr(at + 1);
        if (rest.starts_with('/')) rest.remove_prefix(1);
        const std::size_t name_end = rest.starts_with("!--") ? 3 : rest.find_first_of(" >");
        if (name_end == std::string_view::npos || !tags.contains(rest.substr(0, name_end))) return at;
    }
    return std::string_view::npos;
}

TEST(ReportMarkup, StrayLessThanIsFound) {
    EXPECT_EQ(stray_less_than("<tr><td>P&lt;0.05</td><td><font color=\"red\">a</font><br></td></tr>"),
              std::string_view::npos);
    EXPECT_EQ(stray_less_than("<tr><td>P<0.05</td></tr>"), 9u);
    EXPECT_EQ(stray_less_than("<td>x<y</td>"), 5u);
}

// The page an example leaves, with its own grid where it fills a count table.
struct ExamplePage {
    PageState page;
    GridModel table{3, 3};

    explicit ExamplePage(const Example& example) : page(example_page(example)) {
        if (example.grid_name.empty() || example.grid_name == "SGrid3") return;
        std::string block;
        for (const auto& line : example.grid) {
            for (std::size_t c = 0; c < line.size(); ++c) block += (c ? "\t" : "") + line[c];
            block += "\r\n";
        }
        pasteWholeTable(table, block, example.action == "jsrrpdzl");
    }
    ActionInput input(const Example& example) const {
        ActionInput in = page.input();
        if (!example.grid_name.empty() && example.grid_name != "SGrid3") in.grids[example.grid_name] = &table;
        return in;
    }
};

TEST(ReportMarkup, EveryExampleReportOpensATagWithEachLessThan) {
    int reports = 0;
    for (const Example& example : all_examples()) {
        const ActionInfo* action = find_action(example.action);
        if (action == nullptr) continue;
        ExamplePage as_given(example);
        ExamplePage all_ticked(example);
        for (const Control* control : action->read_in(example.sub))
            if (control->kind == InputKind::Check) all_ticked.page.texts[control->name] = "1";
        for (const ExamplePage* page : {&as_given, &all_ticked}) {
            const Outcome out = action->run(page->input(example));
            if (out.view != Outcome::View::Show) continue;
            ++reports;
            const std::size_t at = stray_less_than(out.document);
            EXPECT_EQ(at, std::string::npos)
                << example.action << " sub " << example.sub << ": "
                << out.document.substr(at == std::string::npos ? 0 : (at < 60 ? 0 : at - 60), 120);
        }
    }
    EXPECT_GT(reports, 0);
}

}  // namespace
}  // namespace velmora::test
