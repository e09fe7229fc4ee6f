/*
 * Makes text fit for the report in two ways. escape rewrites all four special characters.
 * cell_text rewrites only a '<' that opens none of the known cell tags, so entities and those tags
 * pass unchanged.
 */
#include <array>

#include "report/cell_text.h"
#include "report/html.h"

namespace velmora::report {

std::string escape(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': safe += "&amp;"; break;
            case '<': safe += "&lt;"; break;
            case '>': safe += "&gt;"; break;
            case '"': safe += "&quot;"; break;
            default: safe += c;
        }
    }
    return safe;
}

bool opens_cell_tag(std::string_view text, std::size_t at) {
    static constexpr std::array<std::string_view, 5> names = {"br", "font", "b", "sup", "sub"};
    // `at` is the position of the '<'. A leading slash is skipped, so "</b>" is checked the same
    // way as "<b>".
    std::string_view rest = text.substr(at + 1);
    if (rest.starts_with('/')) rest.remove_prefix(1);
    for (const std::string_view name : names) {
        // The name must be followed by '>' or a space. So "<bold>" is not taken for "b", and a
        // name at the very end of the text does not count.
        if (!rest.starts_with(name) || rest.size() == name.size()) continue;
        const char after = rest[name.size()];
        // There must also be a '>' somewhere later. "P<b and c" has none, so its '<' is escaped.
        if ((after == '>' || after == ' ') && rest.find('>') != std::string_view::npos) return true;
    }
    return false;
}

std::string cell_text(std::string_view text) {
    // Text with no '<' is returned as it is, without the scan.
    if (text.find('<') == std::string_view::npos) return std::string(text);
    std::string safe;
    safe.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<' && !opens_cell_tag(text, i))
            safe += "&lt;";
        else
            safe += text[i];
    }
    return safe;
}

}  // namespace velmora::report
