#include "cli/run_action.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>

#include "numeric/rounding.h"

#include "analyses/categorical/batch.h"
#include "analyses/categorical/contingency.h"
#include "cli/cli_error.h"
#include "data/chooser.h"
#include "data/data_file.h"
#include "data/grid_text.h"
#include "data/workbook.h"
#include "report/html.h"

namespace velmora::cli {

namespace {

bool reads_grid(const ActionInfo& action, const std::string& grid) {
    const std::vector<std::string> grids = action.grids();
    return std::ranges::find(grids, grid) != grids.end();
}

void require_known_controls(const ActionInfo& action, const Request& request) {
    for (const auto& [name, text] : request.controls) {
        const Control* control = action.input(name);
        if (control && control->kind != InputKind::Grid) continue;
        std::string known;
        for (const auto& input : action.inputs)
            if (input.kind != InputKind::Grid) known += (known.empty() ? "" : " ") + input.name;
        throw CliError(action.name + " has no input \"" + name + "\"" +
                       (known.empty() ? std::string("; it reads no controls")
                                      : "; its inputs are " + known));
    }
}

// A combo box is chosen by an item's caption or by its index.
std::string combo_index(const Control& control, const std::string& text) {
    const auto item = std::ranges::find(control.items, text);
    if (item != control.items.end()) return std::to_string(item - control.items.begin());
    const auto index = TryStrToInt(text);
    if (index && *index >= 0 && *index < static_cast<long long>(control.items.size()))
        return std::to_string(*index);
    std::string items;
    for (std::size_t i = 0; i < control.items.size(); ++i)
        items += (i ? ", " : "") + std::to_string(i) + " " + control.items[i];
    throw CliError(control.name + " has no item \"" + text + "\"; its items are " + items);
}

// The text the page would hold for what the user gave: a check box or
// radio button takes 1 or 0, a spinner a whole number within its range.
std::string page_text(const Control& control, const std::string& given) {
    switch (control.kind) {
        case InputKind::Check:
        case InputKind::Radio:
            if (given != "1" && given != "0")
                throw CliError(control.name + " is a " + std::string(kind_name(control.kind)) +
                               "; give 1 (checked) or 0");
            return given;
        case InputKind::Combo:
            return combo_index(control, given);
        case InputKind::Spinner: {
            const auto value = TryStrToInt(given);
            if (!value || *value < control.low || *value > control.high)
                throw CliError(control.name + " is a spinner from " + std::to_string(control.low) +
                               " to " + std::to_string(control.high) + ", not \"" + given + "\"");
            return std::to_string(*value);
        }
        default:
            return given;
    }
}

// Every input's text as the page holds it: what the user gave, else what
// the page starts with.
std::map<std::string, std::string> page_texts(const ActionInfo& action, const Request& request) {
    std::map<std::string, std::string> texts;
    for (const auto& control : action.inputs) {
        if (control.kind == InputKind::Grid) continue;
        const auto given = request.controls.find(control.name);
        texts[control.name] =
            given == request.controls.end() ? control.initial : page_text(control, given->second);
    }
    return texts;
}

// --grid's file and, for a workbook, --sheet.
struct GridFile {
    std::string file;
    std::optional<std::string> sheet;
};

std::string input_bytes(const GridFile& source) {
    if (source.file == kStandardInput) return {std::istreambuf_iterator<char>(std::cin), {}};
    std::ifstream in(source.file, std::ios::binary);
    if (!in) throw DataFileError("无法读取文件“" + source.file + "”。");
    return {std::istreambuf_iterator<char>(in), {}};
}

// The named sheet of the workbook.
Table sheet_rows(const GridFile& source) {
    const std::string name = source.file == kStandardInput ? "标准输入" : source.file;
    std::string bytes = input_bytes(source);
    if (!looks_like_workbook(bytes)) throw CliError("--sheet applies to an .xlsx workbook; " + name + " is not one");
    const Workbook workbook(std::move(bytes), name);
    const auto& names = workbook.sheet_names();
    const auto found = std::find(names.begin(), names.end(), *source.sheet);
    if (found == names.end())
        throw DataFileError("文件“" + name + "”中没有名为“" + *source.sheet + "”的工作表。");
    return workbook.sheet_rows(static_cast<std::size_t>(found - names.begin()));
}

// The rows of --grid's file (a workbook's first sheet unless --sheet names
// another); "-" reads standard input, so a script can pipe its data in.
Table file_rows(const GridFile& source) {
    try {
        if (source.sheet) return sheet_rows(source);
        if (source.file != kStandardInput) return read_data_file(source.file, source.file).rows;
        return parse_data_file(input_bytes(source), "标准输入").rows;
    } catch (const DataFileError& error) {
        throw CliError(error.what());
    }
}

// The raw-data grid as the file fills it: a text file is read straight
// into the grid, without rows of texts between.
GridModel file_grid(const GridFile& source) {
    try {
        if (source.sheet) return raw_grid(sheet_rows(source));
        if (source.file != kStandardInput) return read_data_grid(source.file, source.file).grid;
        return parse_data_grid(input_bytes(source), "标准输入").grid;
    } catch (const DataFileError& error) {
        throw CliError(error.what());
    }
}

// A cell as one clipboard field: a tab or line break inside a quoted field
// would otherwise start a new cell.
std::string clipboard_field(std::string cell) {
    std::replace_if(cell.begin(), cell.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return cell;
}

// The file's rows as the clipboard text a whole-table paste takes.
std::string table_text(const GridFile& file) {
    std::string text;
    for (const auto& row : file_rows(file)) {
        for (std::size_t c = 0; c < row.size(); ++c) text += (c ? "\t" : "") + clipboard_field(row[c]);
        text += "\r\n";
    }
    return text;
}

// A table grid as its page starts (2 x 2 data cells, the R×R table 3 x 3),
// or with the file's cells pasted whole from its first data cell, as the
// page's paste does.
GridModel table_grid(const std::optional<GridFile>& file, bool square) {
    GridModel grid(square ? 4 : 3, square ? 4 : 3);
    if (file) pasteWholeTable(grid, table_text(*file), square);
    return grid;
}

// The batch window's input grid with the file's cells pasted at its first
// count, where the window opens with the cursor.
GridModel batch_grid(const std::optional<GridFile>& file) {
    GridModel grid = batch_input_grid();
    if (file) pasteBlock(grid, 1, 2, table_text(*file));
    return grid;
}

GridModel page_grid(const std::string& name, const std::optional<GridFile>& file) {
    if (name == kBatchInputGrid) return batch_grid(file);
    if (name != kRawGrid) return table_grid(file, name == kRxrGrid);
    return file ? file_grid(*file) : GridModel(kDefaultDataRows + 2, kGridColumns + 1);
}

ColumnChooser chooser_for(const Request& request) {
    if (!request.select) return ColumnChooser{};
    ColumnChooser chooser;
    chooser.entries.clear();
    for (int column : *request.select) chooser.entries.push_back({column, true});
    return chooser;
}

// A sub-analysis the action does not serve would run nothing at all.
void require_served_sub(const ActionInfo& action, const Request& request) {
    if (!request.sub || action.subs.empty() || action.serves(*request.sub)) return;
    std::string served;
    for (const auto& sub : action.subs) served += (served.empty() ? "" : ", ") + std::to_string(sub.sub);
    throw CliError(action.name + " serves --sub " + served + ", not " + std::to_string(*request.sub));
}

void require_usable_options(const ActionInfo& action, const Request& request) {
    require_served_sub(action, request);
    if (request.grid_file && action.grids().empty())
        throw CliError(action.name + " reads no grid; --grid does not apply");
    if (request.sheet && !request.grid_file) throw CliError("--sheet names a sheet of the --grid workbook; give --grid");
    if (request.select && !reads_grid(action, kRawGrid))
        throw CliError(action.name + " does not read the raw-data grid; --select does not apply");
}

std::string one_line(std::string message) {
    std::replace(message.begin(), message.end(), '\r', ' ');
    std::replace(message.begin(), message.end(), '\n', ' ');
    return message;
}

}  // namespace

Page::Page(const ActionInfo& action, const Request& request, const Decimals& dec,
           const report::Style& style) {
    require_known_controls(action, request);
    require_usable_options(action, request);
    // --grid fills the first grid the action reads; the others start empty.
    const std::vector<std::string> grids = action.grids();
    const auto file = request.grid_file ? std::optional<GridFile>({*request.grid_file, request.sheet}) : std::nullopt;
    for (std::size_t i = 0; i < grids.size(); ++i)
        grids_.emplace(grids[i], page_grid(grids[i], i == 0 ? file : std::nullopt));
    chooser_ = chooser_for(request);

    input_.texts = page_texts(action, request);
    for (const auto& [name, grid] : grids_) input_.grids[name] = &grid;
    if (reads_grid(action, kRawGrid)) input_.chooser = &chooser_;
    input_.sub = request.sub.value_or(default_sub(action));
    input_.dec = dec;
    input_.style = style;
    input_.seed = request.seed;
}

Decimals decimals_for(const Request& request, const Decimals& defaults) {
    Decimals dec = defaults;
    if (request.test_dec) dec.test_dec = *request.test_dec;
    if (request.p_dec) dec.p_dec = *request.p_dec;
    if (request.proc_dec) dec.proc_dec = *request.proc_dec;
    return dec;
}

int default_sub(const ActionInfo& action) { return action.subs.empty() ? 0 : action.subs.front().sub; }

// From the name row and column 1 down and right to the last filled cell;
// empty when the data cells are all empty.
GridRect filled_block(const GridModel& grid) {
    GridRect block{1, 1, 0, 0};
    for (int c = 1; c < grid.columnCount(); ++c) {
        const int last = grid.lastFilledRow(c);
        if (last < 1) continue;
        block.bottom = std::max(block.bottom, last);
        block.right = c;
    }
    return block;
}

// The batch window's result grid: its title row and every row down to the
// last table, all columns.
GridRect result_block(const GridModel& grid) {
    int last = 0;
    for (int c = 0; c < grid.columnCount(); ++c) last = std::max(last, grid.lastFilledRow(c));
    return {0, 0, last, grid.columnCount() - 1};
}

// The grid an action answers with instead of a report, as a file --grid
// reads back: the raw-data grid the random samples fill, from its name row,
// or the batch window's result grid, from its title row; tab-separated, and
// with --text as the grid's copy puts it on the clipboard (CR LF after every
// row).
std::string written_grid_text(const Outcome& outcome, bool as_text) {
    std::string text;
    if (const auto raw = outcome.grids.find(kRawGrid); raw != outcome.grids.end()) {
        const GridRect block = filled_block(raw->second);
        if (block.rows() > 0) text = StringGridSelectText(raw->second, block);
    } else if (const auto result = outcome.grids.find(kBatchResultGrid); result != outcome.grids.end()) {
        text = StringGridSelectText(result->second, result_block(result->second));
    }
    if (!as_text) std::erase(text, '\r');
    return text;
}

Shown show(const Outcome& outcome, bool as_text) {
    Shown shown;
    for (const auto& message : outcome.messages) shown.messages.push_back(one_line(message));
    if (outcome.view == Outcome::View::Show) {
        shown.out = as_text ? report::report_text(outcome.document) : outcome.document + "\n";
        shown.status = 0;
    } else if (!outcome.value.empty()) {
        shown.out = outcome.value + "\n";
        shown.status = 0;
    } else if (!shown.messages.empty()) {
        shown.status = 2;
    } else {
        shown.out = written_grid_text(outcome, as_text);
        shown.status = shown.out.empty() ? 1 : 0;
    }
    return shown;
}

}  // namespace velmora::cli
