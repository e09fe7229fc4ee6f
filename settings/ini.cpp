/*
 * Keeps an INI file as a list of lines. Each line holds its text without the line ending, its own
 * ending, the section it falls in, its key if any, and whether it is a header. An unchanged file
 * therefore comes back from text() exactly as read, byte order mark, comments, blank lines and
 * mixed endings included. Sections and keys match case-insensitively through iequals. set rewrites
 * the first matching line or inserts a new one, and remove erases every match. Lines before the
 * first header have an empty section.
 */
#include "settings/ini.h"

#include <algorithm>
#include <iterator>

#include "settings/settings_file.h"
#include "settings/text.h"

namespace velmora {

namespace {

// The trimmed text between '[' and the first ']', so "[ Settings ]" gives "Settings" and anything
// after ']' is ignored.
std::string section_name(std::string_view trimmed) {
    const std::size_t close = trimmed.find(']');
    return std::string(trim(trimmed.substr(1, close - 1)));
}

bool is_section(std::string_view trimmed) {
    return trimmed.starts_with('[') && trimmed.find(']') != std::string_view::npos;
}

bool is_comment(std::string_view trimmed) {
    return trimmed.starts_with(';') || trimmed.starts_with('#');
}

// Comment lines and lines without '=' have no key; "row_num = 150" gives "row_num".
std::optional<std::string> key_of(std::string_view trimmed) {
    const std::size_t equals = trimmed.find('=');
    if (is_comment(trimmed) || equals == std::string_view::npos) return std::nullopt;
    return std::string(trim(trimmed.substr(0, equals)));
}

constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

// Only used on key lines, which hold '='. "a = 1 " gives "1", and later '=' signs stay in the
// value.
std::string_view value_of(std::string_view line) { return trim(line.substr(line.find('=') + 1)); }

}  // namespace

IniFile::IniFile(std::string_view text) {
    // The mark is kept so text() writes it back.
    if (text.starts_with(utf8_byte_order_mark)) {
        byte_order_mark_ = utf8_byte_order_mark;
        text.remove_prefix(utf8_byte_order_mark.size());
    }
    std::string section;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view body = text.substr(0, end);
        // A last line with no "\n" gets an empty ending; a "\r" before "\n" moves from the body
        // into the ending. Text ending in "\n" adds no empty line after it, because the loop stops
        // once the text is used up.
        std::string ending = end == std::string_view::npos ? "" : "\n";
        if (!ending.empty() && body.ends_with('\r')) {
            body.remove_suffix(1);
            ending = "\r\n";
        }
        const std::string_view trimmed = trim(body);
        const bool header = is_section(trimmed);
        // A header sets the section for itself and every following line until the next header.
        if (header) section = section_name(trimmed);
        lines_.push_back(
            {std::string(body), ending, section, header ? std::nullopt : key_of(trimmed), header});
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

std::optional<IniFile> IniFile::load(const std::filesystem::path& path, std::string* refusal) {
    const auto content = read_settings_file(path, refusal);
    if (!content) return std::nullopt;
    return IniFile(*content);
}

// Returns the first match, so a later duplicate key is ignored by value() and set().
std::optional<std::size_t> IniFile::find(std::string_view section, std::string_view key) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.key && iequals(line.section, section) && iequals(*line.key, key)) return i;
    }
    return std::nullopt;
}

// Just after the last key of the first section of that name (or after its
// header when it has none), so blank lines and comments that close the
// section stay below the new key.
std::optional<std::size_t> IniFile::section_end(std::string_view section) const {
    const auto header = std::find_if(lines_.begin(), lines_.end(), [&](const Line& line) {
        return line.is_header && iequals(line.section, section);
    });
    if (header == lines_.end()) return std::nullopt;
    std::size_t end = static_cast<std::size_t>(header - lines_.begin()) + 1;
    for (std::size_t i = end; i < lines_.size() && !lines_[i].is_header; ++i)
        if (lines_[i].key) end = i + 1;
    return end;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    const auto at = find(section, key);
    if (!at) return std::nullopt;
    return std::string(value_of(lines_[*at].text));
}

// Inserted lines take the file's first line ending; a file without any line break uses the
// platform's.
std::string IniFile::newline() const {
    for (const Line& line : lines_)
        if (!line.ending.empty()) return line.ending;
#ifdef _WIN32
    return "\r\n";
#else
    return "\n";
#endif
}

void IniFile::insert(std::size_t at, std::string text, std::string_view section,
                     std::optional<std::string> key, bool is_header) {
    const std::string ending = newline();
    // A last line that had no ending gets one, so the inserted line does not join it.
    if (at > 0 && lines_[at - 1].ending.empty()) lines_[at - 1].ending = ending;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  Line{std::move(text), ending, std::string(section), std::move(key), is_header});
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
    if (const auto at = find(section, key)) {
        Line& line = lines_[*at];
        // Keeps the key's spelling from the file; spaces around '=' are not kept.
        line.text = *line.key + "=" + std::string(value);
        return;
    }
    const std::string text = std::string(key) + "=" + std::string(value);
    if (const auto end = section_end(section)) {
        // The section is taken from the line before, so it keeps the file's spelling of the name.
        // end is at least 1, since the header exists.
        insert(*end, text, lines_[*end - 1].section, std::string(key), false);
        return;
    }
    // No such section: a header and the key are appended at the end of the file.
    insert(lines_.size(), "[" + std::string(section) + "]", section, std::nullopt, true);
    insert(lines_.size(), text, section, std::string(key), false);
}

void IniFile::remove(std::string_view section, std::string_view key) {
    std::erase_if(lines_, [&](const Line& line) {
        return line.key && iequals(line.section, section) && iequals(*line.key, key);
    });
}

std::string IniFile::text() const {
    std::string text = byte_order_mark_;
    for (const Line& line : lines_) text += line.text + line.ending;
    return text;
}

bool IniFile::save(const std::filesystem::path& path) const { return replace_file(path, text()); }

}  // namespace velmora
