// Reading an .xlsx workbook: the archive through libzip, each XML part
// through XmlReader, and the parts tied together by their relationships, so
// a workbook from any writer (Excel, WPS, LibreOffice, libraries) is read by
// what it declares rather than by fixed part names.
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>

#include "data/cell_format.h"
#include "data/workbook.h"
#include "data/xml_reader.h"

namespace velmora {

namespace {

// A workbook starts as a zip archive: either a local-file header, or the end-of-directory record
// that opens an archive with no entries. The OLE signature marks a compound file, which
// open_archive refuses as old or locked rather than damaged.
constexpr std::string_view kZipSignature = "PK\x03\x04";
constexpr std::string_view kEmptyZipSignature = "PK\x05\x06";
constexpr std::string_view kOleSignature = "\xD0\xCF\x11\xE0";
// Excel's sheet size: cell references and row numbers beyond it make the sheet damaged.
constexpr int kExcelRows = 1048576;
constexpr int kExcelColumns = 16384;
// Parts are unpacked 64 KiB at a time, so the size cap is checked as bytes arrive rather than
// against the size the archive declares.
constexpr std::size_t kReadChunk = 1 << 16;

std::string quoted(std::string_view text) { return "“" + std::string(text) + "”"; }

DataFileError damaged(std::string_view file_name) {
    return DataFileError("文件" + quoted(file_name) + "已损坏，或不是Excel工作簿（.xlsx）。");
}

DataFileError old_or_locked(std::string_view file_name) {
    return DataFileError("文件" + quoted(file_name) +
                         "是旧版Excel工作簿（.xls）或设有密码的工作簿，无法读取；请在Excel中取消密码，"
                         "另存为.xlsx工作簿后再打开。");
}

DataFileError too_large(std::string_view file_name, std::string_view what) {
    return DataFileError("文件" + quoted(file_name) + std::string(what) + "，没有读入。");
}

// Whole megabytes, rounded down: the default 512 << 20 gives "512 MB".
std::string megabytes(std::size_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

// Deleters for the unique_ptrs that hold libzip handles; zip_discard closes the archive without
// writing anything back.
struct ZipDiscard {
    void operator()(zip_t* zip) const { zip_discard(zip); }
};
struct ZipFileClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

struct Relationship {
    std::string type;
    std::string target;  // the part's path inside the archive
};

// Matches only the last segment of the type URI, so a kind is found whatever namespace the writer
// used.
bool type_is(const Relationship& relationship, std::string_view kind) {
    return relationship.type.ends_with("/" + std::string(kind));
}

// A relationship's target as a path inside the archive: relative to the
// source part's folder unless it starts at the root.
std::string resolved_path(std::string_view folder, std::string_view target) {
    // Example: folder "xl/" and target "../media/a.xml" join to "xl/../media/a.xml". The ".." pops
    // "xl", leaving "media/a.xml". A ".." at the top is ignored, so no path climbs above the
    // archive's root.
    std::vector<std::string> segments;
    const std::string whole = target.starts_with('/') ? std::string(target.substr(1)) : std::string(folder) + std::string(target);
    std::size_t start = 0;
    // The loop runs once more after the last slash (start may equal size) so the final segment is
    // taken. Empty and "." segments, such as those from doubled slashes, are skipped.
    while (start <= whole.size()) {
        const std::size_t slash = std::min(whole.find('/', start), whole.size());
        const std::string segment = whole.substr(start, slash - start);
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = slash + 1;
    }
    std::string path;
    for (const auto& segment : segments) path += (path.empty() ? "" : "/") + segment;
    return path;
}

// Keeps the trailing slash so resolved_path can append a target directly; a part at the root gives
// "".
std::string folder_of(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? "" : std::string(path.substr(0, slash + 1));
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; the empty path gives "_rels/.rels", the
// package's own relationships.
std::string relationships_path(std::string_view part) {
    const std::size_t slash = part.rfind('/');
    const std::size_t name = slash == std::string_view::npos ? 0 : slash + 1;
    return std::string(part.substr(0, name)) + "_rels/" + std::string(part.substr(name)) + ".rels";
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The UTF-16 unit of "_xHHHH_" at text[pos], or -1.
int escaped_unit(std::string_view text, std::size_t pos) {
    // Needs seven characters: "_x", four hex digits of either case, then "_". For example,
    // "_x000D_" gives 13.
    if (pos + 7 > text.size() || text.substr(pos, 2) != "_x" || text[pos + 6] != '_') return -1;
    int unit = 0;
    for (std::size_t i = pos + 2; i < pos + 6; ++i) {
        const int digit = hex_digit(text[i]);
        if (digit < 0) return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

// Excel writes characters XML cannot hold (control characters) as
// "_xHHHH_", UTF-16 units; "_x005F_" is a literal underscore.
std::string unescaped_cell_text(std::string_view text) {
    // Text with no "_x" cannot hold an escape and is returned as it is.
    if (text.find("_x") == std::string_view::npos) return std::string(text);
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const int unit = escaped_unit(text, pos);
        if (unit < 0) {
            out += text[pos++];
            continue;
        }
        // A high surrogate followed at once by an escaped low one is a single character.
        // "_xD83D__xDE00_" gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600 and consumes 14
        // characters.
        const int low = unit >= 0xD800 && unit < 0xDC00 ? escaped_unit(text, pos + 7) : -1;
        if (low >= 0xDC00 && low < 0xE000) {
            append_utf8(out, 0x10000 + ((static_cast<unsigned>(unit) - 0xD800) << 10) +
                                       (static_cast<unsigned>(low) - 0xDC00));
            pos += 14;
        } else if (unit != 0 && (unit < 0xD800 || unit >= 0xE000)) {
            append_utf8(out, static_cast<unsigned>(unit));
            pos += 7;
        } else {
            // A lone surrogate or "_x0000_" is not decoded: its first character is copied and
            // scanning resumes after it, so the sequence stays as written.
            out += text[pos++];
        }
    }
    return out;
}

// A whole number attribute, or nullopt.
std::optional<long long> whole_number(std::string_view text) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a leading minus, so callers check the sign themselves. Text with anything
    // after the digits, such as "12a", is refused whole.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

struct CellPlace {
    int row = 0, column = 0;
};

// "B3" -> row 3, column 2; nullopt for anything else.
std::optional<CellPlace> cell_place(std::string_view reference) {
    CellPlace place;
    std::size_t i = 0;
    // Takes at most three letters, since Excel's last column is XFD = 16384; "AA1" gives column 1
    // * 26 + 1 = 27. A fourth letter stays in the row text and fails whole_number.
    for (; i < reference.size() && i < 3; ++i) {
        const char c = reference[i];
        if (c < 'A' || c > 'Z') break;
        place.column = place.column * 26 + (c - 'A' + 1);
    }
    const auto row = whole_number(reference.substr(i));
    // i == 0 refuses a reference with no letters; a row of 0 or a minus sign fails *row < 1.
    if (i == 0 || !row || *row < 1 || *row > kExcelRows || place.column > kExcelColumns) return std::nullopt;
    place.row = static_cast<int>(*row);
    return place;
}

// The shortest text that reads back as the same double.
std::string number_text(double value) {
    // 32 bytes hold the shortest form of any double. to_chars with no format gives the shortest
    // text that parses back exactly, so the value read from "0.10000000000000001" prints as "0.1".
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Text runs of <si> and <is>: the <t> elements, except those of phonetic
// guides (<rPh>), which are not part of the cell's text.
class RichText {
public:
    // Whether the token was part of rich text (then taken in).
    bool take(XmlReader& xml, XmlReader::Token token) {
        // Opening and closing <t> and <rPh> tags are always taken in. phonetic_ counts open <rPh>
        // elements, so text nested in them stays excluded. Any other element is handed back to the
        // caller with false.
        if (token == XmlReader::Token::Open) {
            if (xml.name() == "rPh") ++phonetic_;
            else if (xml.name() == "t") in_text_ = true;
            else return false;
        } else if (token == XmlReader::Token::Close) {
            if (xml.name() == "rPh") --phonetic_;
            else if (xml.name() == "t") in_text_ = false;
            else return false;
        } else if (token == XmlReader::Token::Text) {
            // Text outside a <t>, or inside a phonetic guide, is handed back so the caller can
            // read it, such as a sheet cell's <v> value.
            if (!in_text_ || phonetic_ > 0) return false;
            text_ += xml.text();
        }
        return true;
    }
    // Resets the state as well as returning the text, so one RichText serves every <si> or cell in
    // turn.
    std::string finish() {
        in_text_ = false;
        phonetic_ = 0;
        return unescaped_cell_text(std::exchange(text_, {}));
    }

private:
    std::string text_;
    bool in_text_ = false;
    int phonetic_ = 0;
};

}  // namespace

bool looks_like_workbook(std::string_view bytes) {
    return bytes.starts_with(kZipSignature) || bytes.starts_with(kEmptyZipSignature) ||
           bytes.starts_with(kOleSignature);
}

// Each of the name's last five characters is lowercased and compared to ".xlsx", so "Data.XLSX"
// matches.
bool has_workbook_name(std::string_view file_name) {
    constexpr std::string_view kSuffix = ".xlsx";
    if (file_name.size() < kSuffix.size()) return false;
    const std::string_view suffix = file_name.substr(file_name.size() - kSuffix.size());
    return std::equal(suffix.begin(), suffix.end(), kSuffix.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Everything read from one workbook. libzip reads straight from `bytes`, so that string must stay
// unchanged while `zip` is open. Parts sits behind a unique_ptr, so moving a Workbook leaves both
// in place.
struct Workbook::Parts {
    std::string bytes;
    std::string file_name;
    WorkbookLimits limits;
    std::unique_ptr<zip_t, ZipDiscard> zip;
    std::vector<std::string> sheet_names;
    // Parallel to sheet_names: index i of both vectors describes the same sheet, in the workbook's
    // order.
    std::vector<std::string> sheet_paths;
    // Indexed by the value of a cell of type "s".
    std::vector<std::string> shared_strings;
    std::vector<std::string> cell_formats;  // format code of each cell style
    // Set from workbookPr and passed to date_time_text with each date value.
    bool date1904 = false;

    void open_archive();
    std::optional<std::string> part(const std::string& path) const;
    std::map<std::string, Relationship> relationships(const std::string& part_path) const;
    std::string workbook_path() const;
    void read_workbook();
    void read_shared_strings(const std::string& path);
    void read_styles(const std::string& path);
    std::string cell_text(const std::string& type, std::size_t style, const std::string& value) const;
    Table sheet_rows(std::size_t sheet, int max_columns) const;
};

// An OLE file is reported as old or locked before anything else is checked. Any other file that
// does not start as a zip archive is called damaged.
void Workbook::Parts::open_archive() {
    if (bytes.starts_with(kOleSignature)) throw old_or_locked(file_name);
    if (!looks_like_workbook(bytes)) throw damaged(file_name);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) throw damaged(file_name);
    // Once opening succeeds, the archive owns `source`; only when it fails must the source be
    // freed here.
    zip.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!zip) {
        zip_source_free(source);
        throw damaged(file_name);
    }
}

// The unpacked bytes of a part, nullopt when the archive has none; at most
// limits.part_bytes are unpacked, whatever the archive says of its size.
std::optional<std::string> Workbook::Parts::part(const std::string& path) const {
    // Part names are matched ignoring case.
    const zip_int64_t index = zip_name_locate(zip.get(), path.c_str(), ZIP_FL_NOCASE);
    if (index < 0) return std::nullopt;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0) throw damaged(file_name);
    // An encrypted entry is reported as a locked workbook, not as damage.
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        throw old_or_locked(file_name);
    const std::unique_ptr<zip_file_t, ZipFileClose> file(zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(index), 0));
    if (!file) throw damaged(file_name);
    std::string text;
    // The declared size only sets the reservation, and that is capped at part_bytes, since an
    // archive can state any size.
    if (stat.valid & ZIP_STAT_SIZE) text.reserve(std::min<std::size_t>(stat.size, limits.part_bytes));
    for (;;) {
        const std::size_t before = text.size();
        text.resize(before + kReadChunk);
        const zip_int64_t read = zip_fread(file.get(), text.data() + before, kReadChunk);
        if (read < 0) throw damaged(file_name);
        text.resize(before + static_cast<std::size_t>(read));
        if (read == 0) return text;
        // Checked after each chunk: a part is refused as soon as its unpacked bytes pass
        // part_bytes, with at most one chunk read beyond the cap.
        if (text.size() > limits.part_bytes)
            throw too_large(file_name, "解压后超过" + megabytes(limits.part_bytes));
    }
}

std::map<std::string, Relationship> Workbook::Parts::relationships(const std::string& part_path) const {
    std::map<std::string, Relationship> found;
    const auto xml_text = part(relationships_path(part_path));
    if (!xml_text) return found;
    XmlReader xml(*xml_text);
    for (auto token = xml.next(); token != XmlReader::Token::End; token = xml.next()) {
        if (token != XmlReader::Token::Open || xml.name() != "Relationship" ||
            xml.attribute("TargetMode") == "External")
            continue;
        found[xml.attribute("Id")] = {xml.attribute("Type"), resolved_path(folder_of(part_path), xml.attribute("Target"))};
    }
    return found;
}

// The main part, as the package's own relationships name it.
std::string Workbook::Parts::workbook_path() const {
    // relationships("") reads "_rels/.rels". Without an officeDocument relationship, the usual
    // main-part path is tried, and read_workbook calls the file damaged if that part is missing
    // too.
    for (const auto& [id, relationship] : relationships(""))
        if (type_is(relationship, "officeDocument")) return relationship.target;
    return "xl/workbook.xml";
}

void Workbook::Parts::read_workbook() {
    const std::string path = workbook_path();
    const auto xml_text = part(path);
    if (!xml_text) throw damaged(file_name);
    const auto related = relationships(path);
    XmlReader xml(*xml_text);
    for (auto token = xml.next(); token != XmlReader::Token::End; token = xml.next()) {
        if (token != XmlReader::Token::Open) continue;
        // Only "1" or "true" set the flag; any other value leaves it false.
        if (xml.name() == "workbookPr") {
            const std::string date1904_text = xml.attribute("date1904");
            date1904 = date1904_text == "1" || date1904_text == "true";
        } else if (xml.name() == "sheet") {
            // A sheet is kept only if its id names a worksheet relationship. Sheets of other kinds
            // are skipped, so index i still means the same sheet in sheet_names and sheet_paths.
            const auto sheet = related.find(xml.attribute("id"));
            if (sheet == related.end() || !type_is(sheet->second, "worksheet")) continue;
            sheet_names.push_back(xml.attribute("name"));
            sheet_paths.push_back(sheet->second.target);
        }
    }
    // A workbook with no worksheet is damaged, so index 0 exists for parse_workbook.
    if (sheet_names.empty()) throw damaged(file_name);
    // Shared strings and styles are read after the sheet list, and only when the workbook part's
    // relationships name them. Without shared strings, every "s" cell is refused as damaged;
    // without styles, numbers show without date formats.
    for (const auto& [id, relationship] : related) {
        if (type_is(relationship, "sharedStrings")) read_shared_strings(relationship.target);
        if (type_is(relationship, "styles")) read_styles(relationship.target);
    }
}

void Workbook::Parts::read_shared_strings(const std::string& path) {
    const auto xml_text = part(path);
    if (!xml_text) return;
    XmlReader xml(*xml_text);
    RichText item;
    for (auto token = xml.next(); token != XmlReader::Token::End; token = xml.next()) {
        // Text runs collect in `item`, and each closing </si> ends one string. So
        // shared_strings[k] is the k-th <si>, the index that cells use.
        if (item.take(xml, token)) continue;
        if (token == XmlReader::Token::Close && xml.name() == "si") shared_strings.push_back(item.finish());
    }
}

void Workbook::Parts::read_styles(const std::string& path) {
    const auto xml_text = part(path);
    if (!xml_text) return;
    std::map<long long, std::string> custom;
    std::vector<long long> format_ids;
    bool in_cell_styles = false;
    XmlReader xml(*xml_text);
    for (auto token = xml.next(); token != XmlReader::Token::End; token = xml.next()) {
        const bool open = token == XmlReader::Token::Open;
        // in_cell_styles is true only between <cellXfs> and </cellXfs>. <xf> entries of other
        // lists are therefore not counted, and format_ids[k] belongs to cell style s="k".
        if (xml.name() == "cellXfs" && token != XmlReader::Token::Text) in_cell_styles = open;
        if (!open) continue;
        if (xml.name() == "numFmt") {
            if (const auto id = whole_number(xml.attribute("numFmtId"))) custom[*id] = xml.attribute("formatCode");
        } else if (xml.name() == "xf" && in_cell_styles) {
            // A style without a readable numFmtId gets format 0.
            format_ids.push_back(whole_number(xml.attribute("numFmtId")).value_or(0));
        }
    }
    // Resolved after the whole part is read, so <numFmts> may come before or after <cellXfs>. A
    // custom code wins over a built-in one with the same id. Ids from 164 up with no definition
    // get an empty code and show as plain numbers.
    for (const long long id : format_ids) {
        const auto defined = custom.find(id);
        const bool builtin = id >= 0 && id < 164;
        cell_formats.push_back(defined != custom.end() ? defined->second
                               : builtin              ? std::string(builtin_format_code(static_cast<int>(id)))
                                                      : std::string());
    }
}

std::string Workbook::Parts::cell_text(const std::string& type, std::size_t style, const std::string& value) const {
    // An empty value gives an empty cell, which SheetTable::put skips.
    if (value.empty()) return value;
    if (type == "s") {
        const auto index = whole_number(value);
        // An index that is negative, out of range or not a whole number makes the workbook
        // damaged.
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= shared_strings.size()) throw damaged(file_name);
        return shared_strings[static_cast<std::size_t>(*index)];
    }
    if (type == "inlineStr") return value;  // unescaped with its runs
    if (type == "str") return unescaped_cell_text(value);
    // Booleans are stored as 1 or 0; any other value is kept as written.
    if (type == "b") return value == "1" ? "TRUE" : value == "0" ? "FALSE" : value;
    // Error values and ISO 8601 date cells keep the text the file holds.
    if (type == "e" || type == "d") return value;
    double number = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // Cells of type "n", or with no type, land here. Text that is not a whole double, such as
    // "1.5x", is returned unchanged.
    if (value.empty() || ec != std::errc() || end != value.data() + value.size()) return value;
    // A number becomes a date or time only when date_time_text accepts its style's format code.
    // Otherwise, and for a style index past the table, the number's shortest text is used.
    if (style < cell_formats.size() && !cell_formats[style].empty())
        if (auto date = date_time_text(number, cell_formats[style], date1904)) return *date;
    return number_text(number);
}

namespace {

// The cells of one sheet as they are read, checked against the grid's
// columns and the limits before any row is padded.
class SheetTable {
public:
    // limits_ refers to the caller's limits, and the names view the caller's strings, so a
    // SheetTable must not outlive them; sheet_rows keeps it local.
    SheetTable(std::string_view file_name, std::string_view sheet_name, int max_columns, const WorkbookLimits& limits)
        : file_name_(file_name), sheet_name_(sheet_name), max_columns_(max_columns), limits_(limits) {}

    void put(CellPlace place, std::string text) {
        // Empty cells are skipped before any check, so they neither widen the table nor count
        // against the limits.
        if (text.empty()) return;
        if (place.column > max_columns_)
            throw DataFileError(where() + "第" + std::to_string(place.row) + "行第" + std::to_string(place.column) +
                                "列有数据，超过了数据表格的" + std::to_string(max_columns_) + "列。");
        // text_bytes_ totals the text of every cell, so the cap holds for the whole sheet, not for
        // each cell.
        text_bytes_ += text.size();
        width_ = std::max(width_, place.column);
        height_ = std::max(height_, place.row);
        if (text_bytes_ > limits_.part_bytes)
            throw too_large(file_name_, "的工作表" + quoted(sheet_name_) + "中的文字超过" + megabytes(limits_.part_bytes));
        // Both limits are checked before any resize. A single cell at row 1,000,000, column 11
        // makes 11,000,000 cells against the default 10,000,000 and is refused without allocating
        // its rows.
        if (static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) > limits_.cells)
            throw too_large(file_name_, "的工作表" + quoted(sheet_name_) + "有" + std::to_string(height_) + "行" +
                                            std::to_string(width_) + "列，超过了能读入的" +
                                            std::to_string(limits_.cells) + "个单元格");
        // Rows grow only to the highest filled row, and each row only to its last filled column;
        // finish() pads them to width_.
        if (rows_.size() < static_cast<std::size_t>(place.row)) rows_.resize(static_cast<std::size_t>(place.row));
        auto& row = rows_[static_cast<std::size_t>(place.row) - 1];
        if (row.size() < static_cast<std::size_t>(place.column)) row.resize(static_cast<std::size_t>(place.column));
        // A later cell at the same place replaces an earlier one.
        row[static_cast<std::size_t>(place.column) - 1] = std::move(text);
    }

    Table finish() {
        // rows_ is empty only when every cell was empty.
        if (rows_.empty()) throw DataFileError(where() + "中没有数据。");
        // Every row, including empty ones between filled rows, is padded to the widest filled
        // column; no row exists past height_.
        for (auto& row : rows_) row.resize(static_cast<std::size_t>(width_));
        return std::move(rows_);
    }

private:
    std::string where() const { return "文件" + quoted(file_name_) + "的工作表" + quoted(sheet_name_); }

    std::string_view file_name_, sheet_name_;
    int max_columns_;
    const WorkbookLimits& limits_;
    Table rows_;
    std::size_t text_bytes_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace

// Walks the sheet's XML once, keeping the current cell's place. A cell's type, style and value are
// gathered between <c> and </c>, and the text goes to the table at </c>.
Table Workbook::Parts::sheet_rows(std::size_t sheet, int max_columns) const {
    const auto xml_text = part(sheet_paths.at(sheet));
    if (!xml_text) throw damaged(file_name);
    SheetTable table(file_name, sheet_names[sheet], max_columns, limits);
    XmlReader xml(*xml_text);
    CellPlace place;
    std::string type, value;
    std::size_t style = 0;
    bool in_value = false, in_cell = false;
    RichText inline_text;
    for (auto token = xml.next(); token != XmlReader::Token::End; token = xml.next()) {
        // Inline-string runs are taken first. Other text counts only inside <v>, so formula text
        // in <f> is ignored and the cached value is read.
        if (inline_text.take(xml, token)) continue;
        const bool open = token == XmlReader::Token::Open;
        if (token == XmlReader::Token::Text) {
            if (in_value) value += xml.text();
        } else if (xml.name() == "v") {
            in_value = open;
        } else if (open && xml.name() == "row") {
            // A row without r is the one after the previous row; each new row restarts the column
            // count at 0.
            const auto row = xml.has_attribute("r") ? whole_number(xml.attribute("r")) : place.row + 1;
            if (!row || *row < 1 || *row > kExcelRows) throw damaged(file_name);
            place = {static_cast<int>(*row), 0};
        } else if (open && xml.name() == "c") {
            // A cell without r is the next column of the current row, so the third unnumbered cell
            // of row 4 is row 4, column 3.
            const auto given = xml.has_attribute("r") ? cell_place(xml.attribute("r"))
                                                      : std::optional<CellPlace>({place.row, place.column + 1});
            if (!given || given->row < 1 || given->column > kExcelColumns) throw damaged(file_name);
            place = *given;
            in_cell = true;
            type = xml.attribute("t");
            // A missing, unreadable or negative style index falls back to style 0.
            style = static_cast<std::size_t>(std::max(0LL, whole_number(xml.attribute("s")).value_or(0)));
            value.clear();
        } else if (!open && xml.name() == "c") {
            // A closing tag with no cell open is a damaged sheet.
            if (!in_cell) throw damaged(file_name);
            in_cell = false;
            // An inline string's value is its collected runs. For other cell types, the finish()
            // below discards any runs so they cannot leak into the next inline cell.
            if (type == "inlineStr") value = inline_text.finish();
            table.put(place, cell_text(type, style, value));
            value.clear();
            inline_text.finish();
        }
    }
    return table.finish();
}

// open_archive throws DataFileError itself. Malformed XML met while collecting the sheet list
// becomes the same damaged-file message.
Workbook::Workbook(std::string bytes, std::string file_name, WorkbookLimits limits)
    : parts_(std::make_unique<Parts>()) {
    parts_->bytes = std::move(bytes);
    parts_->file_name = std::move(file_name);
    parts_->limits = limits;
    parts_->open_archive();
    try {
        parts_->read_workbook();
    } catch (const XmlError&) {
        throw damaged(parts_->file_name);
    }
}

// Defined here, where Parts is a complete type, because unique_ptr<Parts> needs the full type to
// destroy it.
Workbook::~Workbook() = default;
Workbook::Workbook(Workbook&&) noexcept = default;
Workbook& Workbook::operator=(Workbook&&) noexcept = default;

const std::vector<std::string>& Workbook::sheet_names() const { return parts_->sheet_names; }

// A sheet's XML is first parsed here, so malformed markup in it is reported as a damaged file,
// like the other read errors.
Table Workbook::sheet_rows(std::size_t sheet, int max_columns) const {
    try {
        return parts_->sheet_rows(sheet, max_columns);
    } catch (const XmlError&) {
        throw damaged(parts_->file_name);
    }
}

// Copies the bytes into the Workbook, which reads the archive from its own copy. The rows come
// from the first sheet in workbook order, and the result's encoding is set to UTF-8.
DataFile parse_workbook(std::string_view bytes, std::string_view file_name, int max_columns) {
    const Workbook workbook{std::string(bytes), std::string(file_name)};
    return {workbook.sheet_rows(0, max_columns), TextEncoding::Utf8};
}

}  // namespace velmora
