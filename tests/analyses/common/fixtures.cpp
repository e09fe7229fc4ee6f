/*
 * Builds the pages the analysis tests hand to actions and reads the actions' reports back. A
 * PageState holds a grid made by grid_of, a chooser set through check, and control texts taken
 * from every registered action's inputs. Its input() copies the texts but points at the page's own
 * grid and chooser, so the page must outlive the ActionInput. example_for finds a registered
 * example, example_page rebuilds the page its button leaves, and run_example runs its action on
 * that page. The report helpers split the report text at CRLF and pick out lines, rows and cells
 * by their leading text.
 */
#include "tests/analyses/common/fixtures.h"

#include <algorithm>
#include <stdexcept>

#include "report/html.h"

namespace velmora::test {

namespace {

// The columns C1 … C10 the window's combo boxes name.
constexpr int kWindowColumns = 11;

// Every input control of every registered action at its initial text. When two actions share a
// control name, the one later in all_actions() wins, because the assignment overwrites.
Texts fresh_window_texts() {
    Texts texts;
    for (const ActionInfo& action : all_actions())
        for (const Control& control : action.inputs) texts[control.name] = control.initial;
    return texts;
}

// The text split at its line ends; the last element is what follows the last one.
Lines split_lines(const std::string& text) {
    // Only "\r\n" separates lines, so a lone "\n" stays inside a line. There is always one element
    // more than there are separators: "a\r\nb\r\n" gives {"a", "b", ""}, and "" gives {""}.
    Lines lines;
    std::size_t from = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    lines.push_back(text.substr(from));
    return lines;
}

}  // namespace

GridModel grid_of(const std::vector<std::string>& names, const std::vector<Column>& columns) {
    // The grid has as many value rows as the longest column; shorter columns leave their lower
    // cells unset.
    std::size_t length = 0;
    for (const Column& column : columns) length = std::max(length, column.size());
    // Row 0 and column 0 stay empty, so the row count is length + 2 and the column count is the
    // wider of names and columns + 1, at least kWindowColumns. For example, 2 names and 3 columns
    // of lengths 4, 2 and 5 give a 7 × 11 grid.
    const int width = static_cast<int>(std::max(names.size(), columns.size()));
    GridModel grid(static_cast<int>(length) + 2, std::max(width + 1, kWindowColumns));
    for (std::size_t c = 0; c < names.size(); ++c) grid.setCell(1, static_cast<int>(c) + 1, names[c]);
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t r = 0; r < columns[c].size(); ++r)
            grid.setCell(static_cast<int>(r) + 2, static_cast<int>(c) + 1, columns[c][r]);
    return grid;
}

// Ticks columns 1 to columns.size(). A name given without a column of values stays unticked.
PageState::PageState(int sub_, const std::vector<std::string>& names, const std::vector<Column>& columns)
    : texts(fresh_window_texts()), grid(grid_of(names, columns)), sub(sub_) {
    std::vector<int> all;
    for (std::size_t c = 1; c <= columns.size(); ++c) all.push_back(static_cast<int>(c));
    check(all);
}

// The grid is registered under "SGrid3" only. Texts, sub, decimals and note are copied, while the
// grid and chooser are pointers into this page.
ActionInput PageState::input() const {
    ActionInput in;
    in.texts = texts;
    in.grids["SGrid3"] = &grid;
    in.chooser = &chooser;
    in.sub = sub;
    in.dec = dec;
    in.example_note = note;
    return in;
}

// Clearing first makes the ticks replace earlier ones rather than add to them. A column listed
// twice gets two entries. Returning *this lets a check follow construction in one expression.
PageState& PageState::check(const std::vector<int>& columns) {
    chooser.entries.clear();
    for (int c : columns) chooser.entries.push_back({c, true});
    return *this;
}

// The first example with this group and sub wins. With an empty control, chosen_by and texts are
// not looked at. Otherwise the example must name the control in chosen_by and show exactly `text`
// for it. No match throws invalid_argument with the search in its message.
const Example& example_for(std::string_view group, int sub, std::string_view control, std::string_view text) {
    for (const Example& example : all_examples()) {
        if (example.group != group || example.sub != sub) continue;
        if (control.empty()) return example;
        const auto shown = example.texts.find(std::string(control));
        if (example.chosen_by == control && shown != example.texts.end() && shown->second == text) return example;
    }
    throw std::invalid_argument("no example " + std::string(group) + std::to_string(sub) + " " +
                                std::string(control) + "=" + std::string(text));
}

// Row 0 holds the names and is skipped. Short rows and empty cells are dropped, so gaps close up
// and the result can be shorter than the example's grid.
Column example_column(std::string_view group, int sub, std::size_t column) {
    const Example& example = example_for(group, sub);
    Column values;
    for (std::size_t r = 1; r < example.grid.size(); ++r)
        if (column < example.grid[r].size() && !example.grid[r][column].empty())
            values.push_back(example.grid[r][column]);
    return values;
}

