// Reading a data file: bytes checked and decoded (data/text_encoding.h),
// then split into fields the way RFC 4180 describes CSV.
#include <algorithm>
#include <climits>
#include <span>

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

// The text as UTF-8: the bytes themselves when they are UTF-8 already (a
// byte-order mark left off), else their decoding, kept in `decoded`.
std::string_view decoded_text(std::string_view bytes, std::string_view file_name,
                              TextEncoding& encoding, std::string& decoded) {
    // Excel's "Unicode text" export; named so the user knows what to change.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        throw file_error(file_name, "是UTF-16编码的文本，请另存为UTF-8编码后再打开。");
    if (const std::size_t binary = first_binary_byte(bytes); binary != std::string_view::npos)
        throw line_error(file_name, line_of(bytes, binary), "含有二进制字符，不是CSV或TSV文本文件。");
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    const bool marked = bytes.starts_with(kBom);
    if (const std::string_view body = marked ? bytes.substr(kBom.size()) : bytes;
        first_invalid_utf8(body) == std::string_view::npos) {
        encoding = marked ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
        return body;
    }
    DecodedText text = decode_text(bytes);
    if (!text.ok())
        throw line_error(file_name, line_of(bytes, text.bad_offset), "不是UTF-8或GB18030编码的文本。");
    encoding = text.encoding;
    decoded = std::move(text.utf8);
    return decoded;
}

// Tab-separated when the first line holds a tab, else comma-separated.
char separator_of(std::string_view text) {
    const std::string_view first_line = text.substr(0, text.find_first_of("\r\n"));
    return first_line.find('\t') != std::string_view::npos ? '\t' : ',';
}

// Splits the text into rows of fields, RFC 4180 style: a field that starts
// with a double quote runs to the matching quote, "" inside it is one quote,
// and separators and line breaks inside it are part of the field. Text after
// the closing quote is kept as it stands, as spreadsheets do. Each row goes
// to the sink as views of its fields (empty fields at its end dropped),
// valid until the next row: an unquoted field is a view of the text itself,
// so a large file is split without a copy per cell.
class Splitter {
public:
    Splitter(std::string_view text, std::string_view file_name, int max_columns)
        : text_(text), separator_(separator_of(text)), file_name_(file_name), max_columns_(max_columns) {}

    template <typename Sink>
    void split(Sink&& sink) {
        while (pos_ < text_.size()) {
            read_row();
            sink(std::span<const std::string_view>(views_));
        }
    }

private:
    // Where a field's text is: in the text, or unquoted into quoted_[index].
    struct Field {
        std::size_t start = 0, size = 0;
        int quoted = -1;
    };

    void read_row() {
        const std::size_t start = pos_;
        fields_.clear();
        quoted_count_ = 0;
        for (;;) {
            fields_.push_back(read_field());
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
        while (!fields_.empty() && fields_.back().size == 0) fields_.pop_back();
        if (fields_.size() > static_cast<std::size_t>(max_columns_))
            throw line_error(file_name_, line_of(text_, start),
                             "有" + std::to_string(fields_.size()) + "列，超过了数据表格的" +
                                 std::to_string(max_columns_) + "列。");
        views_.clear();
        for (const Field& field : fields_)
            views_.push_back(field.quoted < 0 ? text_.substr(field.start, field.size)
                                              : std::string_view(quoted_[std::size_t(field.quoted)]));
    }

    Field read_field() {
        if (pos_ < text_.size() && text_[pos_] == '"') return read_quoted_field();
        const std::size_t end = field_end();
        const Field field{pos_, end - pos_};
        pos_ = end;
        return field;
    }

    Field read_quoted_field() {
        if (quoted_count_ == quoted_.size()) quoted_.emplace_back();
        std::string& field = quoted_[quoted_count_];
        field.clear();
        read_quoted(field);
        const std::size_t end = field_end();
        field.append(text_.substr(pos_, end - pos_));
        pos_ = end;
        return {0, field.size(), static_cast<int>(quoted_count_++)};
    }

    // Where an unquoted field (or the rest after a closing quote) ends: at
    // the separator, a line break or the end of the text.
    std::size_t field_end() const { return std::min(text_.find_first_of(stops(), pos_), text_.size()); }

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
    std::vector<Field> fields_;
    std::vector<std::string> quoted_;  // reused from row to row
    std::size_t quoted_count_ = 0;
    std::vector<std::string_view> views_;
};

void pad_rows(Table& table) {
    std::size_t width = 0;
    for (const auto& row : table) width = std::max(width, row.size());
    for (auto& row : table) row.resize(width);
}

// Upper bound on the rows of a text: every row but the last ends in a line
// break (CR LF, LF or a lone CR), and quoted breaks only join rows.
std::size_t most_rows(std::string_view text) {
    std::size_t breaks = static_cast<std::size_t>(std::ranges::count(text, '\n'));
    if (text.find('\r') != std::string_view::npos)
        for (std::size_t i = 0; i < text.size(); ++i)
            breaks += text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n');
    return breaks + 1;
}

}  // namespace

