#pragma once
// What the engine tests of every family hand an action and read back: a
// raw-data page (SGrid3 from named columns, the chooser, the page's texts),
// the page an example button leaves, and the report as the lines that
// "复制全部文本" gives.
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analyses/action.h"
#include "analyses/registry.h"
#include "data/grid_model.h"

namespace velmora::test {

using Texts = std::map<std::string, std::string>;
using Column = std::vector<std::string>;
using Lines = std::vector<std::string>;

// SGrid3 with names in row 1 and each column's values from row 2 down; an
// empty name leaves its cell empty. The grid is as wide as the window's at
// least, so a combo box naming C10 names a column of it.
GridModel grid_of(const std::vector<std::string>& names, const std::vector<Column>& columns);

// What a page hands its action.
struct PageState {
    // A page without data: an empty grid, C1 and C2 ticked, no texts.
    PageState() = default;
    // SGrid3 from named columns with every one of them ticked, and every
    // control as a fresh window shows it.
    PageState(int sub, const std::vector<std::string>& names, const std::vector<Column>& columns);

    Texts texts;
    GridModel grid;
    ColumnChooser chooser;
    int sub = 0;
    Decimals dec;
    std::string note;

    ActionInput input() const;
    // Ticks exactly these grid columns.
    PageState& check(const std::vector<int>& columns);
};

// The example a group's button loads for a sub-analysis. Where a control
// chooses among several, `control` names it and `text` is what it shows
// (a radio button's "1", a list's item index); "" takes the first.
const Example& example_for(std::string_view group, int sub, std::string_view control = "",
                           std::string_view text = "");
// The filled cells of one column of that example's grid (0 the first), so a
// test runs on the very numbers the example shows.
Column example_column(std::string_view group, int sub, std::size_t column);
// The page after the example button: its grid from row 1 with every column
// it fills ticked, its texts over a fresh window's, its note pending.
PageState example_page(const Example& example);
// The example's action run on that page.
Outcome run_example(const Example& example);

// The report as tab-separated lines; the last one holds what follows the
// table (the example note's text).
Lines report_lines(const Outcome& outcome);
// The report's lines without what follows the table.
Lines table_lines(const Outcome& outcome);
// From the first of `lines` that starts with `first`, `count` lines at most;
// none when no line starts so.
Lines lines_from(const Lines& lines, std::string_view first,
                 std::size_t count = std::numeric_limits<std::size_t>::max());
// The same among the report's lines without what follows the table.
Lines lines_from(const Outcome& outcome, std::string_view first);

// A report free of the texts a failed computation would print.
bool prints_no_bad_number(const std::string& document);

// The report read as markup: the pieces appear in the document in this
// order.
::testing::AssertionResult in_order(const std::string& document, const std::vector<std::string>& pieces);
bool has(const std::string& document, const std::string& piece);
// A row of two cells, and a title row across two columns, as the report
// writes them.
std::string two_cells(const std::string& label, const std::string& value);
std::string title(const std::string& text);

// The texts of a form page, for an action that reads no grid.
ActionInput input_with(Texts texts, Decimals dec = {});

// The cells of the first line after the title line `block` whose label
// (first cell) is `label` ("" for the names row).
std::vector<std::string> cells(const Outcome& outcome, const std::string& block, const std::string& label);

// The action emptied the view and left it so, after `message` (nullptr:
// silently).
::testing::AssertionResult ended_on(const Outcome& outcome, const char* message);

}  // namespace velmora::test
