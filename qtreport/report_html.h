#pragma once
// The report as Qt's text engine must be given it. QTextDocument ignores the
// report's class style sheet on table cells and reads a table's width only
// from the attribute, so the view, the PDF and the printer load a copy with
// those spelled out on every table and cell. The report itself stays as the
// engine built it.
#include <QString>

namespace velmora::qtreport {

// Anchor names "velmora-cell-<index>" number the cells in document order.
inline constexpr char kCellAnchor[] = "velmora-cell-";

// Cells bordered and centred both ways, table widths as attributes, short
// cells (numbers, P values, labels) kept on one line; with `anchors`, each
// cell also carries its index in the generated document. Whoever lays the
// copy out wraps lines only between words (QTextOption::WordWrap), so that
// no number is ever broken either.
QString viewHtml(const QString& document, bool anchors);

}  // namespace velmora::qtreport
