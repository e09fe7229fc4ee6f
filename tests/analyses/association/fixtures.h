#pragma once
// Pages for the descriptive, correlation and regression actions: a raw-data
// grid built from named columns, the chooser, the page's texts, and the
// report read back as the lines "复制全部文本" gives.
#include <map>
#include <string>
#include <vector>

#include "analyses/action.h"
#include "data/grid_model.h"

namespace velmora::test {

using Texts = std::map<std::string, std::string>;
using Column = std::vector<std::string>;
using Lines = std::vector<std::string>;

// SGrid3 with names in row 1 and each column's values from row 2 down.
GridModel grid_of(const std::vector<std::string>& names, const std::vector<Column>& columns);

// What a page hands its action: the controls as a fresh page has them,
// every given column ticked.
struct PageState {
    PageState(int sub, const std::vector<std::string>& names, const std::vector<Column>& columns);
    Texts texts;
    GridModel grid;
    ColumnChooser chooser;
    int sub = 0;
    Decimals dec;
    std::string note;

    ActionInput input() const;
    void check(const std::vector<int>& columns);  // ticks exactly these grid columns
};

// The report as tab-separated lines; the example note's text follows the
// table as the last line.
Lines report_lines(const Outcome& outcome);
// The lines from the one that starts with `first` up to the end of the table.
Lines lines_from(const Outcome& outcome, const std::string& first);
// The cells of the first line after the title line `block` whose label
// (first cell) is `label` ("" for the names row).
std::vector<std::string> cells(const Outcome& outcome, const std::string& block, const std::string& label);

// A report free of the texts a failed computation would print.
bool prints_no_bad_number(const std::string& document);

}  // namespace velmora::test
