// The report on pages: tables kept whole across page breaks, and the PDF's
// text maps giving back ideographs where CJK faces share glyphs with radicals.
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPdfWriter>
#include <QRawFont>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "qtreport/pdf_text.h"
#include "qtreport/report_pages.h"
#include "report/html.h"

using namespace velmora;

namespace {

// `tables` tables of `rows` two-cell rows each, as the analyses write them.
QString reportOfTables(int tables, int rows) {
    report::Document document{report::Style{}};
    for (int t = 1; t <= tables; ++t) {
        document << report::table_open_99 << report::title_row("表" + std::to_string(t));
        for (int r = 1; r <= rows; ++r) document << report::row("自由度" + std::to_string(r), "0.5398");
        document << report::table_close(1);
    }
    std::string no_note;
    return QString::fromStdString(document.finish(1, no_note));
}

struct PageSpan {
    int first, last;
};

std::vector<PageSpan> tablePages(QTextDocument& doc) {
    const qreal page = doc.pageSize().height();
    std::vector<PageSpan> spans;
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        if (!qobject_cast<QTextTable*>(frame)) continue;
        const QRectF box = doc.documentLayout()->frameBoundingRect(frame);
        spans.push_back({int(box.top() / page), int(box.bottom() / page)});
    }
    return spans;
}

}  // namespace

class ReportPagesTest : public QObject {
    Q_OBJECT

private slots:
    // Forty tables of seven rows fill several A4 pages; none is cut.
    void tablesThatFitAPageStayOnOne() {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        const auto doc = qtreport::pagedReport(reportOfTables(40, 7), writer);
        QVERIFY(doc->pageCount() > 3);
        const std::vector<PageSpan> spans = tablePages(*doc);
        QCOMPARE(spans.size(), std::size_t(40));
        for (const PageSpan& span : spans) QCOMPARE(span.last, span.first);
        QCOMPARE(spans.back().last, doc->pageCount() - 1);
    }

    // A table longer than a page runs on over the break.
    void tableLongerThanAPageRunsOn() {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        const auto doc = qtreport::pagedReport(reportOfTables(1, 120), writer);
        const std::vector<PageSpan> spans = tablePages(*doc);
        QCOMPARE(spans.size(), std::size_t(1));
        QCOMPARE(spans.front().first, 0);
        QVERIFY(spans.front().last > 0);
    }

    // Noto's simplified-Chinese face draws ⽅ (Kangxi radical) with 方's
    // glyph and ⻅ (a simplified radical) with 见's.
    void radicalsOfTheFaceMapToTheirIdeographs() {
        const QRawFont face = QRawFont::fromFont(QFont("Noto Sans CJK SC"));
        QVERIFY2(face.familyName() == "Noto Sans CJK SC", "fonts-noto-cjk is missing");
        const QHash<uint, uint> ideographs = qtreport::radicalIdeographs(face);
        QCOMPARE(ideographs.value(0x2F45), 0x65B9u);
        QCOMPARE(ideographs.value(0x2EC5), 0x89C1u);
        QVERIFY(!ideographs.contains(0x65B9));
    }

    // Code for code, in both kinds of map section; a range onto consecutive
    // characters cannot change one code and stays.
    void textMapsGetTheIdeographsBack() {
        const QHash<uint, uint> ideographs{{0x2F45, 0x65B9}, {0x2F83, 0x81EA}, {0x2EC5, 0x89C1}, {0x2F00, 0x4E00}};
        QByteArray pdf =
            "stream\nbeginbfchar\n<0003> <2F45>\n<0004> <0041>\nendbfchar\n"
            "2 beginbfrange\n<0001> <0002> [<2F83> <0031>]\n<0005> <0005> <2EC5>\n"
            "<0006> <0007> <2F00>\nendbfrange\nendstream";
        const QByteArray expected =
            "stream\nbeginbfchar\n<0003> <65B9>\n<0004> <0041>\nendbfchar\n"
            "2 beginbfrange\n<0001> <0002> [<81EA> <0031>]\n<0005> <0005> <89C1>\n"
            "<0006> <0007> <2F00>\nendbfrange\nendstream";
        qtreport::restoreIdeographs(pdf, ideographs);
        QCOMPARE(pdf, expected);
    }
};

QTEST_MAIN(ReportPagesTest)
#include "report_pages_test.moc"
