/*
 * Builds the document head and body opening from the style, and the basic table rows. The text of
 * every cell goes through cell_text, so known tags stay and any other '<' shows as a sign. Title
 * and note rows are one cell spanning `columns` columns.
 */
#include "report/cell_text.h"
#include "report/html.h"

namespace velmora::report {

namespace {

// Shared by both row() forms and by the cells after the first in rowspan_row.
std::string cell(std::string_view text) {
    std::string td = "<td>";
    td += cell_text(text);
    td += "</td>";
    return td;
}

}  // namespace

std::string htmlbody(const Style& style) {
    // The font name comes from kf.ini as typed; escaped so a stray quote
    // cannot end the style attribute early.
    return "<body  style=\"font-family:" + escape(style.font_name) +
           ";color:black;font-size:" + style.font_size + "%;line-height:120%\">";
}

std::string htmlhead(const Style& style) {
    // The style sheet gives every table_style table collapsed grey one-pixel borders and centred
    // cell text.
    return "<html><head><meta charset=\"UTF-8\"><style> .table_style{border-collapse:collapse;"
           "border:#C0C0C0 1px solid;width:100%;height: auto;} .table_style tr td{border:#C0C0C0 "
           "1px solid;text-align: center;}</style></head>" +
           htmlbody(style);
}

std::string title_row(std::string_view title, int columns) {
    std::string tr = "<tr><td colspan=\"" + std::to_string(columns) + "\">";
    tr += cell_text(title);
    tr += "</td></tr>";
    return tr;
}

// A notes row has exactly the shape of a title row: one cell across all the columns.
std::string note_row(std::string_view remarks, int columns) { return title_row(remarks, columns); }

std::string row(std::string_view label, std::string_view value) {
    return "<tr>" + cell(label) + cell(value) + "</tr>";
}

std::string row(const std::vector<std::string>& cells) {
    std::string tr = "<tr>";
    for (const std::string& text : cells) tr += cell(text);
    tr += "</tr>";
    return tr;
}

std::string rowspan_row(std::string_view first, int rows, const std::vector<std::string>& cells) {
    // Only the first row of a block carries this cell. The block's next rows must have one cell
    // fewer so that the columns line up.
    std::string tr = "<tr><td rowspan=\"" + std::to_string(rows) + "\">";
    tr += cell_text(first);
    tr += "</td>";
    for (const std::string& text : cells) tr += cell(text);
    tr += "</tr>";
    return tr;
}

// The text is inserted without cell_text, so callers pass it ready for HTML.
std::string red(std::string_view text) {
    std::string font = "<font style=\"color:red;\">";
    font += text;
    font += "</font>";
    return font;
}

}  // namespace velmora::report
