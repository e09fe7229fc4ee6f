// Writing the raw-data grid as an .xlsx workbook with libxlsxwriter, which
// writes only to a file: the workbook goes to a temporary file whose bytes
// are returned, so the caller replaces its target as it does for CSV.
#include <stdlib.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "data/workbook.h"

namespace velmora {

namespace {

constexpr std::size_t kExcelCellCharacters = 32767;
constexpr int kExcelRows = 1048576;

std::string quoted(std::string_view text) { return "“" + std::string(text) + "”"; }

DataFileError not_saved(std::string_view file_name, std::string_view why) {
    return DataFileError(std::string(why) + "，没有保存" + quoted(file_name) + "。");
}

std::size_t characters(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The number a cell holds when its text is exactly what reading the
// workbook back gives for it (the shortest text of a double that
// libxlsxwriter's 16 significant digits keep); any other text stays text.
std::optional<double> exact_number(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    char shortest[32];
    const auto written = std::to_chars(shortest, shortest + sizeof shortest, value);
    if (std::string_view(shortest, static_cast<std::size_t>(written.ptr - shortest)) != text) return std::nullopt;
    char sixteen[40];
    std::snprintf(sixteen, sizeof sixteen, "%.16G", value);
    double back = 0;
    std::from_chars(sixteen, sixteen + std::char_traits<char>::length(sixteen), back);
    if (back != value) return std::nullopt;
    return value;
}

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Excel reads "_xHHHH_" in a text as the character HHHH, so a text that
// holds one literally has its underscore written as "_x005F_";
// libxlsxwriter escapes only the control characters.
std::string excel_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.size() >= 7 && rest.starts_with("_x") && rest[6] == '_' &&
            std::all_of(rest.begin() + 2, rest.begin() + 6, is_hex))
            out += "_x005F";
        out += text[i];
    }
    return out;
}

struct Extent {
    int rows = 0, columns = 0;
};

Extent used_extent(const GridModel& grid) {
    Extent extent;
    for (int c = 1; c < grid.columnCount(); ++c) {
        const int filled = grid.lastFilledRow(c);
        if (filled == 0) continue;
        extent.columns = c;
        extent.rows = std::max(extent.rows, filled);
    }
    return extent;
}

class TemporaryFile {
public:
    TemporaryFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-XXXXXX.xlsx").string();
        const int fd = mkstemps(pattern.data(), 5);
        if (fd >= 0) {
            ::close(fd);
            path_ = pattern;
        }
    }
    ~TemporaryFile() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove(path_, ignored);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void write_cells(lxw_worksheet* sheet, const GridModel& grid, Extent extent, std::string_view file_name) {
    for (int r = 1; r <= extent.rows; ++r)
        for (int c = 1; c <= extent.columns; ++c) {
            const std::string cell(grid.cell(r, c));
            if (cell.empty()) continue;
            const auto row = static_cast<lxw_row_t>(r - 1);
            const auto column = static_cast<lxw_col_t>(c - 1);
            if (const auto number = exact_number(cell)) {
                worksheet_write_number(sheet, row, column, *number, nullptr);
                continue;
            }
            if (characters(cell) > kExcelCellCharacters)
                throw not_saved(file_name, "第" + std::to_string(r) + "行第" + std::to_string(c) +
                                               "列的内容超过了Excel单元格的32767个字符");
            worksheet_write_string(sheet, row, column, excel_text(cell).c_str(), nullptr);
        }
}

}  // namespace

std::string workbook_bytes(const GridModel& grid, std::string_view file_name) {
    const Extent extent = used_extent(grid);
    if (extent.columns == 0) return {};
    if (extent.rows > kExcelRows) throw not_saved(file_name, "数据超过了Excel工作表的1048576行");
    const TemporaryFile file;
    if (file.path().empty()) throw not_saved(file_name, "无法建立临时文件");
    // Rows are written in order, so the sheet streams to disk instead of
    // being held in memory whole.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(file.path().c_str(), &options);
    if (!workbook) throw not_saved(file_name, "无法建立工作簿");
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "数据");
    try {
        write_cells(sheet, grid, extent, file_name);
    } catch (...) {
        workbook_close(workbook);
        throw;
    }
    if (workbook_close(workbook) != LXW_NO_ERROR) throw not_saved(file_name, "写入工作簿失败");
    std::ifstream in(file.path(), std::ios::binary);
    if (!in.is_open()) throw not_saved(file_name, "无法读取写好的工作簿");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

}  // namespace velmora
