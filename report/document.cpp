/*
 * Collects a report's HTML after the head built from the style. finish() adds the closings and the
 * pending example note.
 */
#include "report/html.h"

namespace velmora::report {

Document::Document(const Style& style) : html_(htmlhead(style)) {}

Document& Document::operator<<(std::string_view piece) {
    html_ += piece;
    return *this;
}

Document& Document::operator<<(const Table& table) { return *this << table.html(); }

std::string Document::finish(int breaks, std::string& example_note) {
    std::string document = html_ + "</tr></table>";
    for (int i = 0; i < breaks; ++i) document += "<br>";
    document += example_note;
    // The caller's note is emptied so that a later document does not repeat it.
    example_note.clear();
    document += "</table></body></html>";
    return document;
}

}  // namespace velmora::report
