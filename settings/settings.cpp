/*
 * Turns the Options section of an IniFile into Settings and runs the start-up load. A Reader
 * answers every lookup from settings_section, and one helper per key parses, clamps or falls back.
 * read_settings must read save_fun and fun_num before menu_pos, which it stores at
 * menu_pos_list[fun_num]. load_settings reads an existing file, reports why it could not, or
 * writes a default file and reads that.
 */
#include "settings/settings.h"

#include <algorithm>
#include <limits>

#include "settings/text.h"

namespace velmora {

namespace {

// integer() gives nothing both for a missing key and for text that is not a whole number; callers
// that must tell these apart also ask text().
class Reader {
public:
    explicit Reader(const IniFile& ini) : ini_(ini) {}

    std::optional<std::string> text(std::string_view key) const {
        return ini_.value(settings_section, key);
    }
    std::optional<long long> integer(std::string_view key) const {
        const auto value = text(key);
        return value ? parse_integer(*value) : std::nullopt;
    }
    bool is(std::string_view key, std::string_view wanted) const { return text(key) == wanted; }

private:
    const IniFile& ini_;
};

constexpr int max_decimals = 10;

// A whole number above 10 means 10, however many digits it has.
bool all_digits(std::string_view text) {
    text = trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

int decimals(const Reader& read, std::string_view key, int fallback) {
    const auto value = read.integer(key);
    if (!value) {
        const auto text = read.text(key);
        // Digit strings too long for long long fail parse_integer, so they are caught here:
        // "99999999999999999999" gives 10, not the fallback.
        return text && all_digits(*text) ? max_decimals : fallback;
    }
    // "-3" keeps the fallback; past here "25" becomes 10 and "3" stays 3.
    if (*value < 0) return fallback;
    return static_cast<int>(std::min<long long>(*value, max_decimals));
}

int row_num(const Reader& read) {
    const auto value = read.integer("row_num");
    if (!value || *value < 0) return 150;
    return static_cast<int>(std::min<long long>(*value, max_row_num));
}

int fun_num(const Reader& read) {
    const auto value = read.integer("fun_num");
    // 51 groups; fun_num indexes menu_pos_list in read_settings, so "51" or "-1" both give 1.
    const long long groups = static_cast<long long>(MenuPosList{}.size());
    return value && *value >= 0 && *value < groups ? static_cast<int>(*value) : 1;
}

std::optional<int> int_value(const Reader& read, std::string_view key) {
    const auto value = read.integer(key);
    // A number outside int, such as "3000000000", is treated as missing rather than cut.
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<Placement> saved_placement(const Reader& read) {
    const auto top = int_value(read, "pos_Top");
    const auto left = int_value(read, "pos_Left");
    const auto width = int_value(read, "pos_Width");
    const auto height = int_value(read, "pos_Height");
    // One unusable key drops all four; left and top may be negative or zero.
    if (!top || !left || !width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    return Placement{*left, *top, *width, *height};
}

FontStyle font_style(const Reader& read) {
    const std::string styles = read.text("font_style").value_or("");
    // A plain substring search, so order and separators don't matter: "fsItalic fsBold" sets bold
    // and italic, as does font_style_text's output.
    const auto has = [&](std::string_view name) { return styles.find(name) != std::string::npos; };
    return {has("fsBold"), has("fsItalic"), has("fsUnderline"), has("fsStrikeOut")};
}

std::string font_name(const Reader& read) {
    const auto name = read.text("font_name");
    if (!name || name->empty() || !is_valid_utf8(*name)) return Settings{}.font_name;
    return *name;
}

std::string font_size_jg(const Reader& read) {
    const auto text = read.text("font_size_jg");
    if (!text) return "85";
    if (text->empty()) return "80";
    const auto percent = parse_integer(*text);
    // The number is written back from its parsed value, so "+050" gives "50".
    return percent && *percent >= 1 && *percent <= 300 ? std::to_string(*percent) : "85";
}

}  // namespace

Settings read_settings(const IniFile& ini) {
    const Reader read(ini);
    Settings s;
    s.dec.test_dec = decimals(read, "test_dec", s.dec.test_dec);
    s.dec.p_dec = decimals(read, "p_dec", s.dec.p_dec);
    s.dec.proc_dec = decimals(read, "proc_dec", s.dec.proc_dec);
    s.row_num = row_num(read);
    s.save_fun = read.is("save_fun", "1");
    s.fun_num = fun_num(read);
    s.win_max = read.is("win_max", "1");
    s.toolbar = !read.is("toolbar", "0");
    s.pos = read.text("pos").value_or("0") == "1";
    if (s.pos) s.saved_placement = saved_placement(read);
    s.menu_pos = int_value(read, "menu_pos").value_or(0);
    // fun_num is within 0..50 here, so the index stays inside the 51 entries; the others keep 1.
    if (s.menu_pos_on() && s.save_fun) s.menu_pos_list[s.fun_num] = s.menu_pos;
    s.font_name = font_name(read);
    s.font_size = int_value(read, "font_size");
    s.font_color = int_value(read, "font_color");
    s.font_style = font_style(read);
    s.font_size_jg = font_size_jg(read);
    return s;
}

std::string font_style_text(const FontStyle& style) {
    std::string text;
    if (style.bold) text += "fsBold,";
    if (style.italic) text += "fsItalic,";
    if (style.underline) text += "fsUnderline,";
    if (style.strike_out) text += "fsStrikeOut";
    return text;
}

std::filesystem::path settings_path(const std::filesystem::path& program_dir) {
    return program_dir / settings_file_name;
}

IniFile default_settings_file() {
    IniFile ini;
    // The first set adds the Options section; each later key goes at that section's end, so the
    // file lists them in this order.
    const std::pair<std::string_view, std::string_view> defaults[] = {
        {"test_dec", "4"}, {"p_dec", "4"},    {"proc_dec", "2"},         {"row_num", "150"},
        {"save_fun", "0"}, {"fun_num", "1"},  {"win_max", "0"},          {"toolbar", "1"},
        {"pos", "0"},      {"menu_pos", "0"}, {"font_name", "微软雅黑"}, {"font_size_jg", "85"},
    };
    for (const auto& [key, value] : defaults) ini.set(settings_section, key, value);
    return ini;
}

LoadedSettings load_settings(const std::filesystem::path& program_dir) {
    const std::filesystem::path path = settings_path(program_dir);
    std::error_code error;
    // With an error code, a failed check does not throw; it reads as no file, and a default file
    // is written.
    if (std::filesystem::exists(path, error)) {
        std::string refusal;
        if (const auto ini = IniFile::load(path, &refusal)) return {read_settings(*ini), std::nullopt};
        return {Settings{}, refusal.empty() ? std::string(missing_settings_message) : refusal};
    }
    // The user hears that the file was missing; the next start finds one.
    const IniFile defaults = default_settings_file();
    // When saving fails the program runs on Settings{}, which keeps pos on; reading the default
    // file instead would give pos off.
    if (!defaults.save(path)) return {Settings{}, std::string(missing_settings_message)};
    return {read_settings(defaults), std::string(missing_settings_message)};
}

}  // namespace velmora
