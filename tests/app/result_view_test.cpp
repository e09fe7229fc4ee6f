// The result view jg1: what each copy command puts on the clipboard for a
// small report, the bordered display, and clearing.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextTable>

#include <QScrollBar>

#include "app/result_view.h"
#include "report/html.h"
#include "report_layout.h"
#include "tests/qtreport/wide_report.h"

using namespace velmora;

namespace {

// A report of two tables and an example note: a title row, two-cell rows, a
// notes cell with "&nbsp; " and "<br> " separators, and a three-column table.
QString smallReport() {
    // The note goes to finish() with the document. The expected texts in the tests below are
    // produced from this same HTML by report_text, so a change here changes them too.
    std::string note = "<p>例题：某医生观察两种疗法</p>";
    report::Document document{report::Style{}};
    // The notes title row holds "&nbsp; " and "<br> " separators. The copy tests expect both to
    // come out as "，", giving "理论数：T11=5.00，T12=7.00，T21=9.00", and the escaped "甲&lt;乙" to come
    // out as "甲<乙".
    document << report::table_open_99 << report::title_row("四格表卡方检验")
             << report::row("卡方值", "3.8400") << report::row("P值", "0.0500")
             << report::title_row("理论数：T11=5.00&nbsp; T12=7.00<br> T21=9.00") << "</tr></table><br>"
             << report::table_open_99 << report::row({"组别", "例数", "均数"})
             << report::row({"甲&lt;乙", "12", "3.50"});
    return QString::fromStdString(document.finish(1, note));
}

// Finds the first occurrence of each text. The selection starts one character after the start of
// `from` and ends one character before the end of `to`, so it lies inside both matches. With
// "3.8400" as both ends, starting at position p, it runs from p+1 to p+5 and selects ".840".
QTextCursor selectBetween(ResultView& view, const QString& from, const QString& to) {
    QTextCursor start = view.document()->find(from);
    QTextCursor end = view.document()->find(to);
    // A missing text only logs a warning. The test goes on with whatever cursors find returned.
    if (start.isNull() || end.isNull()) qWarning() << "not shown:" << from << to;
    QTextCursor cursor(view.document());
    cursor.setPosition(start.selectionStart() + 1);
    cursor.setPosition(end.selectionEnd() - 1, QTextCursor::KeepAnchor);
    // Setting the view's cursor makes this the selection that the jg1_copy action and Ctrl+C read.
    view.setTextCursor(cursor);
    return cursor;
}

// Looks the action up by object name, not caption. Returns nullptr when no popup action has that
// name.
QAction* popupAction(ResultView& view, const char* name) {
    for (QAction* action : view.popupMenu()->actions())
        if (action->objectName() == name) return action;
    return nullptr;
}

}  // namespace

class ResultViewTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so every test starts with a new view showing the small
    // report. Clearing the clipboard stops text left by an earlier test from matching an expected
    // value.
    void init() {
        view_ = std::make_unique<ResultView>();
        view_->resize(600, 400);
        view_->showReport(smallReport());
        QApplication::clipboard()->clear();
    }
    void cleanup() { view_.reset(); }

    void popupMenuInOrder() {
        QStringList captions;
        for (QAction* action : view_->popupMenu()->actions()) captions << action->text();
        QCOMPARE(captions, (QStringList{"全选", "复制", "复制表格", "复制全部文本", "清除"}));
        QCOMPARE(view_->popupMenu()->objectName(), QString("jg1PopupMenu1"));
    }

    void copyAllText() {
        popupAction(*view_, "jg1_copytext")->trigger();
        const QString text = QApplication::clipboard()->text();
        // The whole-text copy must equal report_text of the same HTML. The checks after it pin the
        // format: a leading tab on title rows, tabs between cells, CRLF row ends, "，" for the
        // notes separators, and decoded entities.
        QCOMPARE(text, QString::fromStdString(report::report_text(smallReport().toStdString())));
        QVERIFY(text.contains("\t四格表卡方检验\r\n"));
        QVERIFY(text.contains("卡方值\t3.8400\r\n"));
        QVERIFY(text.contains("T11=5.00，T12=7.00，T21=9.00"));
        QVERIFY(text.contains("甲<乙\t12\t3.50\r\n"));
    }

    // "复制表格": real tables for word processors, the report text for
    // plain editors.
    void copyGrid() {
        popupAction(*view_, "jg1_copygrid")->trigger();
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data->hasHtml());
        const QString html = data->html();
        QCOMPARE(html.count("<table"), 2);
        QVERIFY(html.contains(R"(border="1")"));
        QVERIFY(html.contains("#C0C0C0"));
        QVERIFY(html.contains("3.8400"));
        QVERIFY(!html.contains("velmora-cell"));
        // The plain-text flavour of the grid copy is the whole report text, while the HTML flavour
        // holds the two tables.
        QCOMPARE(data->text(), QString::fromStdString(report::report_text(smallReport().toStdString())));
    }

    void copySelection_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("expected");
        // Inside a single cell, only the selected characters are copied. Once a selection touches
        // a second cell, each touched cell is copied whole: "two rows" ends inside "P值" yet gives
        // "P值", and "from a second cell" gives all of "3.8400".
        QTest::newRow("inside one cell") << "3.8400" << "3.8400" << ".840";
        QTest::newRow("one row") << "卡方值" << "3.8400" << "卡方值\t3.8400\r\n";
        QTest::newRow("two rows") << "卡方值" << "P值" << "卡方值\t3.8400\r\nP值\r\n";
        QTest::newRow("from a second cell") << "3.8400" << "P值" << "3.8400\r\nP值\r\n";
        // The title cell spans both columns, so the expected text holds both cells of every row
        // from the title down to the notes.
        QTest::newRow("title and notes") << "检验" << "T21" << QString(
            "\t四格表卡方检验\r\n卡方值\t3.8400\r\nP值\t0.0500\r\n\t理论数：T11=5.00，T12=7.00，T21=9.00\r\n");
        // A selection leaving a table takes the whole table, as the view shows it.
        QTest::newRow("across tables") << "0.0500" << "例数"
                                       << QString("\t四格表卡方检验\r\n卡方值\t3.8400\r\nP值\t0.0500\r\n"
                                                  "\t理论数：T11=5.00，T12=7.00，T21=9.00\r\n"
                                                  "组别\t例数\t均数\r\n甲<乙\t12\t3.50\r\n");
        // The cell holds "甲&lt;乙" in the HTML, and the copy gives the decoded "<".
        QTest::newRow("escaped sign") << "甲" << "3.50" << "甲<乙\t12\t3.50\r\n";
    }
    void copySelection() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, expected);
        selectBetween(*view_, from, to);
        popupAction(*view_, "jg1_copy")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), expected);
    }

    void selectAllThenCopyIsTheWholeReport() {
        popupAction(*view_, "jg1_selectall")->trigger();
        // After 全选, Ctrl+C yields the same text as 复制全部文本.
        QTest::keyClick(view_.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QString::fromStdString(report::report_text(smallReport().toStdString())));
    }

    void ctrlCCopiesTheSelectionAsText() {
        selectBetween(*view_, "卡方值", "3.8400");
        QTest::keyClick(view_.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("卡方值\t3.8400\r\n"));
        // Unlike 复制表格, Ctrl+C puts plain text only, with no HTML flavour.
        QVERIFY(!QApplication::clipboard()->mimeData()->hasHtml());
    }

    void clearEmptiesAndCopiesNothing() {
        popupAction(*view_, "jg1_clear")->trigger();
        QVERIFY(view_->report().isEmpty());
        QVERIFY(view_->toPlainText().isEmpty());
        // "before" is set after the clear, so an empty clipboard afterwards shows that each
        // command wrote an empty text rather than leaving the clipboard alone.
        QApplication::clipboard()->setText("before");
        popupAction(*view_, "jg1_copy")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString());
        popupAction(*view_, "jg1_copytext")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString());
    }

    // The view draws what the report's style sheet asks for: grey collapsed
    // one-pixel borders and centred cells, with the table widths kept.
    void displayBordersAndCentres() {
        // Walks the blocks until one lies in a table, which gives the first table of the report.
        QTextTable* table = nullptr;
        for (QTextBlock block = view_->document()->begin(); block.isValid() && !table; block = block.next())
            table = QTextCursor(block).currentTable();
        QVERIFY(table);
        const QTextTableFormat format = table->format();
        QCOMPARE(format.border(), 1.0);
        QCOMPARE(format.borderBrush().color(), QColor("#C0C0C0"));
        QVERIFY(format.borderCollapse());
        QCOMPARE(format.width().type(), QTextLength::PercentageLength);
        QCOMPARE(format.width().rawValue(), 99.0);
        const QTextCursor cell = view_->document()->find("3.8400");
        QCOMPARE(cell.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        // The cell is found at the position of the "3.8400" match, so the border checks use a body
        // cell, not the table frame.
        const QTextTableCellFormat cellFormat = table->cellAt(cell.position()).format().toTableCellFormat();
        QCOMPARE(cellFormat.leftBorder(), 1.0);
        QCOMPARE(cellFormat.bottomBorder(), 1.0);
        QCOMPARE(cellFormat.leftBorderBrush().color(), QColor("#C0C0C0"));
        QCOMPARE(cellFormat.leftBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
        // The view's display styling does not alter the stored HTML: report() still returns
        // exactly what was shown.
        QCOMPARE(view_->report(), smallReport());
    }

    // Numbers keep their line however many columns a table has; a table
    // wider than the view scrolls sideways, and a narrow one does not.
    void wideTablesScrollAndKeepNumbersWhole_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("2 columns") << 2 << false;
        QTest::newRow("6 columns") << 6 << true;
        QTest::newRow("30 columns") << 30 << true;
    }
    void wideTablesScrollAndKeepNumbersWhole() {
        QFETCH(int, columns);
        QFETCH(bool, scrolls);
        // The width is 480 and the view is shown so that a real layout and scroll bar range exist.
        // QTRY_COMPARE then waits for the range to settle: 2 columns fit, while 6 and 30 columns
        // give a positive maximum.
        view_->resize(480, 400);
        view_->show();
        view_->showReport(test::wideReport(columns));
        // brokenNumberCells lays the whole document out before counting lines, so cells below the
        // visible area are checked too.
        QCOMPARE(test::brokenNumberCells(*view_), QStringList());
        QTRY_COMPARE(view_->horizontalScrollBar()->maximum() > 0, scrolls);
    }

private:
    std::unique_ptr<ResultView> view_;
};

QTEST_MAIN(ResultViewTest)
#include "result_view_test.moc"