DataFile parse_data_file(std::string_view bytes, std::string_view file_name, int max_columns) {
    if (looks_like_workbook(bytes) || has_workbook_name(file_name)) return parse_workbook(bytes, file_name, max_columns);
    DataFile file;
    std::string decoded;
    const std::string_view text = decoded_text(bytes, file_name, file.encoding, decoded);
    Splitter(text, file_name, max_columns).split([&](std::span<const std::string_view> fields) {
        file.rows.emplace_back(fields.begin(), fields.end());
    });
    while (!file.rows.empty() && file.rows.back().empty()) file.rows.pop_back();
    if (file.rows.empty()) throw file_error(file_name, "中没有数据。");
    pad_rows(file.rows);
    return file;
}

DataFile read_data_file(const std::filesystem::path& path, std::string_view file_name,
                        int max_columns) {
    return parse_data_file(data_file_bytes(path, file_name), file_name, max_columns);
}

DataGrid data_grid(const DataFile& file, int min_rows, int columns) {
    return {raw_grid(file.rows, min_rows, columns), file.encoding, static_cast<int>(file.rows.size()),
            static_cast<int>(file.rows.front().size())};
}

DataGrid parse_data_grid(std::string_view bytes, std::string_view file_name, int min_rows, int columns) {
    if (looks_like_workbook(bytes) || has_workbook_name(file_name))
        return data_grid(parse_workbook(bytes, file_name, columns), min_rows, columns);
    DataGrid file;
    std::string decoded;
    const std::string_view text = decoded_text(bytes, file_name, file.encoding, decoded);
    const std::size_t row_bound = most_rows(text);
    GridModel& grid = file.grid;
    grid.resize(static_cast<int>(std::clamp<std::size_t>(row_bound + 1, std::size_t(min_rows), INT_MAX)), columns + 1);
    int row = 1;  // the grid row of the next file row
    Splitter(text, file_name, columns).split([&](std::span<const std::string_view> fields) {
        for (std::size_t c = 0; c < fields.size(); ++c) {
            if (fields[c].empty()) continue;
            const int col = static_cast<int>(c) + 1;
            // A column with a value in the first data row most likely runs
            // down the file: its storage is made once.
            if (row == 2) grid.reserveRows(col, grid.rowCount());
            grid.setCell(row, col, fields[c]);
        }
        if (!fields.empty()) {
            file.rows = row;
            file.variables = std::max(file.variables, static_cast<int>(fields.size()));
        }
        ++row;
    });
    if (file.rows == 0) throw file_error(file_name, "中没有数据。");
    grid.resize(std::max(min_rows, file.rows + 1), columns + 1);
    return file;
}

DataGrid read_data_grid(const std::filesystem::path& path, std::string_view file_name, int min_rows,
                        int columns) {
    return parse_data_grid(data_file_bytes(path, file_name), file_name, min_rows, columns);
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
