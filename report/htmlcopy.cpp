#include <string>
#include <utility>
#include <vector>

#include "report/html.h"

namespace velmora::report {

namespace {

using Replacement = std::pair<std::string, std::string>;

constexpr std::string_view start_marker = "<!--StartFragment-->";
constexpr std::string_view end_marker = "<!--EndFragment-->";

// The copy's replacements, applied everywhere and in this order: earlier ones
// change what later ones see ("&nbsp; " before "&nbsp;", "<br> " before
// "<br>", "</td></tr>" before "</td><td>").
std::vector<Replacement> copy_replacements() {
    std::vector<Replacement> table = {
        {"&nbsp; ", "，"},
        {"<br> ", "，"},
        {"<table cellpadding=\"4\" cellspacing=\"0\" class=\"table_style\">", ""},
        {"</table>", ""},
        {"</td></tr>", "\r\n"},
        {"&nbsp;", ""},
        {"<br>", ""},
        {"<tr><td>", ""},
        {"<tr><td width=\"150\">", ""},
        {"<tr><td width=\"105\">", ""},
        {"</td><td>", "\t"},
        {"</td><td width=\"150\">", "\t"},
        {"</td><td width=\"105\">", "\t"},
        {"<td width=\"150\">", ""},
        {"<tr><td colspan=\"2\" rowspan=\"2\">", ""},
        {"<tr><td rowspan=\"4\">", ""},
        {"<tr><td rowspan=\"5\">", ""},
        // Every cell boundary is a tab, this one too: it stands between the
        // last head of a paired table and its "合计".
        {"</td><td rowspan=\"2\">", "\t"},
    };
    for (int k = 1; k <= 26; ++k)
        table.emplace_back("<tr><td colspan=\"" + std::to_string(k) + "\">", "\t");
    for (int k = 1; k <= 26; ++k)
        table.emplace_back("</td><td colspan=\"" + std::to_string(k) + "\">", "\t");
    const std::vector<Replacement> tail = {
        {"<font color=\"blue\">", ""},
        {"<font color=\"red\">", ""},
        {"</font>", ""},
        {"<b>", ""},
        {"</b>", ""},
        {"<sup>", "^"},
        {"</sup>", ""},
        {"<sub>", ""},
        {"</sub>", ""},
    };
    table.insert(table.end(), tail.begin(), tail.end());
    return table;
}

// The entities escape() writes for user text. Reports of the program itself
// never hold them, so turning them back changes nothing there. They are
// turned back only after the markup is gone, so that a decoded "<" is never
// taken for the start of a tag; "&amp;" goes last so that "&amp;gt;" stays
// "&gt;".
const std::vector<Replacement> entity_replacements = {
    {"&lt;", "<"},
    {"&gt;", ">"},
    {"&quot;", "\""},
    {"&amp;", "&"},
};

// One linear pass, and none at all when the pattern does not occur: a report
// of many tables is copied at once.
void replace_all(std::string& text, std::string_view find, std::string_view with) {
    std::size_t at = text.find(find);
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (; at != std::string::npos; at = text.find(find, from)) {
        out.append(text, from, at - from);
        out += with;
        from = at + find.size();
    }
    out.append(text, from);
    text = std::move(out);
}

bool starts_tag(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/' || c == '!';
}

// The tag's name, lower case, with its '/' when it closes.
std::string tag_name(std::string_view tag) {
    std::string name;
    for (std::size_t i = 1; i < tag.size(); ++i) {
        const char c = tag[i];
        if (c == ' ' || c == '>' || c == '\t' || c == '\r' || c == '\n') break;
        name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return name;
}

// Markup the table does not name (the table openings with a width style,
// "<font style=\"color:red;\">", the closing "</tr>" of a report) would
// otherwise land in the user's text as written. Cells the table does not
// name (a colspan past 26, a rowspan other than the listed ones) still keep
// the text's layout: a boundary between two cells is a tab, a row's first
// cell spanning several columns opens with one as a title row does, a row
// ends with a line break, and a table never starts on the line of the text
// before it.
std::string without_remaining_tags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool cell_closed = false;  // a "</td>" with nothing after it yet
    bool row_opened = false;   // a "<tr>" with nothing after it yet
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<' && i + 1 < text.size() && starts_tag(text[i + 1])) {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i, close + 1 - i);
                const std::string name = tag_name(tag);
                if (name == "td") {
                    const bool spans = tag.find("colspan") != std::string_view::npos;
                    if (cell_closed || (row_opened && spans)) out += '\t';
                    cell_closed = row_opened = false;
                } else if (name == "/td") {
                    cell_closed = true;
                } else if (name == "/tr") {
                    if (cell_closed) out += "\r\n";
                    cell_closed = false;
                } else if (name == "tr") {
                    row_opened = true;
                } else if (name == "table") {
                    if (!out.empty() && out.back() != '\n') out += "\r\n";
                }
                i = close + 1;
                continue;
            }
        }
        cell_closed = row_opened = false;
        out += text[i++];
    }
    return out;
}

std::string_view fragment(std::string_view html) {
    const std::size_t start = html.find(start_marker);
    if (start == std::string_view::npos) return html;
    html.remove_prefix(start + start_marker.size());
    return html.substr(0, html.find(end_marker));
}

}  // namespace

std::string htmlcopy(std::string_view html) {
    static const std::vector<Replacement> table = copy_replacements();
    std::string text(fragment(html));
    for (const auto& [find, with] : table) replace_all(text, find, with);
    text = without_remaining_tags(text);
    for (const auto& [find, with] : entity_replacements) replace_all(text, find, with);
    return text;
}

std::string_view body_content(std::string_view document) {
    const std::size_t body = document.find("<body");
    if (body == std::string_view::npos) return document;
    const std::size_t open_end = document.find('>', body);
    if (open_end == std::string_view::npos) return document;
    document.remove_prefix(open_end + 1);
    return document.substr(0, document.find("</body>"));
}

std::string report_text(std::string_view document) { return htmlcopy(body_content(document)); }

}  // namespace velmora::report