PageState example_page(const Example& example) {
    const auto& rows = example.grid;
    std::size_t width = 0;
    for (const auto& row : rows) width = std::max(width, row.size());
    // Unlike example_column, empty cells are kept here, so every value stays in its row. Rows
    // shorter than the widest one read as "".
    std::vector<std::string> names(width);
    std::vector<Column> columns(width);
    std::vector<int> filled;
    for (std::size_t c = 0; c < width; ++c) {
        bool any = false;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const std::string cell = c < rows[r].size() ? rows[r][c] : "";
            if (r == 0)
                names[c] = cell;
            else
                columns[c].push_back(cell);
            any = any || !cell.empty();
        }
        // +1 because grid_of puts example column c at grid column c + 1. A column counts as filled
        // when any cell, its name included, is non-empty.
        if (any) filled.push_back(static_cast<int>(c) + 1);
    }
    // The constructor ticks every column, and check then replaces that with the filled columns
    // plus the example's own ticked list, which may repeat some of them.
    PageState page(example.sub, names, columns);
    filled.insert(filled.end(), example.ticked.begin(), example.ticked.end());
    page.check(filled);
    for (const auto& [control, text] : example.texts) page.texts[control] = text;
    page.note = example.note;
    return page;
}

Outcome run_example(const Example& example) {
    const ActionInfo* action = find_action(example.action);
    if (action == nullptr) throw std::invalid_argument("no action " + example.action);
    // The page is a temporary that lives until the end of this full expression, so the grid and
    // chooser pointers in its input stay valid while the action runs.
    return action->run(example_page(example).input());
}

Lines report_lines(const Outcome& outcome) { return split_lines(report::report_text(outcome.document)); }

Lines table_lines(const Outcome& outcome) {
    Lines lines = report_lines(outcome);
    // split_lines always returns at least one element, so there is a last one to drop: the text
    // after the final CRLF.
    lines.pop_back();
    return lines;
}

// When no line matches, start equals end, left is 0 and the result is empty. Otherwise count is
// capped by the lines that remain: with 10 lines, a match at index 7 and count 4, indices 7–9 are
// returned.
Lines lines_from(const Lines& lines, std::string_view first, std::size_t count) {
    const auto start =
        std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(first); });
    const auto left = static_cast<std::size_t>(lines.end() - start);
    return Lines(start, start + static_cast<std::ptrdiff_t>(std::min(count, left)));
}

Lines lines_from(const Outcome& outcome, std::string_view first) { return lines_from(table_lines(outcome), first); }

// This is a substring search, so any word that contains one of these spellings, such as "inf"
// inside a longer word, also makes it false.
bool prints_no_bad_number(const std::string& document) {
    for (const char* bad : {"nan", "NaN", "inf", "Inf"})
        if (document.find(bad) != std::string::npos) return false;
    return true;
}

::testing::AssertionResult in_order(const std::string& document, const std::vector<std::string>& pieces) {
    // Each piece is searched for only after the end of the previous match, so pieces may not
    // overlap. A failure names the offset where that search began.
    std::size_t from = 0;
    for (const auto& piece : pieces) {
        const std::size_t at = document.find(piece, from);
        if (at == std::string::npos)
            return ::testing::AssertionFailure() << "missing after offset " << from << ": " << piece;
        from = at + piece.size();
    }
    return ::testing::AssertionSuccess();
}

bool has(const std::string& document, const std::string& piece) { return document.find(piece) != std::string::npos; }

// The label and value go into the markup as given, with no escaping.
std::string two_cells(const std::string& label, const std::string& value) {
    return "<tr><td>" + label + "</td><td>" + value + "</td></tr>";
}

std::string title(const std::string& text) { return "<tr><td colspan=\"2\">" + text + "</td></tr>"; }

// No grid and no chooser are set, so an action that reads a grid gets none from this input.
ActionInput input_with(Texts texts, Decimals dec) {
    ActionInput input;
    input.texts = std::move(texts);
    input.dec = dec;
    return input;
}

std::vector<std::string> cells(const Outcome& outcome, const std::string& block, const std::string& label) {
    // Title lines begin with a tab, hence the "\t" prefix. Index 0 is the title itself, so the
    // search starts at 1 and runs on to the end of the table. A label missing from this block can
    // therefore match in a later block.
    const Lines lines = lines_from(outcome, "\t" + block);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::vector<std::string> parts;
        std::size_t from = 0;
        for (std::size_t at = line.find('\t'); at != std::string::npos; at = line.find('\t', from)) {
            parts.push_back(line.substr(from, at - from));
            from = at + 1;
        }
        parts.push_back(line.substr(from));
        // Line "样本量\t25\t25" with label "样本量" gives {"25", "25"}, and label "" matches a names row
        // such as "\tA", giving {"A"}. When nothing matches, the result is empty.
        if (parts.front() == label) return {parts.begin() + 1, parts.end()};
    }
    return {};
}

::testing::AssertionResult ended_on(const Outcome& outcome, const char* message) {
    // A null message expects no messages at all. The checks run in order, and only the first that
    // fails is reported.
    const std::vector<std::string> expected = message ? std::vector<std::string>{message} : std::vector<std::string>{};
    if (!outcome.cleared_first) return ::testing::AssertionFailure() << "the view was not emptied first";
    if (outcome.view != Outcome::View::Clear) return ::testing::AssertionFailure() << "the view did not stay empty";
    if (outcome.messages != expected)
        return ::testing::AssertionFailure() << "messages: " << ::testing::PrintToString(outcome.messages);
    return ::testing::AssertionSuccess();
}

}  // namespace velmora::test
