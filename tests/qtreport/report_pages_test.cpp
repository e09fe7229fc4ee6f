// The report on pages: tables kept whole across page breaks, wide tables
// set in parts rather than cut at the page's edge, numbers never broken, and
// the PDF's text maps giving back ideographs where CJK faces share glyphs
// with radicals.
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPdfWriter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include "qtreport/pdf_text.h"
#include "qtreport/report_html.h"
#include "qtreport/report_pages.h"
#include "report/html.h"
#include "wide_report.h"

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

// The text pdftotext reads from a PDF, in reading order.
QString pdfText(const QByteArray& pdf) {
    QTemporaryDir dir;
    QFile file(dir.filePath("report.pdf"));
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(pdf);
    file.close();
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", file.fileName(), "-"});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
        qWarning("pdftotext (poppler-utils) is missing; scripts/install-deps.sh installs it");
        return {};
    }
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The texts of the table cells holding a digit that take more than one line.
QStringList brokenNumberCells(QTextDocument& doc) {
    doc.documentLayout()->documentSize();
    static const QRegularExpression digit("[0-9]");
    QStringList broken;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        if (QTextCursor(block).currentTable() && block.text().contains(digit) && block.layout()->lineCount() > 1)
            broken << block.text();
    return broken;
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

    // A table of more columns than an A4 line holds is printed in parts,
    // each with the labels: every variable and every number reaches the
    // paper, whole.
    void wideTablesArePrintedWhole_data() {
        QTest::addColumn<int>("columns");
        QTest::newRow("6 columns") << 6;
        QTest::newRow("30 columns") << 30;
    }
    void wideTablesArePrintedWhole() {
        QFETCH(int, columns);
        const QString text = pdfText(qtreport::reportPdf(test::wideReport(columns)));
        QVERIFY(!text.isEmpty());
        for (int c = 1; c <= columns; ++c)
            QVERIFY2(text.contains(QRegularExpression(QString("(^|\\s)v%1(\\s|$)").arg(c))), qPrintable(text));
        QCOMPARE(text.count("0.8809"), columns);
        QCOMPARE(text.count("(4.0123,4.8809)"), columns);
        QCOMPARE(text.count("P<0.01"), columns);
        QVERIFY(text.count("平均数95%CI") >= 1);
    }

    void numbersKeepTheirLineOnThePage() {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        for (const int columns : {6, 12, 30}) {
            const auto doc = qtreport::pagedReport(test::wideReport(columns), writer);
            QCOMPARE(brokenNumberCells(*doc), QStringList());
            QVERIFY(doc->documentLayout()->documentSize().width() <= doc->pageSize().width() + 1);
        }
    }

    // A word no line of the page can hold is drawn smaller, not cut.
    void tooLongAWordIsScaledOntoThePage() {
        const std::string digits(150, '7');
        report::Document document{report::Style{}};
        document << report::table_open_99 << report::row("合计", digits) << report::table_close(1);
        std::string no_note;
        const QString text = pdfText(qtreport::reportPdf(QString::fromStdString(document.finish(1, no_note))));
        QVERIFY2(text.contains(QString::fromStdString(digits)), qPrintable(text));
    }

    // Short cells (numbers, verdicts, labels) keep their line in the view's
    // copy; a long note may wrap.
    void shortCellsDoNotWrap() {
        const QString html = qtreport::viewHtml(test::wideReport(3), false);
        const QRegularExpression cell("<td[^>]*style=\"([^\"]*)\"[^>]*>([^<]*)");
        int cells = 0;
        for (auto it = cell.globalMatch(html); it.hasNext();) {
            const auto match = it.next();
            ++cells;
            QCOMPARE(match.captured(1).contains("white-space:nowrap"), !match.captured(2).startsWith("总样本量"));
        }
        QCOMPARE(cells, 1 + 4 * 4 + 1);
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
