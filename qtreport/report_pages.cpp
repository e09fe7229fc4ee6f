#include "qtreport/report_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "qtreport/pdf_text.h"
#include "qtreport/report_html.h"

namespace velmora::qtreport {

namespace {

// The body text the report's percentage font size applies to.
constexpr qreal kBodyPointSize = 12;

// Faces for the report where its own font is not installed (微软雅黑 is a
// Windows font). Latin letters, Greek and digits come from a Latin face: the
// CJK faces swap digits after "α" for variants whose PDF text is lost. Han
// characters come from a simplified-Chinese face, in their mainland forms.
const QStringList kLatinFamilies = {"DejaVu Sans", "Liberation Sans", "Noto Sans"};
const QStringList kChineseFamilies = {"Noto Sans CJK SC", "Source Han Sans SC",
                                      "WenQuanYi Micro Hei"};

// The body's font-family as the report style wrote it.
const QRegularExpression kBodyFamily(R"re(<body[^>]*font-family:([^;"]*))re");

QString firstInstalled(const QStringList& families, const QStringList& installed) {
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive)) return family;
    return {};
}

// The faces the report is drawn with, the one for Han characters last: the
// report's own font where it is installed, else the fallbacks above.
QStringList reportFaces(const QString& document) {
    const QString own = kBodyFamily.match(document).captured(1).trimmed();
    const QStringList installed = QFontDatabase::families();
    if (own.isEmpty() || installed.contains(own, Qt::CaseInsensitive)) return {own};
    QStringList faces = {firstInstalled(kLatinFamilies, installed),
                         firstInstalled(kChineseFamilies, installed)};
    faces.removeAll(QString());
    return faces.isEmpty() ? QStringList{own} : faces;
}

// The document with its body font-family set to `faces`.
QString withFaces(const QString& document, const QStringList& faces) {
    const QRegularExpressionMatch match = kBodyFamily.match(document);
    if (!match.hasMatch()) return document;
    QStringList quoted;
    for (const QString& face : faces) quoted << "'" + face + "'";
    QString html = document;
    return html.replace(match.capturedStart(1), match.capturedLength(1), quoted.join(","));
}

// Moves each table that straddles a page break, and is no taller than a
// page, to the top of the next page. Tables are handled in document order,
// because moving one shifts those below it.
void keepTablesWhole(QTextDocument& doc) {
    const qreal page = doc.pageSize().height();
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        const QRectF box = layout->frameBoundingRect(table);
        if (box.height() > page) continue;
        if (int(box.top() / page) == int(box.bottom() / page)) continue;
        QTextTableFormat format = table->format();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        table->setFormat(format);
    }
}

}  // namespace

std::unique_ptr<QTextDocument> pagedReport(const QString& document, QPagedPaintDevice& device) {
    auto doc = std::make_unique<QTextDocument>();
    doc->documentLayout()->setPaintDevice(&device);
    QFont body = doc->defaultFont();
    body.setPointSizeF(kBodyPointSize);
    doc->setDefaultFont(body);
    doc->setHtml(viewHtml(withFaces(document, reportFaces(document)), false));
    doc->setPageSize(device.pageLayout().paintRectPixels(device.logicalDpiY()).size());
    keepTablesWhole(*doc);
    return doc;
}

void printReport(const QString& document, QPagedPaintDevice& device) {
    const std::unique_ptr<QTextDocument> doc = pagedReport(document, device);
    const QSizeF page = doc->pageSize();
    QPainter painter(&device);
    for (int i = 0; i < doc->pageCount(); ++i) {
        if (i > 0) device.newPage();
        painter.save();
        painter.translate(0, -i * page.height());
        doc->drawContents(&painter, QRectF(QPointF(0, i * page.height()), page));
        painter.restore();
    }
}

QByteArray reportPdf(const QString& document) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
        writer.setCreator("VelmoraV5.1");
        printReport(document, writer);
    }
    const QRawFont hanFace = QRawFont::fromFont(QFont(reportFaces(document).constLast()));
    restoreIdeographs(bytes, radicalIdeographs(hanFace));
    return bytes;
}

}  // namespace velmora::qtreport
