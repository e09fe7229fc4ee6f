#include "cli/grid_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/cli_error.h"

namespace velmora::cli {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Length of the UTF-8 sequence starting at text[i], or 0 when it is not one
// (bad lead byte, missing continuation, overlong form, surrogate, > U+10FFFF).
std::size_t utf8_sequence_length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead == 0xE0) length = 3, low = 0xA0;
    else if (lead == 0xED) length = 3, high = 0x9F;
    else if (lead >= 0xE1 && lead <= 0xEF) length = 3;
    else if (lead == 0xF0) length = 4, low = 0x90;
    else if (lead == 0xF4) length = 4, high = 0x8F;
    else if (lead >= 0xF1 && lead <= 0xF3) length = 4;
    else return 0;
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

int line_of(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

void require_utf8(std::string_view text) {
    // Excel's "Unicode text" export; named so the user knows what to change.
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        throw CliError("line 1: the file is UTF-16 text (save the file as UTF-8)");
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8_sequence_length(text, i);
        if (length == 0)
            throw CliError("line " + std::to_string(line_of(text, i)) +
                           " is not UTF-8 text (save the file as UTF-8)");
        i += length;
    }
}

// Tab-separated when the first line holds a tab, else comma-separated.
char separator_of(std::string_view text) {
    const std::string_view first_line = text.substr(0, text.find('\n'));
    return first_line.find('\t') != std::string_view::npos ? '\t' : ',';
}

// Splits the text into rows of fields, RFC 4180 style: a field that starts
// with a double quote runs to the matching quote, "" inside it is one quote,
// and separators and line breaks inside it are part of the field. Text after
// the closing quote is kept as it stands, as spreadsheets do.
class Splitter {
public:
    Splitter(std::string_view text, char separator) : text_(text), separator_(separator) {}

    Table rows() {
        while (pos_ < text_.size()) read_row();
        return std::move(table_);
    }

private:
    void read_row() {
        const std::size_t start = pos_;
        std::vector<std::string> row;
        for (;;) {
            row.push_back(read_field());
            if (pos_ >= text_.size()) break;
            if (text_[pos_] == separator_) {
                ++pos_;
                continue;
            }
            skip_line_break();
            break;
        }
        // Empty fields at the end say nothing (spreadsheets pad rows with
        // separators); the rows are padded back to one width afterwards.
        while (!row.empty() && row.back().empty()) row.pop_back();
        if (row.size() > static_cast<std::size_t>(kGridColumns))
            throw CliError("line " + std::to_string(line_of(text_, start)) + " has " +
                           std::to_string(row.size()) + " columns; the data grid has " +
                           std::to_string(kGridColumns));
        table_.push_back(std::move(row));
    }

    std::string read_field() {
        std::string field;
        if (pos_ < text_.size() && text_[pos_] == '"') read_quoted(field);
        while (pos_ < text_.size() && text_[pos_] != separator_ && !at_line_break())
            field += text_[pos_++];
        return field;
    }

    void read_quoted(std::string& field) {
        const std::size_t opened = pos_++;
        for (;;) {
            if (pos_ >= text_.size())
                throw CliError("line " + std::to_string(line_of(text_, opened)) +
                               ": a quoted field is not closed");
            const char c = text_[pos_++];
            if (c != '"') {
                if (c != '\r' || pos_ >= text_.size() || text_[pos_] != '\n') field += c;
                continue;
            }
            if (pos_ < text_.size() && text_[pos_] == '"') {
                field += '"';
                ++pos_;
                continue;
            }
            return;
        }
    }

    bool at_line_break() const { return text_[pos_] == '\n' || text_[pos_] == '\r'; }

    // CR LF, LF or a lone CR ends a line.
    void skip_line_break() {
        if (text_[pos_] == '\r') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    }

    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
    Table table_;
};

void pad_rows(Table& table) {
    std::size_t width = 0;
    for (const auto& row : table) width = std::max(width, row.size());
    for (auto& row : table) row.resize(width);
}

}  // namespace

Table parse_table(std::string_view text) {
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    require_utf8(text);
    Table table = Splitter(text, separator_of(text)).rows();
    while (!table.empty() && table.back().empty()) table.pop_back();
    if (table.empty()) throw CliError("the file is empty");
    pad_rows(table);
    return table;
}

GridModel raw_grid(const Table& table) {
    const int rows = std::max(kDefaultDataRows + 2, static_cast<int>(table.size()) + 1);
    GridModel grid(rows, kGridColumns + 1);
    for (std::size_t r = 0; r < table.size(); ++r)
        for (std::size_t c = 0; c < table[r].size(); ++c)
            grid.setCell(static_cast<int>(r) + 1, static_cast<int>(c) + 1, table[r][c]);
    return grid;
}

std::string read_file(const std::filesystem::path& path) {
    if (path == kStandardInput) {
        std::ostringstream bytes;
        bytes << std::cin.rdbuf();
        return std::move(bytes).str();
    }
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw CliError(path.string() + " is a folder, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw CliError("cannot read " + path.string() + ": " + std::strerror(errno));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) throw CliError("cannot read " + path.string());
    return std::move(bytes).str();
}

Table load_table(const std::filesystem::path& path) {
    const std::string bytes = read_file(path);
    try {
        return parse_table(bytes);
    } catch (const CliError& error) {
        const std::string name = path == kStandardInput ? "standard input" : path.string();
        throw CliError(name + ": " + error.what());
    }
}

}  // namespace velmora::cli
