#pragma once
// Pages for the t- and z-test actions: typed texts, a raw-data grid built from
// named columns, and the report read back as the lines "复制全部文本" gives.
#include <map>
#include <string>
#include <vector>

#include "analyses/action.h"
#include "data/grid_model.h"

namespace velmora::test {

using Texts = std::map<std::string, std::string>;
using Column = std::vector<std::string>;

// A column of the data a registered example's button loads (0 the first),
// so the tests run on the very numbers the example shows.
Column example_column(const std::string& group, int sub, std::size_t column);

// SGrid3 with names in row 1 and each column's values from row 2 down.
GridModel grid_of(const std::vector<std::string>& names, const std::vector<Column>& columns);

// What a page hands its action. The chooser checks C1 and C2 unless told
// otherwise.
struct PageState {
    Texts texts;
    GridModel grid;
    ColumnChooser chooser;
    int sub = 0;
    Decimals dec;
    std::string note;

    ActionInput input() const;
    // Ticks exactly these grid columns.
    void check(const std::vector<int>& columns);
};

// The report as tab-separated lines; the last element holds what follows the
// table (the example note's text).
std::vector<std::string> report_lines(const Outcome& outcome);
// The report lines without the part after the table.
std::vector<std::string> table_lines(const Outcome& outcome);

// Every report is free of the texts a failed computation would print.
bool prints_no_bad_number(const std::string& document);

}  // namespace velmora::test
