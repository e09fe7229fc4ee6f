#include "fixtures.h"

#include <algorithm>
#include <stdexcept>

#include "analyses/agreement/agreement.h"
#include "analyses/registry.h"
#include "report/html.h"

namespace velmora::test {

AgreementPage::AgreementPage(int sub_, const std::vector<Column>& columns) : sub(sub_) {
    std::size_t length = 0;
    for (const Column& column : columns) length = std::max(length, column.size());
    grid = GridModel(static_cast<int>(length) + 1, static_cast<int>(columns.size()) + 2);
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t r = 0; r < columns[c].size(); ++r)
            grid.setCell(static_cast<int>(r) + 1, static_cast<int>(c) + 1, columns[c][r]);
    std::vector<int> all(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c) all[c] = static_cast<int>(c) + 1;
    check(all);
}

namespace {

// The index the window hands over for the item a list shows.
std::string index_of(const std::string& list, const std::string& item) {
    const auto& items = find_action("jsyzxjy")->input(list)->items;
    const auto at = std::ranges::find(items, item);
    if (at == items.end()) throw std::invalid_argument(list + " has no item " + item);
    return std::to_string(at - items.begin());
}

}  // namespace

AgreementPage& AgreementPage::kind(const std::string& item) {
    texts["yzxComboBox1"] = index_of("yzxComboBox1", item);
    return *this;
}

AgreementPage& AgreementPage::model(const std::string& item) {
    texts["yzxComboBox2"] = index_of("yzxComboBox2", item);
    return *this;
}

AgreementPage& AgreementPage::check(const std::vector<int>& columns) {
    chooser.entries.clear();
    for (int c : columns) chooser.entries.push_back({c, true});
    return *this;
}

Outcome AgreementPage::run() const {
    ActionInput in;
    in.texts = texts;
    in.grids["SGrid3"] = &grid;
    in.chooser = &chooser;
    in.sub = sub;
    in.dec = dec;
    in.example_note = note;
    return jsyzxjy(in);
}

Lines table_lines(const Outcome& outcome) {
    const std::string text = report::report_text(outcome.document);
    Lines lines;
    std::size_t from = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    return lines;
}

std::vector<Column> columns_of(const std::vector<std::vector<std::string>>& rows) {
    std::vector<Column> columns;
    for (std::size_t c = 0; c < rows.front().size(); ++c) {
        columns.push_back({"C" + std::to_string(c + 1)});
        for (const auto& row : rows) columns.back().push_back(row[c]);
    }
    return columns;
}

}  // namespace velmora::test
