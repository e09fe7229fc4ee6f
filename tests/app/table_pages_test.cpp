// The chi-square family's table pages, the batch window and Cochran's Q:
// each loads its example or takes a pasted table, reaches its engine action
// and shows the result; the controls reshape the grids as the user sees.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>

#include "app/batch_grid.h"
#include "app/batch_window.h"
#include "app/grids/grid_view.h"
#include "form_pages_fixture.h"

using namespace velmora;
using velmora::test::child;

namespace {

// Reads a cell's text through its std::string_view and its size, so the text need not end in a
// null, and decodes it as UTF-8 into a QString for QCOMPARE against string literals.
QString cell(const GridModel& grid, int row, int col) {
    const std::string_view text = grid.cell(row, col);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

// Each test opens a page of the window the fixture holds in window_, by group name and page index,
// then finds the page's widgets by object name and checks the report and grid the page produces.
class TablePagesTest : public QObject, test::FormPagesFixture {
    Q_OBJECT

private:
    // Looks up the page's grid by object name under window_; the same names are reused across
    // tests, e.g. "SGrid1" for the r×c page and "SGrid2" for page 6.
    GridView* grid(const char* name) { return child<GridView>(window_.get(), name); }
    template <class T>
    T* control(const char* name) { return child<T>(window_.get(), name); }
    // Both "kf" pages, 4 and 6, load their example from a button of this one object name, so
    // example() serves each of them.
    void example() { control<QToolButton>("kfsltoolButton1")->click(); }
    // Every spinner on these pages is a QSpinBox found by name, so its value() and isEnabled() can
    // be read directly.
    QSpinBox* spin(const char* name) { return control<QSpinBox>(name); }
    // The spinner's up or down arrow key, as a click on its arrow.
    void step(const char* name, Qt::Key key) { QTest::keyClick(spin(name), key); }
    // "粘贴" of the grid's popup menu with `text` on the clipboard.
    void paste(GridView* view, const QString& text) {
        QApplication::clipboard()->setText(text);
        // Goes through the view's own paste so that the grid is reshaped and the spinners are set,
        // as the tests below then check.
        view->pasteClipboard();
    }

private slots:
    // QtTest runs init before every test function and cleanup after it, so each test starts on a
    // fresh window and no page, grid or undo history carries over.
    void init() { openActiveWindow(); }
    void cleanup() { window_.reset(); }

    // The example table has three rows of two counts; the calculation adds a totals column 3 and a
    // totals row 4, so column 1 sums to 145 and the grand total in cell (4, 3) is 254.
    void rxcExampleReportsAndWritesTotals() {
        open("kf", 4);
        example();
        QVERIFY2(report().contains("<tr><td>卡方值</td><td>22.8080</td></tr>"), qPrintable(report()));
        QVERIFY(report().contains("<tr><td>线性关联P</td><td>0.0004</td></tr>"));
        QVERIFY(report().contains("中西医结合组"));
        const GridModel& table = grid("SGrid1")->gridModel();
        QCOMPARE(cell(table, 0, 3), QString("合计"));
        QCOMPARE(cell(table, 4, 0), QString("合计"));
        QCOMPARE(cell(table, 4, 1), QString("145"));
        QCOMPARE(cell(table, 4, 3), QString("254"));
        // After the example the cursor is back on the first count, row 1 column 1, and the row
        // spinner shows the example's three rows.
        QCOMPARE(grid("SGrid1")->currentGridRow(), 1);
        QCOMPARE(grid("SGrid1")->currentGridColumn(), 1);
        QCOMPARE(spin("hclEdit1")->value(), 3);
    }

    void rxcPastedTableCalculatesOnEnterWithPairwise() {
        open("kf", 4);
        // Two pasted rows of three counts set the row spinner to 2 and the column spinner to 3.
        paste(grid("SGrid1"), "30\t22\t5\r\n18\t40\t7\r\n");
        QCOMPARE(spin("hclEdit1")->value(), 2);
        QCOMPARE(spin("hclEdit2")->value(), 3);
        auto* pairwise = control<QCheckBox>("hclCheckBox1");
        auto* bonferroni = control<QCheckBox>("hclCheckBox2");
        // The Bonferroni box is usable only while pairwise comparison is checked; checking
        // pairwise also checks it, and unchecking clears and disables it again.
        QVERIFY(!bonferroni->isEnabled());
        pairwise->setChecked(true);
        QVERIFY(bonferroni->isEnabled() && bonferroni->isChecked());
        // Return on the last count cell, row 2 column 3, calculates; the report then holds the
        // pairwise part with its α of 0.05/3.
        grid("SGrid1")->setCurrentCell(2, 3);
        grid("SGrid1")->setFocus();
        QTest::keyClick(grid("SGrid1"), Qt::Key_Return);
        QVERIFY2(report().contains("两两比较(按行与列分割)"), qPrintable(report()));
        QVERIFY(report().contains("<td>α=0.05/3≈0.0167</td>"));
        pairwise->setChecked(false);
        QVERIFY(!bonferroni->isEnabled() && !bonferroni->isChecked());
    }

    // The textbook table has no small expected count: the exact test only
    // when asked for, in any layout; a table with small ones has it at once.
    void rxcExactTestOnRequestOrWhenCountsAreSmall() {
        // The large-count 3 × 2 table gives only the chi-square until the exact box is checked;
        // then its exact P is printed as 0.0000.
        open("kf", 4);
        auto* exact = control<QCheckBox>("hclCheckBox3");
        QCOMPARE(exact->text(), QString("Fisher精确概率"));
        paste(grid("SGrid1"), "51\t49\r\n35\t45\r\n59\t15\r\n");
        control<QPushButton>("jshclbutton1")->click();
        QVERIFY(report().contains("卡方值") && !report().contains("Fisher精确概率"));
        exact->setChecked(true);
        control<QPushButton>("jshclbutton1")->click();
        QVERIFY2(report().contains("<tr><td>精确P(双侧)</td><td>0.0000</td></tr>"), qPrintable(report()));
        exact->setChecked(false);
        // In the sample-and-occurrence layout the exact box stays enabled; with the box unchecked,
        // the small-count table still gets Fisher, and its P is matched by pattern as 0 followed
        // by four decimals.
        control<QRadioButton>("hclRadioButton2")->click();
        QVERIFY(exact->isEnabled());
        paste(grid("SGrid1"), "8\t2\r\n9\t6\r\n7\t1\r\n");
        control<QPushButton>("jshclbutton1")->click();
        QVERIFY2(report().contains("Fisher精确概率"), qPrintable(report()));
        QVERIFY(QRegularExpression("<tr><td>精确P\\(双侧\\)</td><td>0\\.\\d{4}</td></tr>").match(report()).hasMatch());
    }

    void rxcLayoutsAndSpinnersReshapeTheGrid() {
        open("kf", 4);
        // The summary layout fixes the counts at two columns, disables the column spinner and the
        // pairwise box, and names the columns 样本数 and 发生数.
        control<QRadioButton>("hclRadioButton2")->click();
        QCOMPARE(spin("hclEdit2")->value(), 2);
        QVERIFY(!spin("hclEdit2")->isEnabled());
        QVERIFY(!control<QCheckBox>("hclCheckBox1")->isEnabled());
        GridView* view = grid("SGrid1");
        QCOMPARE(cell(view->gridModel(), 0, 1), QString("样本数"));
        QCOMPARE(cell(view->gridModel(), 0, 2), QString("发生数"));
        paste(view, "55\t35\r\n60\t28\r\n");
        control<QPushButton>("jshclbutton1")->click();
        // The calculation adds column 3 as sample minus occurrences, 60 − 28 = 32 in row 2, and a
        // totals row 3 with 55 + 60 = 115.
        QCOMPARE(cell(view->gridModel(), 0, 3), QString("未发生数"));
        QCOMPARE(cell(view->gridModel(), 2, 3), QString("32"));
        QCOMPARE(cell(view->gridModel(), 3, 1), QString("115"));
        QVERIFY2(report().contains("<tr><td>卡方值</td><td>3.3359</td></tr>"), qPrintable(report()));
        // One more row: the totals row left by the calculation becomes row 3, emptied.
        step("hclEdit1", Qt::Key_Up);
        QCOMPARE(spin("hclEdit1")->value(), 3);
        QCOMPARE(view->gridModel().rowCount(), 4);
        // The added column is gone again: one header column and two count columns.
        QCOMPARE(view->gridModel().columnCount(), 3);
        QCOMPARE(cell(view->gridModel(), 3, 0), QString("3"));
        QCOMPARE(cell(view->gridModel(), 3, 1), QString());
        // Two is the least.
        step("hclEdit1", Qt::Key_Down);
        // Two Down presses from 3 stop at 2, the spinner's least value.
        step("hclEdit1", Qt::Key_Down);
        QCOMPARE(spin("hclEdit1")->value(), 2);
        control<QRadioButton>("hclRadioButton1")->click();
        QVERIFY(spin("hclEdit2")->isEnabled());
        QCOMPARE(cell(view->gridModel(), 0, 2), QString("变量2"));
        // After layout 1 restores the column spinner and 变量2, the clear button empties the report
        // and the counts.
        control<QPushButton>("qchclbutton1")->click();
        QVERIFY(report().isEmpty());
        QCOMPARE(cell(view->gridModel(), 1, 1), QString());
    }

    // The refused count is named by its cell, and the cursor waits there.
    void rxcNegativeCountIsRefused() {
        // messages.texts is compared below with the one message the refused calculation shows.
        test::Messages messages;
        open("kf", 4);
        paste(grid("SGrid1"), "30\t2\r\n18\t-40\r\n");
        control<QPushButton>("jshclbutton1")->click();
        QCOMPARE(messages.texts, QStringList{"第2行第2列频数不能为负数"});
        QVERIFY(report().isEmpty());
        // The QPoint is (column, row): the cursor moves to row 2 column 2, where −40 was pasted,
        // and the grid takes focus.
        QCOMPARE(QPoint(grid("SGrid1")->currentGridColumn(), grid("SGrid1")->currentGridRow()), QPoint(2, 2));
        QCOMPARE(QApplication::focusWidget(), grid("SGrid1"));
    }

    // A 3 × 4 table, a summary layout and back, then the columns raised
    // again: the counts of columns 3 and 4 are still there.
    void rxcLayoutsAndSizesKeepTheCounts() {
        test::Messages messages;
        open("kf", 4);
        GridView* view = grid("SGrid1");
        // The counts are 1 to 12 in reading order, so after the round trip cell (r, c) must hold
        // 4(r − 1) + c, e.g. row 2 column 3 holds 7.
        paste(view, "1\t2\t3\t4\r\n5\t6\t7\t8\r\n9\t10\t11\t12\r\n");
        control<QRadioButton>("hclRadioButton2")->click();
        // Switching to the summary layout shows only two count columns, but the two hidden ones
        // are kept and come back when the spinner is raised to 4.
        QCOMPARE(view->gridModel().columnCount(), 3);
        control<QRadioButton>("hclRadioButton1")->click();
        QCOMPARE(spin("hclEdit2")->value(), 2);
        step("hclEdit2", Qt::Key_Up);
        step("hclEdit2", Qt::Key_Up);
        QCOMPARE(view->gridModel().columnCount(), 5);
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 4; ++c) QCOMPARE(cell(view->gridModel(), r, c), QString::number(4 * (r - 1) + c));
    }

    // After Ctrl+Z or Ctrl+Y the layout, its headers and the spinners show
    // the grid as it is again.
    void rxcUndoBringsTheControlsBack() {
        test::Messages messages;
        open("kf", 4);
        GridView* view = grid("SGrid1");
        QString big;
        // Thirty rows of thirty ones make a 30 × 30 paste, far from the default 2 × 2, so undo and
        // redo both visibly change the spinners.
        for (int r = 0; r < 30; ++r) big += QString("1\t").repeated(29) + "1\r\n";
        paste(view, big);
        QCOMPARE(spin("hclEdit1")->value(), 30);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        // Undo returns the grid to the 2 × 2 state before the paste, a header row plus two rows,
        // and the spinners follow.
        QCOMPARE(view->gridModel().rowCount(), 3);
        QCOMPARE(spin("hclEdit1")->value(), 2);
        QCOMPARE(spin("hclEdit2")->value(), 2);
        QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(spin("hclEdit2")->value(), 30);

        // The layout change is an undo step of its own: undo brings back layout 1, its 变量2 header
        // and the enabled column spinner at 30; redo returns layout 3 with the column spinner
        // disabled at 2.
        control<QRadioButton>("hclRadioButton3")->click();
        QCOMPARE(cell(view->gridModel(), 0, 2), QString("%"));
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(control<QRadioButton>("hclRadioButton1")->isChecked());
        QVERIFY(spin("hclEdit2")->isEnabled());
        QCOMPARE(spin("hclEdit2")->value(), 30);
        QCOMPARE(cell(view->gridModel(), 0, 2), QString("变量2"));
        QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(control<QRadioButton>("hclRadioButton3")->isChecked());
        QVERIFY(!spin("hclEdit2")->isEnabled());
        QCOMPARE(spin("hclEdit2")->value(), 2);
    }

    // A pasted table never leaves the spinners and the grid apart: one
    // larger than they reach is cut with a word in the status bar; one row
    // is a table of two, so that 计算 answers.
    void rxcPastesStayWithinTheSpinners() {
        test::Messages messages;
        open("kf", 4);
        GridView* view = grid("SGrid1");
        QString huge;
        // A 120 × 120 paste is cut to the spinners' 100 each way, so the grid is 101 × 101 with
        // its header row and column, and the status bar names the 120 − 100 = 20 rows and columns
        // left out.
        for (int r = 0; r < 120; ++r) huge += QString("3\t").repeated(119) + "4\r\n";
        paste(view, huge);
        QCOMPARE(spin("hclEdit1")->value(), 100);
        QCOMPARE(spin("hclEdit2")->value(), 100);
        QCOMPARE(view->gridModel().rowCount(), 101);
        QCOMPARE(view->gridModel().columnCount(), 101);
        QCOMPARE(window_->statusBar()->currentMessage(), QString("粘贴的数据超出表格，右侧20列、下方20行未粘贴"));

        // A single pasted row becomes a table of two rows, the second empty, so the spinners stay
        // at their least of 2 and calculating reaches the engine's division message.
        paste(view, "5\t6\t7\t8\t9\r\n");
        QCOMPARE(spin("hclEdit1")->value(), 2);
        QCOMPARE(spin("hclEdit2")->value(), 5);
        QCOMPARE(view->gridModel().rowCount(), 3);
        control<QPushButton>("jshclbutton1")->click();
        QCOMPARE(messages.texts, QStringList{"被除数为0"});

        control<QRadioButton>("hclRadioButton2")->click();
        // The summary layout takes two counts per row, so the third pasted column is dropped, 3 −
        // 2 = 1, and said so in the status bar.
        paste(view, "50\t10\t9\r\n40\t12\t9\r\n");
        QCOMPARE(view->gridModel().columnCount(), 3);
        QCOMPARE(spin("hclEdit2")->value(), 2);
        QCOMPARE(window_->statusBar()->currentMessage(), QString("粘贴的数据超出表格，右侧1列未粘贴"));
    }

    // Enter walks the counts only: after a calculation it wraps at the last
    // count column, never into the totals, and calculates again from the
    // last count.
    void rxcEnterStaysInTheCounts_data() {
        // QtTest runs the test once for each row, with layout 1 and layout 2.
        QTest::addColumn<int>("layout");
        QTest::newRow("行列表格式") << 1;
        QTest::newRow("使用样本数、发生数格式") << 2;
    }
    void rxcEnterStaysInTheCounts() {
        QFETCH(int, layout);
        test::Messages messages;
        open("kf", 4);
        // Builds the radio button's object name from the layout number, e.g. "hclRadioButton2" for
        // the second row.
        control<QRadioButton>(qPrintable(QString("hclRadioButton%1").arg(layout)))->click();
        GridView* view = grid("SGrid1");
        step("hclEdit1", Qt::Key_Up);
        view->setFocus();
        view->setCurrentCell(1, 1);
        // Typed as a user does, Enter after each count; the last one calculates.
        for (const char* count : {"60", "20", "50", "30", "70", "15"}) {
            // Each key goes to whatever widget holds focus at that moment, not to the view, and
            // processEvents lets the move after Enter settle before the next count is typed.
            for (const char* digit = count; *digit; ++digit) QTest::keyClick(QApplication::focusWidget(), *digit);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        QCOMPARE(messages.texts, QStringList{});
        // Six counts fill the three rows of two columns, the last one, 15, in cell (3, 2); the
        // calculation made by its Enter adds a fourth column.
        QCOMPARE(cell(view->gridModel(), 3, 2), QString("15"));
        QCOMPARE(view->gridModel().columnCount(), 4);
        QSignalSpy calculations(view, &GridView::calculateRequested);
        view->setFocus();
        view->setCurrentCell(1, 2);
        QTest::keyClick(view, Qt::Key_Return);
        // Enter on the last count column wraps to column 1 of the next row, skipping the added
        // column.
        QCOMPARE(QPoint(view->currentGridColumn(), view->currentGridRow()), QPoint(1, 2));
        view->setCurrentCell(3, 2);
        QTest::keyClick(view, Qt::Key_Return);
        // Only Enter on the last count, row 3 column 2, emits calculateRequested, and the cursor
        // then returns to the first count.
        QCOMPARE(calculations.count(), 1);
        QCOMPARE(QPoint(view->currentGridColumn(), view->currentGridRow()), QPoint(1, 1));
    }

    void rxrExampleAndSpinner() {
        // Page 6 of "kf" is the square table page; its one spinner sets rows and columns together.
        open("kf", 6);
        example();
        QVERIFY2(report().contains("<tr><td>Kappa</td><td>0.0238</td></tr>"), qPrintable(report()));
        QVERIFY(report().contains("甲试剂"));
        GridView* view = grid("SGrid2");
        QCOMPARE(cell(view->gridModel(), 4, 4), QString("207"));
        // Raising the spinner to 4 replaces the totals row and column with a fourth variable named
        // 变量4 both ways, with empty cells.
        step("rrEdit1", Qt::Key_Up);
        QCOMPARE(spin("rrEdit1")->value(), 4);
        QCOMPARE(view->gridModel().rowCount(), 5);
        QCOMPARE(cell(view->gridModel(), 4, 0), QString("变量4"));
        QCOMPARE(cell(view->gridModel(), 0, 4), QString("变量4"));
        QCOMPARE(cell(view->gridModel(), 4, 1), QString());
        QCOMPARE(cell(view->gridModel(), 1, 4), QString());
        paste(view, "10\t2\r\n3\t20\r\n");
        QCOMPARE(spin("rrEdit1")->value(), 2);
        control<QPushButton>("jsrrButton1")->click();
        // A pasted 2 × 2 table sets the spinner to 2, so the report's degrees of freedom are (2 −
        // 1)(2 − 1) = 1.
        QVERIFY2(report().contains("<tr><td>自由度</td><td>1</td></tr>"), qPrintable(report()));
    }

    void batchWindowListsItsTables() {
        test::Messages messages;
        open("kf", 1);
        // The batch action opens the batch window and sets the group's sub-analysis to 9 while it
        // is open.
        control<QAction>("pljs")->trigger();
        auto* batch = window_->findChild<BatchWindow*>("TForm6");
        QVERIFY(batch);
        QVERIFY(batch->isVisible());
        QCOMPARE(window_->sub("kf"), 9);
        BatchGridView* input = batch->inputGrid();
        QCOMPARE(input->currentGridRow(), 1);
        QCOMPARE(input->currentGridColumn(), 2);
        // Four rows of two counts are read as two 2 × 2 tables, each taking three rows of the
        // result grid: the second starts at row 4, and its total in row 6 is 48 + 24 + 20 + 106 =
        // 198.
        QApplication::clipboard()->setText("25\t3\r\n24\t6\r\n48\t24\r\n20\t106\r\n");
        child<QAction>(batch, "apaste1")->trigger();
        child<QPushButton>(batch, "pljsButton1")->click();
        const GridModel& result = batch->resultGrid()->gridModel();
        QCOMPARE(cell(result, 0, 8), QString("Fisher"));
        QCOMPARE(cell(result, 3, 5), QString("0.3759(校正)"));
        QCOMPARE(cell(result, 3, 8), QString("0.4731"));
        QCOMPARE(cell(result, 4, 0), QString("2"));
        QCOMPARE(cell(result, 6, 4), QString("198"));
        QCOMPARE(child<QLabel>(batch, "StatusBar1Panel0")->text(), QString("计算完成"));
        // The second button recalculates the table, changing the value in column 8 of row 6.
        child<QPushButton>(batch, "pljsButton2")->click();
        QCOMPARE(cell(batch->resultGrid()->gridModel(), 6, 8), QString("0.5141"));
        QVERIFY(messages.texts.isEmpty());

        child<QAction>(batch, "aclear1")->trigger();
        // After the input is cleared, the third button shows a message to start at the first cell
        // and leaves the result emptied.
        child<QPushButton>(batch, "pljsButton3")->click();
        QCOMPARE(messages.texts, QStringList{"请从第一个单元格开始输入数据。"});
        QCOMPARE(cell(batch->resultGrid()->gridModel(), 3, 5), QString());
        child<QPushButton>(batch, "Button5")->click();
        QVERIFY(!batch->isVisible());
    }

    // Closed, the batch window gives the group back its page's sub-analysis:
    // the page's 示例 works again.
    void exampleButtonWorksAfterTheBatchWindow() {
        test::Messages messages;
        open("kf", 4);
        control<QAction>("pljs")->trigger();
        auto* batch = window_->findChild<BatchWindow*>("TForm6");
        QVERIFY(batch);
        child<QPushButton>(batch, "Button5")->click();
        // Closing removes the batch window; QTRY_VERIFY runs the event loop until it is gone,
        // after which the group's sub-analysis is 4 again.
        QTRY_VERIFY(!window_->findChild<BatchWindow*>("TForm6"));
        QCOMPARE(window_->sub("kf"), 4);
        QVERIFY(control<QToolButton>("kfsltoolButton1")->isEnabled());
        example();
        QVERIFY2(report().contains("<tr><td>卡方值</td><td>22.8080</td></tr>"), qPrintable(report()));
    }

    void cochranQExample() {
        // Cochran's Q is group "kklq", page 1, with its own example button; its values sit in
        // cells spanning three columns.
        open("kklq", 1);
        control<QToolButton>("kklqjyslButton1")->click();
        QVERIFY2(report().contains("<tr><td>Cochran Q</td><td colspan=\"3\">8.0000</td></tr>"),
                 qPrintable(report()));
        QVERIFY(report().contains("<tr><td>P(双侧)</td><td colspan=\"3\">0.0183</td></tr>"));
        QVERIFY(report().contains("至少有一种止痛药的疗效与其他止痛药不同"));
    }
};

QTEST_MAIN(TablePagesTest)
#include "table_pages_test.moc"
