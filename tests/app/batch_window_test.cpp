// The batch window's two grids as a user works them: every change is one
// step that Ctrl+Z takes back and Ctrl+Y does again, cell for cell; a cell
// of megabytes draws a bounded prefix and its editor opens empty; a paste
// wider than the grid says what it dropped.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/batch_grid.h"
#include "app/batch_window.h"
#include "analyses/categorical/batch.h"
#include "app/grids/grid_cell_delegate.h"
#include "tests/grids/grid_test_kit.h"
#include "window_fixture.h"

using namespace velmora;
using velmora::test::child;

namespace {

// Two tables; the second row of the second leaves its last count empty,
// which a calculation writes back as "0".
const QString kTables = "25\t3\r\n24\t6\r\n48\t24\r\n20\r\n";

// Copies the model's text into a std::string so that QCOMPARE can compare it. Rows are the grid's
// own: grid row 1 is model row 0 of the view, as selectCells and longCellStaysResponsive show.
std::string cellText(const BatchGridView& grid, int row, int col) { return std::string(grid.gridModel().cell(row, col)); }

// Selects the block from (top, left) to (bottom, right) in grid rows. The view's model rows are
// one less, hence top - 1 and bottom - 1. ClearAndSelect drops any earlier selection, so a
// following Ctrl command acts on this block alone.
void selectCells(BatchGridView& grid, int top, int left, int bottom, int right) {
    grid.setCurrentCell(top, left);
    const QModelIndex from = grid.model()->index(top - 1, left);
    const QModelIndex to = grid.model()->index(bottom - 1, right);
    grid.selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::ClearAndSelect);
}

// Each caption is the action's text, a space, then its shortcut's text, e.g. "撤销 Ctrl+Z".
// Separators have no caption and are skipped.
QStringList popupCaptions(const BatchGridView& grid) {
    QStringList captions;
    for (QAction* action : grid.popupMenu()->actions())
        if (!action->isSeparator()) captions << action->text() + " " + action->shortcut().toString();
    return captions;
}

}  // namespace

// Each test function gets a fresh BatchWindow from init, with kTables already pasted, and loses it
// in cleanup.
class BatchWindowTest : public QObject {
    Q_OBJECT

private:
    using Edit = std::function<void(BatchWindow&)>;

