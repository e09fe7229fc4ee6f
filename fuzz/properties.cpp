/*
 * Checks the properties a fuzz target asserts on report text, and aborts the process at the first
 * one that fails. set_context stores a label in one shared string, and require prints that label
 * with every failure until it is replaced. require_well_formed_report walks the HTML once. It
 * checks entities, comments and tag names against two fixed name sets, and keeps a stack of open
 * names to track nesting. without_typed masks text the user typed so that later word checks ignore
 * it, and split_input turns one raw input into a fixed number of NUL-separated fields.
 */
#include "properties.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace velmora::fuzz {

namespace {
// A function-local static is built on first call, so set_context and require share one string
// whatever the order of static initialization.
std::string& context() {
    static std::string text;
    return text;
}
}  // namespace

void set_context(std::string text) { context() = std::move(text); }

void require(bool holds, std::string_view what, std::string_view text) {
    if (holds) return;
    // %.*s takes an explicit length, so string_views that are not NUL-terminated print correctly;
    // the offending text is cut to at most 4000 bytes.
    std::fprintf(stderr, "property broken: %.*s (%s)\n%.*s\n", static_cast<int>(what.size()), what.data(),
                 context().c_str(), static_cast<int>(std::min<std::size_t>(text.size(), 4000)), text.data());
    std::abort();
}

namespace {

bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

bool word_at(std::string_view text, std::size_t at, std::string_view word) {
    // Subtracting first keeps at + word.size() from being formed when it would pass the end;
    // callers pass at below text.size().
    if (text.size() - at < word.size()) return false;
    // Only the text side is lowercased, so word must be given in lowercase.
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) return false;
    // Any non-letter is a boundary, so "nan3" and "-inf" match while "banana" and "info" do not.
    const bool starts = at == 0 || !is_letter(text[at - 1]);
    const bool ends = at + word.size() == text.size() || !is_letter(text[at + word.size()]);
    return starts && ends;
}

// Tags a report may hold; the void ones are never closed.
const std::set<std::string, std::less<>>& paired_tags() {
    static const std::set<std::string, std::less<>> tags = {
        "html", "head", "body", "style", "table", "tr", "td", "th", "p", "b", "i",
        "sub", "sup", "span", "font", "div", "title", "center", "strong", "u"};
    return tags;
}
const std::set<std::string, std::less<>>& void_tags() {
    static const std::set<std::string, std::less<>> tags = {"br", "meta", "hr", "!doctype", "col"};
    return tags;
}

bool starts_markup(std::string_view after) {
    // A '<' followed by a digit, space or end of text, as in "P<0.05", is not markup here.
    return !after.empty() && (is_letter(after[0]) || after[0] == '/' || after[0] == '!');
}

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

bool names_a_non_number(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (word_at(text, i, "nan") || word_at(text, i, "inf")) return true;
    return false;
}

void require_well_formed_report(std::string_view html) {
    std::vector<std::string> open;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '&') {
            const std::size_t end = html.find(';', i);
            // An entity must close with ';' within 10 bytes of its '&': "&nbsp;" ends 5 bytes on,
            // while "a & b" finds no ';' close by.
            require(end != std::string_view::npos && end - i <= 10, "a bare '&' in the report", html.substr(i, 40));
            continue;
        }
        // A '>' outside a tag is text ("P>0.05"), but a '<' is not: the view
        // takes "P<0.05" for the start of a tag and shows only "P", so the
        // program's own wording writes "&lt;" as user text does.
        if (html[i] != '<') continue;
        require(starts_markup(html.substr(i + 1)), "a '<' that opens no tag", html.substr(i, 40));
        if (html.substr(i, 4) == "<!--") {
            const std::size_t end = html.find("-->", i);
            require(end != std::string_view::npos, "an unclosed comment", html.substr(i, 40));
            // This leaves i on the comment's final '>', and the loop's ++i steps past it.
            i = end + 2;
            continue;
        }
        const std::size_t end = html.find('>', i);
        require(end != std::string_view::npos, "an unclosed tag", html.substr(i, 40));
        std::string_view tag = html.substr(i + 1, end - i - 1);
        const bool closing = tag.starts_with('/');
        if (closing) tag.remove_prefix(1);
        // The name ends at whitespace or '/', so "<br/>" gives "br" and "<TD class=x>" gives "td".
        const std::string name = lower(tag.substr(0, tag.find_first_of(" \t\r\n/")));
        i = end;
        // Void tags never enter the stack, whether written as opening or closing.
        if (void_tags().contains(name)) continue;
        require(paired_tags().contains(name), "a tag the report pieces never write", name);
        if (!closing) {
            open.push_back(name);
            continue;
        }
        // Every report ends with the closing "</tr>" and "</table>" of its written
        // ending, which may close nothing; HTML ignores those.
        if (std::find(open.begin(), open.end(), name) == open.end()) {
            require(name == "tr" || name == "table", "a closing tag that closes nothing", name);
            continue;
        }
        // Closing must match the innermost open tag: "<b><i></b>" stops here naming "b".
        require(open.back() == name, "a tag closed out of order", name);
        open.pop_back();
    }
    // Only the innermost tag left open is named.
    require(open.empty(), "tags left open", open.empty() ? "" : open.back());
}

void require_plain_text(std::string_view text) {
    const std::string lowered = lower(text);
    // "</" catches any closing tag; a lone '<' in text passes this check.
    for (const char* markup : {"<tr", "<td", "<table", "</", "<br", "&nbsp;", "&lt;", "&amp;", "&gt;"})
        require(lowered.find(markup) == std::string::npos, "markup in the text copy", text);
}

std::string without_typed(std::string_view text, const std::vector<std::string>& typed) {
    std::string rest(text);
    for (const std::string& entry : typed) {
        // An empty entry would match at every position and never let the search advance.
        if (entry.empty()) continue;
        // The search resumes at the inserted letter, so a name "a<b" in "a<b: 3" leaves "x: 3".
        for (std::size_t at = rest.find(entry); at != std::string::npos; at = rest.find(entry, at))
            rest.replace(at, entry.size(), "x");
    }
    return rest;
}

std::vector<std::string> split_input(std::string_view data, std::size_t count) {
    std::vector<std::string> parts;
    // The loop stops one field short, so the last part keeps the rest of the input, NULs included:
    // count 3 on "a\0b\0c\0d" gives "a", "b", "c\0d".
    while (parts.size() + 1 < count) {
        const std::size_t nul = data.find('\0');
        if (nul == std::string_view::npos) break;
        parts.emplace_back(data.substr(0, nul));
        data.remove_prefix(nul + 1);
    }
    parts.emplace_back(data);
    // Missing fields are padded as empty strings: "a" with count 3 gives "a", "", "".
    parts.resize(count);
    return parts;
}

}  // namespace velmora::fuzz
