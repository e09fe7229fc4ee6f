#pragma once
// The raw-data page of the rank-sum and variance-homogeneity groups: named
// columns in SGrid3, the ticked chooser columns, the page's texts, and the
// report read back as the lines "复制全部文本" gives.
#include <map>
#include <string>
#include <vector>

#include "analyses/action.h"

namespace velmora::test {

using Column = std::vector<std::string>;
using Lines = std::vector<std::string>;

struct RawPage {
    int sub = 0;
    std::map<std::string, std::string> texts;
    GridModel grid;
    ColumnChooser chooser;  // C1 and C2 ticked unless check() says otherwise
    Decimals dec;
    std::string note;

    // Names in row 1 and each column's values from row 2 down; an empty
    // name leaves row 1 empty.
    RawPage(int sub, const std::vector<std::string>& names, const std::vector<Column>& columns);
    // Ticks exactly these grid columns.
    RawPage& check(const std::vector<int>& columns);
    ActionInput input() const;
};

// The report as tab-separated lines, without what follows the tables.
Lines table_lines(const Outcome& outcome);

// A report without the texts a failed computation prints.
bool prints_no_bad_number(const std::string& document);

}  // namespace velmora::test