    // 1 is the input grid; any other number is the result grid.
    BatchGridView* grid(int number) { return number == 1 ? batch_->inputGrid() : batch_->resultGrid(); }
    QString status() { return child<QLabel>(batch_, "StatusBar1Panel0")->text(); }
    // Focuses the view first so that the Ctrl shortcut reaches this grid and not the other one.
    void key(BatchGridView* view, Qt::Key key) {
        view->setFocus();
        QTest::keyClick(view, key, Qt::ControlModifier);
    }

private slots:
    // The window must be active before any key clicks are sent; otherwise shortcuts may not
    // arrive, and qWaitForWindowActive fails the test instead. The paste at (1, 2) puts the counts
    // in columns 2 and 3 of rows 1 to 4 and leaves columns 0 and 1 to the table numbers and
    // labels.
    void init() {
        batch_ = new BatchWindow(Decimals{}, QApplication::font());
        batch_->resize(900, 500);
        batch_->show();
        batch_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(batch_));
        // Tables already typed, so that each edit changes something.
        QApplication::clipboard()->setText(kTables);
        batch_->inputGrid()->setCurrentCell(1, 2);
        batch_->inputGrid()->pasteClipboard();
    }
    // Deletes the window; the next init always assigns a new one before any use.
    void cleanup() { delete batch_; }

    // Each row names the grid to watch, a prepare step that is not measured, and the single edit
    // whose undo and redo are checked.
    void eachEditGoesBackAndForth_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<Edit>("prepare");
        QTest::addColumn<Edit>("edit");
        const Edit nothing = [](BatchWindow&) {};
        const Edit calculate = [](BatchWindow& b) { child<QPushButton>(&b, "pljsButton1")->click(); };
        QTest::newRow("typing") << 1 << nothing << Edit([](BatchWindow& b) { typeInto(*b.inputGrid(), 5, 2, "17"); });
        // Overwrites the 6 in (2, 3), a cell that already holds a count, not an empty one.
        QTest::newRow("typing over a count")
            << 1 << nothing << Edit([](BatchWindow& b) { typeInto(*b.inputGrid(), 2, 3, "60"); });
        // Pasted at (3, 2), this covers the second table's counts, including the empty cell (4,
        // 3).
        QTest::newRow("粘贴") << 1 << nothing << Edit([](BatchWindow& b) {
            QApplication::clipboard()->setText("7\t8\r\n9\t10\r\n");
            b.inputGrid()->setCurrentCell(3, 2);
            QTest::keyClick(b.inputGrid(), Qt::Key_V, Qt::ControlModifier);
        });
        // Clears the counts of rows 1 to 3 in both count columns.
        QTest::newRow("清除") << 1 << nothing << Edit([](BatchWindow& b) {
            selectCells(*b.inputGrid(), 1, 2, 3, 3);
            QTest::keyClick(b.inputGrid(), Qt::Key_D, Qt::ControlModifier);
        });
        QTest::newRow("剪切") << 1 << nothing << Edit([](BatchWindow& b) {
            selectCells(*b.inputGrid(), 2, 3, 4, 3);
            QTest::keyClick(b.inputGrid(), Qt::Key_X, Qt::ControlModifier);
        });
        QTest::newRow("清空") << 1 << nothing << Edit([](BatchWindow& b) {
            QTest::keyClick(b.inputGrid(), Qt::Key_E, Qt::ControlModifier);
        });
        // The same click as the next row, but here the input grid is watched: the calculation
        // writes "0" into the empty count.
        QTest::newRow("the counts a calculation fills in") << 1 << nothing << calculate;
        QTest::newRow("the results of a calculation") << 2 << nothing << calculate;
        // The prepare step runs a first calculation so that results already exist; the edit
        // replaces them with another one.
        QTest::newRow("results replaced by another calculation") << 2 << calculate << Edit([](BatchWindow& b) {
            child<QPushButton>(&b, "pljsButton3")->click();
        });
        QTest::newRow("清空 of the results") << 2 << calculate << Edit([](BatchWindow& b) {
            QTest::keyClick(b.resultGrid(), Qt::Key_E, Qt::ControlModifier);
        });
    }
    // Snapshots the whole model around the edit. One Ctrl+Z must restore exactly the snapshot from
    // before, and one Ctrl+Y exactly the one from after. Together these prove that each edit is
    // one undo step.
    void eachEditGoesBackAndForth() {
        QFETCH(int, number);
        QFETCH(Edit, prepare);
        QFETCH(Edit, edit);
        BatchGridView* view = grid(number);
        prepare(*batch_);
        // Focus is set before the snapshot so that key-driven edits go to this grid.
        view->setFocus();
        const GridModel before = view->gridModel();
        edit(*batch_);
        const GridModel after = view->gridModel();
        // Without this check, an edit that changed nothing would pass both the undo and the redo
        // comparisons.
        QVERIFY(!(after == before));

        key(view, Qt::Key_Z);
        QVERIFY(view->gridModel() == before);
        key(view, Qt::Key_Y);
        QVERIFY(view->gridModel() == after);
    }

    // Steps come back last first; a new edit ends what could be redone; the
    // two grids keep histories of their own.
    void stepsUndoInTurnPerGrid() {
        BatchGridView* input = grid(1);
        typeInto(*input, 5, 2, "1");
        typeInto(*input, 6, 2, "2");
        child<QPushButton>(batch_, "pljsButton1")->click();
        QCOMPARE(cellText(*grid(2), 0, 8), std::string("Fisher"));
        // Undo in the result grid clears only its result. The "2" typed into the input grid stays,
        // so the two histories are separate.
        key(grid(2), Qt::Key_Z);
        QCOMPARE(cellText(*grid(2), 0, 8), std::string());
        QCOMPARE(cellText(*input, 6, 2), std::string("2"));

        key(input, Qt::Key_Z);  // the "0" the calculation wrote
        QCOMPARE(cellText(*input, 6, 3), std::string());
        // The second undo in the input grid removes the typed "2" but keeps the earlier "1": steps
        // come back last first.
        key(input, Qt::Key_Z);
        QCOMPARE(cellText(*input, 6, 2), std::string());
        QCOMPARE(cellText(*input, 5, 2), std::string("1"));
        // A new edit after an undo ends the redo chain. The Ctrl+Y that follows therefore leaves
        // (6, 2) empty.
        typeInto(*input, 7, 2, "3");
        key(input, Qt::Key_Y);
        QCOMPARE(cellText(*input, 6, 2), std::string());
    }

    void popupMenusOfferUndoWithTheirKeys() {
        // Both grids' popup menus must show the three captions together with their shortcuts.
        for (int number : {1, 2}) {
            const QStringList captions = popupCaptions(*grid(number));
            QVERIFY2(captions.contains("撤销 Ctrl+Z"), qPrintable(captions.join("|")));
            QVERIFY2(captions.contains("重做 Ctrl+Y"), qPrintable(captions.join("|")));
            QVERIFY2(captions.contains("清空 Ctrl+E"), qPrintable(captions.join("|")));
        }
        // The menu items reach the grid's history too.
        typeInto(*grid(1), 5, 2, "9");
        // The window's actions aundo1 and aredo1 act on the input grid's history, as the cell at
        // (5, 2) shows.
        child<QAction>(batch_, "aundo1")->trigger();
        QCOMPARE(cellText(*grid(1), 5, 2), std::string());
        child<QAction>(batch_, "aredo1")->trigger();
        QCOMPARE(cellText(*grid(1), 5, 2), std::string("9"));
    }

    // A line of 5 MB pasted into a count cell: the cell keeps it whole, shows
    // and draws a bounded prefix, and its editor opens empty; what is typed
    // replaces the text, Esc keeps it, and Ctrl+Z brings the counts back.
    void longCellStaysResponsive() {
        BatchGridView* input = grid(1);
        // Five million characters in one line, with no tab or line break, so all of it goes into
        // the single cell (1, 2).
        const std::string huge(5'000'000, '8');
        QApplication::clipboard()->setText(QString::fromStdString(huge));
        input->setCurrentCell(1, 2);
        key(input, Qt::Key_V);
        QCOMPARE(input->gridModel().cell(1, 2).size(), huge.size());

        // Model row 0 of the view is grid row 1, which is the cell just pasted.
        const QModelIndex index = input->model()->index(0, 2);
        const QString shown = index.data(Qt::DisplayRole).toString();
        // The displayed text is at most kShownCellBytes characters plus one for the trailing
        // ellipsis, U+2026.
        QVERIFY2(shown.size() <= qsizetype(kShownCellBytes) + 1 && shown.endsWith(QChar(0x2026)),
                 qPrintable(QString::number(shown.size())));
        // The delegate's painting is recorded into a QPicture. A recording under 64 KiB shows that
        // only the bounded prefix was drawn, not the 5 MB text.
        QPicture drawn;
        {
            QPainter painter(&drawn);
            QStyleOptionViewItem option;
            option.initFrom(input->viewport());
            option.rect = input->visualRect(index);
            option.widget = input;
            input->itemDelegate()->paint(&painter, option, index);
        }
        QVERIFY2(drawn.size() < 64 * 1024, qPrintable(QString::number(drawn.size())));

        // F2 opens the editor on (1, 2). The editor then takes focus, and qobject_cast gives null
        // if the focus widget is not a QLineEdit.
        const auto openEditor = [input] {
            input->setCurrentCell(1, 2);
            QTest::keyClick(input, Qt::Key_F2);
            return qobject_cast<QLineEdit*>(QApplication::focusWidget());
        };
        QLineEdit* editor = openEditor();
        QVERIFY(editor);
        QVERIFY(editor->text().isEmpty());
        // The editor starts empty, and its placeholder gives the cell's length instead of its
        // text.
        QVERIFY(editor->placeholderText().contains("5000000"));
        // Esc commits nothing, so the cell keeps its full text even though the editor was empty.
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(input->gridModel().cell(1, 2).size(), huge.size());

        editor = openEditor();
        QTest::keyClicks(editor, "31");
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets the commit triggered by Return reach the model before the cell is read.
        QCoreApplication::processEvents();
        QCOMPARE(cellText(*input, 1, 2), std::string("31"));
        // Two undos: first back to the 5 MB text, then to the "25" from kTables. This shows that
        // the paste and the typed edit were separate steps.
        key(input, Qt::Key_Z);
        QCOMPARE(input->gridModel().cell(1, 2).size(), huge.size());
        key(input, Qt::Key_Z);
        QCOMPARE(cellText(*input, 1, 2), std::string("25"));
    }

    // A run of counts typed with Enter, or with Tab, after each: from
    // 变量2 the cursor goes to 变量1 of the next row, never to a label, so
    // every count lands in its table.
    void typedRunsFillTheTablesInOrder_data() {
        QTest::addColumn<int>("moveKey");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Tab") << int(Qt::Key_Tab);
    }
    void typedRunsFillTheTablesInOrder() {
        QFETCH(int, moveKey);
        BatchGridView* input = grid(1);
        // Ctrl+E empties the grid first, so every count comes from the typed run.
        key(input, Qt::Key_E);
        input->setCurrentCell(1, 2);
        QStringList values;
        // Sixteen two-digit values, 24, 27, ... up to 69. That is enough for eight rows of two
        // counts each.
        for (int i = 0; i < 16; ++i) values << QString::number(24 + 3 * i);
        for (const QString& value : values) {
            // Keys go to whatever has focus, because an editor may open on the first digit and
            // take the rest.
            for (const QChar digit : value) QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(moveKey));
            QCoreApplication::processEvents();
        }
        // Value i lands at row 1 + i / 2 and column 2 + i % 2. For example, i = 5, which is 39,
        // goes to (3, 3).
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(cellText(*input, 1 + i / 2, 2 + i % 2), values[i].toStdString());
        // After the sixteenth value at (8, 3), the move key goes on to column 2 of row 9. QPoint
        // holds the column first.
        QCOMPARE(QPoint(input->currentGridColumn(), input->currentGridRow()), QPoint(2, 9));
        // The labels of rows 1 to 10 must match what batch_input_grid() builds: typing the counts
        // never wrote into columns 0 or 1.
        const GridModel made = batch_input_grid();
        for (int row = 1; row <= 10; ++row)
            for (int col = 0; col <= 1; ++col) QCOMPARE(cellText(*input, row, col), std::string(made.cell(row, col)));
    }

    // Keys typed on a table number or row label are dropped where they
    // are: no search by typing takes the cursor to another row.
    void keysOnALabelLeaveTheCursorThere() {
        BatchGridView* input = grid(1);
        const GridModel before = input->gridModel();
        // Tries both the table-number column 0 and the row-label column 1. Typing "24" must leave
        // the cursor in the same cell.
        for (int col : {0, 1}) {
            input->setFocus();
            input->setCurrentCell(3, col);
            QTest::keyClicks(input, "24");
            QCOMPARE(QPoint(input->currentGridColumn(), input->currentGridRow()), QPoint(col, 3));
        }
        // Nothing typed on a label reached the model.
        QVERIFY(input->gridModel() == before);
    }

    // Rows 3 and 4 (the second table, "48 24 / 20") after a command started
    // on the labels: the counts where they belong, the labels as they were.
    void labelsStayWhateverTheCommand_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QStringList>("counts");
        // Pastes at row 3, starting in the given label column, so that the command begins on a
        // table number or a row label.
        const auto pasteAt = [](int col, QString text) {
            return Edit([col, text](BatchWindow& b) {
                QApplication::clipboard()->setText(text);
                b.inputGrid()->setCurrentCell(3, col);
                QTest::keyClick(b.inputGrid(), Qt::Key_V, Qt::ControlModifier);
            });
        };
        // Selects rows 3 and 4 across all four columns, labels included, before the Ctrl command.
        const auto onRows = [](Qt::Key key) {
            return Edit([key](BatchWindow& b) {
                selectCells(*b.inputGrid(), 3, 0, 4, 3);
                QTest::keyClick(b.inputGrid(), key, Qt::ControlModifier);
            });
        };
        // The expected counts are read row by row: (3, 2), (3, 3), (4, 2), (4, 3).
        const QStringList pasted{"7", "8", "9", "10"};
        const QStringList emptied{"", "", "", ""};
        QTest::newRow("粘贴 on the row labels") << pasteAt(1, "7\t8\r\n9\t10\r\n") << pasted;
        QTest::newRow("粘贴 on the table numbers") << pasteAt(0, "7\t8\r\n9\t10\r\n") << pasted;
        // This clipboard carries its own label column, "1" and "2". The counts still land as 7 to
        // 10, and the grid's labels stay as they were.
        QTest::newRow("粘贴 of a copy with its labels") << pasteAt(1, "1\t7\t8\r\n2\t9\t10\r\n") << pasted;
        QTest::newRow("清除") << onRows(Qt::Key_D) << emptied;
        QTest::newRow("剪切") << onRows(Qt::Key_X) << emptied;
        // Blanks the row labels of rows 1 to 6 and writes "x" over a table number. After Ctrl+E,
        // the labels must again equal those from batch_input_grid().
        QTest::newRow("清空 after the labels were lost") << Edit([](BatchWindow& b) {
            GridModel lost = b.inputGrid()->gridModel();
            for (int row = 1; row <= 6; ++row) lost.setCell(row, 1, "");
            lost.setCell(3, 0, "x");
            b.inputGrid()->setGrid(lost);
            QTest::keyClick(b.inputGrid(), Qt::Key_E, Qt::ControlModifier);
        }) << emptied;
    }
    // Checks the 2x2 block of counts in rows 3 and 4, then the label columns of rows 1 to 6
    // against batch_input_grid().
    void labelsStayWhateverTheCommand() {
        QFETCH(Edit, edit);
        QFETCH(QStringList, counts);
        grid(1)->setFocus();
        edit(*batch_);
        const BatchGridView& input = *grid(1);
        QStringList shown;
        for (int row = 3; row <= 4; ++row)
            for (int col = 2; col <= 3; ++col) shown << QString::fromStdString(cellText(input, row, col));
        QCOMPARE(shown, counts);
        const GridModel made = batch_input_grid();
        for (int row = 1; row <= 6; ++row)
            for (int col = 0; col <= 1; ++col) QCOMPARE(cellText(input, row, col), std::string(made.cell(row, col)));
    }

    // A calculation stopped by its message says why in the status bar; a
    // refused count takes the cursor to its cell.
    void aStoppedCalculationSaysWhyAndShowsTheCell() {
        // With the grid emptied, calculating stops with the message about starting at the first
        // cell. The same text appears in the status bar.
        key(grid(1), Qt::Key_E);
        child<QPushButton>(batch_, "pljsButton1")->click();
        // messages_ lives as long as the test object, so takeLast reads only the message this
        // click produced.
        QCOMPARE(messages_.texts.takeLast(), QString("请从第一个单元格开始输入数据。"));
        QCOMPARE(status(), QString("请从第一个单元格开始输入数据。"));

        // The -2 sits in the second table's second row under 变量1, which is grid cell (4, 2).
        QApplication::clipboard()->setText("25\t3\r\n24\t6\r\n5\t1\r\n-2\t2\r\n");
        grid(1)->setCurrentCell(1, 2);
        grid(1)->pasteClipboard();
        // The cursor is set back to (1, 2), so that ending at (2, 4) can only come from the
        // refused count.
        grid(1)->setCurrentCell(1, 2);
        child<QPushButton>(batch_, "pljsButton2")->click();
        QCOMPARE(messages_.texts.takeLast(), QString("第2组第2行变量1频数不能为负数"));
        QCOMPARE(status(), QString("第2组第2行变量1频数不能为负数"));
        QCOMPARE(QPoint(grid(1)->currentGridColumn(), grid(1)->currentGridRow()), QPoint(2, 4));
    }

    void widePasteSaysWhatItDropped() {
        // Four columns pasted from column 2. "1" and "2" fit into the two count columns; "3" and
        // "4" are dropped, and the status bar says that two columns were left out.
        QApplication::clipboard()->setText("1\t2\t3\t4\r\n5\t6\r\n");
        grid(1)->setCurrentCell(1, 2);
        key(grid(1), Qt::Key_V);
        QCOMPARE(cellText(*grid(1), 1, 3), std::string("2"));
        QCOMPARE(status(), QString("粘贴的数据超出表格，右侧2列未粘贴"));
    }

private:
    // Collects the texts of the messages shown during the tests.
    test::Messages messages_;
    // Owned here: created in init and deleted in cleanup.
    BatchWindow* batch_ = nullptr;
};

QTEST_MAIN(BatchWindowTest)
#include "batch_window_test.moc"
