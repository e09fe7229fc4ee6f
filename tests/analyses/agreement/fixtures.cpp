/*
 * Builds the page the agreement tests run. Columns whose first cell is a name become a PageState's
 * names and data. kind and model set the two lists to the index of a caption, and run passes the
 * page's input to agreement_analysis. index_of reads the captions from the jsyzxjy action, so a
 * caption the list lacks throws before anything runs. The other helpers turn an example's grid, or
 * a table given by rows, into name-first columns for the constructor.
 */
#include "fixtures.h"

#include <algorithm>
#include <stdexcept>

#include "analyses/agreement/agreement.h"

namespace velmora::test {

namespace {

// Splits each column into its name and its cells: {"评1", "B", "A"} gives the name "评1" and the
// cells {"B", "A"}. An empty column gives an empty name and no cells instead of reading a first
// cell that is not there.
PageState named_page(int sub, const std::vector<Column>& named_columns) {
    std::vector<std::string> names;
    std::vector<Column> columns;
    for (const Column& column : named_columns) {
        names.push_back(column.empty() ? "" : column.front());
        columns.push_back(column.empty() ? Column{} : Column(column.begin() + 1, column.end()));
    }
    return PageState(sub, names, columns);
}

}  // namespace

AgreementPage::AgreementPage(int sub, const std::vector<Column>& named_columns)
    : PageState(named_page(sub, named_columns)) {}

AgreementPage& AgreementPage::kind(const std::string& item) {
    texts["yzxComboBox1"] = index_of("yzxComboBox1", item);
    return *this;
}

AgreementPage& AgreementPage::model(const std::string& item) {
    texts["yzxComboBox2"] = index_of("yzxComboBox2", item);
    return *this;
}

Outcome AgreementPage::run() const { return agreement_analysis(input()); }

// Returns the position of the first matching caption as decimal text, so the third item gives "2".
// A caption not in the list throws invalid_argument naming both the list and the item.
std::string index_of(const std::string& list, const std::string& item) {
    const auto& items = find_action("jsyzxjy")->input(list)->items;
    const auto at = std::ranges::find(items, item);
    if (at == items.end()) throw std::invalid_argument(list + " has no item " + item);
    return std::to_string(at - items.begin());
}

const Example& kappa_example(const std::string& kind) {
    return example_for("yzx", 1, "yzxComboBox1", index_of("yzxComboBox1", kind));
}

// Turns grid rows into columns; a longer row adds columns, so a short row leaves the later columns
// shorter instead of padding them.
std::vector<Column> named_columns(const Example& example) {
    std::vector<Column> columns;
    for (const auto& row : example.grid)
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (columns.size() <= c) columns.resize(c + 1);
            columns[c].push_back(row[c]);
        }
    return columns;
}

// The width is taken from the first row: rows {"3", "4"} and {"8", "9"} give {"C1", "3", "8"} and
// {"C2", "4", "9"}.
std::vector<Column> columns_of(const std::vector<std::vector<std::string>>& rows) {
    std::vector<Column> columns;
    for (std::size_t c = 0; c < rows.front().size(); ++c) {
        columns.push_back({"C" + std::to_string(c + 1)});
        for (const auto& row : rows) columns.back().push_back(row[c]);
    }
    return columns;
}

}  // namespace velmora::test
