#pragma once
// The report on paper: laid out on the pages of a PDF file or a printer, in
// the report's own font, with each table kept on one page where it fits.
#include <QByteArray>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

namespace velmora::qtreport {

// The report laid out for the pages of `device`, in its units. A table wider
// than the page is set in parts, each with the label column and the columns
// that fit beside it; what is wider still is laid out on a page as much
// larger as it needs and drawn scaled down (printReport), so nothing is cut.
// A table that would run over a page break but fits on one page starts a
// new page.
std::unique_ptr<QTextDocument> pagedReport(const QString& document, QPagedPaintDevice& device);

// Paints the report page by page on `device` (a QPdfWriter or a QPrinter).
void printReport(const QString& document, QPagedPaintDevice& device);

// The report as the bytes of a PDF file: A4 portrait, 20 mm margins.
QByteArray reportPdf(const QString& document);

}  // namespace velmora::qtreport
