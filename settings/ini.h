#pragma once
// kf.ini as text. Section and key names compare without regard to case, so
// "[Options]" and "[options]" are one section. Every line the program does not
// change is written back exactly as it was read: comments, other sections,
// unknown keys, their order and their line endings.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(std::string_view text);

    // The file's content, or nothing when it cannot be read or is no
    // settings file at all (then `refusal`, when given, says why).
    static std::optional<IniFile> load(const std::filesystem::path& path,
                                       std::string* refusal = nullptr);

    // The value of the first line for `key` in any section named `section`,
    // blanks around it removed.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Replaces the value of the key's first line, or adds the key at the end
    // of the section, or adds the section at the end of the file.
    void set(std::string_view section, std::string_view key, std::string_view value);
    // Removes every line of the key in sections named `section`.
    void remove(std::string_view section, std::string_view key);

    std::string text() const;
    // Writes a temporary file beside `path` and renames it over `path`, so the
    // old file stays whole if writing fails or the program stops midway. False
    // when the file could not be written; `path` is then untouched. (See
    // replace_file for links, permissions and programs saving at once.)
    bool save(const std::filesystem::path& path) const;

private:
    struct Line {
        std::string text;    // without the line ending
        std::string ending;  // "\r\n", "\n", or "" for a last line without one
        std::string section;
        std::optional<std::string> key;  // set on key=value lines
        bool is_header = false;
    };

    std::optional<std::size_t> find(std::string_view section, std::string_view key) const;
    std::optional<std::size_t> section_end(std::string_view section) const;
    void insert(std::size_t at, std::string text, std::string_view section,
                std::optional<std::string> key, bool is_header);
    std::string newline() const;

    std::string byte_order_mark_;  // kept as read; Notepad writes one
    std::vector<Line> lines_;
};

}  // namespace velmora
