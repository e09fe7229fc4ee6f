/*
 * Builds the wider rows and small text pieces that report/html.h declares. span_row and
 * spanned_row pass every label and value through cell_text. undefined, fixed, alpha_label and
 * bold_red return strings that the caller places into cells.
 */
#include <cmath>
#include <string>

#include "numeric/rounding.h"
#include "report/cell_text.h"
#include "report/html.h"

namespace velmora::report {

std::string span_row(std::string_view label, std::string_view value, int columns) {
    // With two or fewer columns the value needs no span, so the plain two-cell row is used. For
    // example, columns 4 gives colspan="3".
    if (columns <= 2) return row(label, value);
    std::string tr = "<tr><td>";
    tr += cell_text(label);
    tr += "</td><td colspan=\"" + std::to_string(columns - 1) + "\">";
    tr += cell_text(value);
    tr += "</td></tr>";
    return tr;
}

std::string spanned_row(std::string_view label, const std::vector<std::string>& cells, int span) {
    std::string tr = "<tr><td>";
    tr += cell_text(label);
    const std::string open = "</td><td colspan=\"" + std::to_string(span) + "\">";
    // Each cell's prefix closes the previous td, so the label's td is closed by the first cell.
    // With no cells the label's td is closed only by the final "</td></tr>".
    for (const std::string& cell : cells) tr += open + cell_text(cell);
    tr += "</td></tr>";
    return tr;
}

std::string undefined(std::string_view reason) {
    std::string text = "-（";
    text += reason;
    text += "）";
    return text;
}

std::string fixed(int decimals, long double value, std::string_view reason) {
    // NaN or an infinity gives "-（reason）" instead of digits.
    return std::isfinite(value) ? RoundFloatStr(decimals, value) : undefined(reason);
}

std::string alpha_label(std::string_view alpha) {
    std::string label = "α=";
    label += alpha;
    return label;
}

std::string bold_red(std::string_view text) {
    std::string font = "<font color=\"red\"><b>";
    font += text;
    font += "</b></font>";
    return font;
}

}  // namespace velmora::report
