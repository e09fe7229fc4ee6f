#pragma once
// The agreement page for the engine tests: SGrid3 filled column by column,
// the chooser, the two lists, and the report read back as the lines that
// "复制全部文本" gives.
#include <map>
#include <string>
#include <vector>

#include "analyses/action.h"
#include "data/grid_model.h"

namespace velmora::test {

using Column = std::vector<std::string>;  // the name in row 1, then the cells
using Lines = std::vector<std::string>;

struct AgreementPage {
    // Every column is ticked in the chooser.
    AgreementPage(int sub, const std::vector<Column>& columns);

    GridModel grid;
    ColumnChooser chooser;
    std::map<std::string, std::string> texts{{"yzxComboBox1", "0"}, {"yzxComboBox2", "0"}};
    int sub;
    Decimals dec;
    std::string note;

    // The lists shown at the item of this caption.
    AgreementPage& kind(const std::string& item);   // yzxComboBox1
    AgreementPage& model(const std::string& item);  // yzxComboBox2
    // Ticks exactly these grid columns.
    AgreementPage& check(const std::vector<int>& columns);
    Outcome run() const;
};

// The report's lines, without what follows the table (the example note).
Lines table_lines(const Outcome& outcome);
// The columns of a table given by rows, each column named C1, C2, ...
std::vector<Column> columns_of(const std::vector<std::vector<std::string>>& rows);

}  // namespace velmora::test
