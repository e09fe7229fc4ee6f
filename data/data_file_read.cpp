// Reading a data file: bytes checked and decoded (data/text_encoding.h),
// then split into fields the way RFC 4180 describes CSV.
#include <algorithm>

#include "data/data_file.h"
#include "data/file_bytes.h"
#include "data/workbook.h"

namespace velmora {

namespace {

std::string quoted(std::string_view file_name) { return "“" + std::string(file_name) + "”"; }

// "文件“x.csv”第3行" + what is wrong there.
DataFileError line_error(std::string_view file_name, int line, std::string_view what) {
    return DataFileError("文件" + quoted(file_name) + "第" + std::to_string(line) + "行" +
                         std::string(what));
}

DataFileError file_error(std::string_view file_name, std::string_view what) {
    return DataFileError("文件" + quoted(file_name) + std::string(what));
}

// The line holding text[offset]; CR LF, LF and a lone CR each end a line.
int line_of(std::string_view text, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++line;
    return line;
}

// Control bytes other than tab and the line ends never occur in text, in
// either encoding; they mark a spreadsheet's own format, a picture, a zip.
std::size_t first_binary_byte(std::string_view bytes) {
    const auto binary = std::ranges::find_if(bytes, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && c != '\t' && c != '\n' && c != '\r';
    });
    return binary == bytes.end() ? std::string_view::npos
                                 : static_cast<std::size_t>(binary - bytes.begin());
}

std::string decoded_text(std::string_view bytes, std::string_view file_name, TextEncoding& encoding) {
    // Excel's "Unicode text" export; named so the user knows what to change.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        throw file_error(file_name, "是UTF-16编码的文本，请另存为UTF-8编码后再打开。");
    if (const std::size_t binary = first_binary_byte(bytes); binary != std::string_view::npos)
        throw line_error(file_name, line_of(bytes, binary), "含有二进制字符，不是CSV或TSV文本文件。");
    DecodedText decoded = decode_text(bytes);
    if (!decoded.ok())
        throw line_error(file_name, line_of(bytes, decoded.bad_offset),
                         "不是UTF-8或GB18030编码的文本。");
    encoding = decoded.encoding;
    return std::move(decoded.utf8);
}

// Tab-separated when the first line holds a tab, else comma-separated.
char separator_of(std::string_view text) {
    const std::string_view first_line = text.substr(0, text.find_first_of("\r\n"));
    return first_line.find('\t') != std::string_view::npos ? '\t' : ',';
}

// Splits the text into rows of fields, RFC 4180 style: a field that starts
// with a double quote runs to the matching quote, "" inside it is one quote,
// and separators and line breaks inside it are part of the field. Text after
// the closing quote is kept as it stands, as spreadsheets do.
class Splitter {
public:
    Splitter(std::string_view text, char separator, std::string_view file_name, int max_columns)
        : text_(text), separator_(separator), file_name_(file_name), max_columns_(max_columns) {}

    Table rows() {
        while (pos_ < text_.size()) read_row();
        return std::move(table_);
    }

private:
    void read_row() {
        const std::size_t start = pos_;
        std::vector<std::string> row;
        row.reserve(width_);  // rows of a file are mostly alike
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
        if (row.size() > static_cast<std::size_t>(max_columns_))
            throw line_error(file_name_, line_of(text_, start),
                             "有" + std::to_string(row.size()) + "列，超过了数据表格的" +
                                 std::to_string(max_columns_) + "列。");
        width_ = std::max(width_, row.size());
        table_.push_back(std::move(row));
    }

    std::string read_field() {
        std::string field;
        if (pos_ < text_.size() && text_[pos_] == '"') read_quoted(field);
        const std::size_t end = std::min(text_.find_first_of(stops(), pos_), text_.size());
        field.append(text_.substr(pos_, end - pos_));
        pos_ = end;
        return field;
    }

    void read_quoted(std::string& field) {
        const std::size_t opened = pos_++;
        for (;;) {
            if (pos_ >= text_.size())
                throw line_error(file_name_, line_of(text_, opened), "的引号没有闭合。");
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

    // What ends an unquoted field: the separator or a line break.
    std::string_view stops() const { return separator_ == '\t' ? "\t\r\n" : ",\r\n"; }

    // CR LF, LF or a lone CR ends a line.
    void skip_line_break() {
        if (text_[pos_] == '\r') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    }

    std::string_view text_;
    char separator_;
    std::string_view file_name_;
    int max_columns_;
    std::size_t pos_ = 0;
    std::size_t width_ = 0;
    Table table_;
};

void pad_rows(Table& table) {
    std::size_t width = 0;
    for (const auto& row : table) width = std::max(width, row.size());
    for (auto& row : table) row.resize(width);
}

}  // namespace

DataFile parse_data_file(std::string_view bytes, std::string_view file_name, int max_columns) {
    if (looks_like_workbook(bytes) || has_workbook_name(file_name)) return parse_workbook(bytes, file_name, max_columns);
    DataFile file;
    const std::string text = decoded_text(bytes, file_name, file.encoding);
    file.rows = Splitter(text, separator_of(text), file_name, max_columns).rows();
    while (!file.rows.empty() && file.rows.back().empty()) file.rows.pop_back();
    if (file.rows.empty()) throw file_error(file_name, "中没有数据。");
    pad_rows(file.rows);
    return file;
}

DataFile read_data_file(const std::filesystem::path& path, std::string_view file_name,
                        int max_columns) {
    return parse_data_file(data_file_bytes(path, file_name), file_name, max_columns);
}

GridModel raw_grid(const Table& rows, int min_rows, int columns) {
    const int row_count = std::max(min_rows, static_cast<int>(rows.size()) + 1);
    GridModel grid(row_count, columns + 1);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            grid.setCell(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
    return grid;
}

}  // namespace velmora
