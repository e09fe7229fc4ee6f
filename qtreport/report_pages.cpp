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
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <vector>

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

std::vector<QTextTable*> topTables(const QTextDocument& doc) {
    std::vector<QTextTable*> tables;
    for (QTextFrame* frame : doc.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) tables.push_back(table);
    return tables;
}

// Where each column of a laid-out table starts, from the cells that span
// one column; a column without such a cell starts where the one before it
// does.
std::vector<qreal> columnStarts(const QTextTable& table, QAbstractTextDocumentLayout& layout) {
    const qreal unknown = layout.frameBoundingRect(const_cast<QTextTable*>(&table)).right();
    std::vector<qreal> starts(std::size_t(table.columns()), unknown);
    for (int r = 0; r < table.rows(); ++r)
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (cell.column() != c || cell.columnSpan() != 1) continue;
            const qreal left = layout.blockBoundingRect(cell.firstCursorPosition().block()).left();
            starts[std::size_t(c)] = std::min(starts[std::size_t(c)], left);
        }
    for (std::size_t c = 1; c < starts.size(); ++c) starts[c] = std::max(starts[c], starts[c - 1]);
    return starts;
}

struct ColumnRange {
    int first, last;
};

// The table's columns after the first (the labels) in runs that fit beside
// it on a line of `width`; a single run when they all do or none can.
std::vector<ColumnRange> columnRuns(const QTextTable& table, QAbstractTextDocumentLayout& layout, qreal width) {
    const QRectF box = layout.frameBoundingRect(const_cast<QTextTable*>(&table));
    const std::vector<qreal> starts = columnStarts(table, layout);
    const int columns = table.columns();
    auto end = [&](int c) { return c + 1 < columns ? starts[std::size_t(c + 1)] : box.right(); };
    // Every run takes the label column, and the table's margin on both sides.
    const qreal fixed = end(0) + box.left();
    std::vector<ColumnRange> runs;
    qreal used = 0;
    for (int c = 1; c < columns; ++c) {
        const qreal w = end(c) - starts[std::size_t(c)];
        if (!runs.empty() && fixed + used + w <= width) {
            runs.back().last = c;
            used += w;
        } else {
            runs.push_back({c, c});
            used = w;
        }
    }
    return runs;
}

// A table wider than the page is set as several tables one below the
// other, each with the label column and as many of the others as fit, so
// that no column is cut at the page's edge. Qt's own column removal keeps
// the spans: a title over all columns spans each part.
void splitWideTables(QTextDocument& doc) {
    const qreal width = doc.pageSize().width();
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextTable* table : topTables(doc)) {
        if (layout->frameBoundingRect(table).width() <= width || table->columns() < 3) continue;
        const std::vector<ColumnRange> runs = columnRuns(*table, *layout, width);
        if (runs.size() < 2) continue;
        QTextCursor whole(&doc);
        whole.setPosition(table->firstPosition() - 1);
        whole.setPosition(table->lastPosition() + 1, QTextCursor::KeepAnchor);
        const QTextDocumentFragment copy(whole);
        const int columns = table->columns();
        std::vector<QTextTable*> parts{table};
        for (std::size_t i = 1; i < runs.size(); ++i) {
            QTextCursor after(&doc);
            after.setPosition(parts.back()->lastPosition() + 1);
            after.insertBlock();
            after.insertFragment(copy);
            // The copy is the table that now follows the last part.
            const std::vector<QTextTable*> tables = topTables(doc);
            const auto at = std::find(tables.begin(), tables.end(), parts.back());
            if (at == tables.end() || at + 1 == tables.end()) return;
            parts.push_back(*(at + 1));
        }
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const ColumnRange run = runs[i];
            if (run.last + 1 < columns) parts[i]->removeColumns(run.last + 1, columns - run.last - 1);
            if (run.first > 1) parts[i]->removeColumns(1, run.first - 1);
        }
    }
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
    QTextOption wrapping = doc->defaultTextOption();
    wrapping.setWrapMode(QTextOption::WordWrap);
    doc->setDefaultTextOption(wrapping);
    doc->setHtml(viewHtml(withFaces(document, reportFaces(document)), false));
    const QSizeF page = device.pageLayout().paintRectPixels(device.logicalDpiY()).size();
    doc->setPageSize(page);
    splitWideTables(*doc);
    // What is still wider than the page (a single column wider than it) is
    // laid out on a larger page and drawn scaled down onto the real one.
    const qreal wide = doc->documentLayout()->documentSize().width();
    if (wide > page.width()) doc->setPageSize(page * (wide / page.width()));
    keepTablesWhole(*doc);
    return doc;
}

void printReport(const QString& document, QPagedPaintDevice& device) {
    const std::unique_ptr<QTextDocument> doc = pagedReport(document, device);
    const QSizeF page = doc->pageSize();
    const qreal scale = device.pageLayout().paintRectPixels(device.logicalDpiY()).width() / page.width();
    QPainter painter(&device);
    for (int i = 0; i < doc->pageCount(); ++i) {
        if (i > 0) device.newPage();
        painter.save();
        painter.scale(scale, scale);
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
