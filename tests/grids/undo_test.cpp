// Every change of every grid can be taken back with Ctrl+Z and done again
// with Ctrl+Y: typing, both pastes, delete, cut, clear and a calculation's
// write-back, the column chooser included.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <functional>

#include "app/grids/grid_view.h"
#include "data/chooser.h"
#include "grid_test_kit.h"

using namespace velmora;

namespace {

// Lists each non-separator action as its caption, a space and its shortcut text, e.g. "撤销 Ctrl+Z",
// so caption and key are checked together.
QStringList popupCaptions(GridView& view) {
    QStringList captions;
    for (QAction* action : view.popupMenu()->actions())
        if (!action->isSeparator()) captions << action->text() + " " + action->shortcut().toString();
    return captions;
}

}  // namespace

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test, giving each test a fresh RawData view that is shown, active and
    // focused so shortcuts and typing reach it.
    void init() {
        view_ = new GridView(GridKind::RawData);
        view_->resize(600, 400);
        view_->show();
        QVERIFY(QTest::qWaitForWindowExposed(view_));
        view_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view_));
        view_->setFocus();
        // A column the user typed, with a gap that holds "*".
        GridModel& grid = view_->gridModel();
        // Row 1 holds the column's name and rows 2 and 4 hold values, which leaves row 3 as the
        // gap.
        grid.setCell(1, 3, "体重");
        grid.setCell(2, 3, "61");
        grid.setCell(4, 3, "70");
        view_->reloadGrid();
    }
    // Runs after each test, so no edit history carries over into the next one.
    void cleanup() { delete view_; }

    void eachRawGridEditGoesBackAndForth_data() {
        using Edit = std::function<void(GridView&)>;
        QTest::addColumn<Edit>("edit");
        QTest::newRow("typing a name") << Edit([](GridView& v) { typeInto(v, 1, 5, "Weight"); });
        QTest::newRow("typing below a gap") << Edit([](GridView& v) { typeInto(v, 6, 5, "5"); });
        QTest::newRow("Ctrl+V that adds rows") << Edit([](GridView& v) {
            QApplication::clipboard()->setText("1\t2\r\n3\t4\r\n5\t6\r\n");
            // Starting at row rowCount − 2 puts the third clipboard line past the last row, so the
            // paste must add rows.
            v.setCurrentCell(v.gridModel().rowCount() - 2, 1);
            QTest::keyClick(&v, Qt::Key_V, Qt::ControlModifier);
        });
        QTest::newRow("block paste") << Edit([](GridView& v) {
            QApplication::clipboard()->setText("a\tb\r\nc\td\r\n");
            v.setCurrentCell(2, 3);
            v.pasteClipboard();
        });
        // Emptying the column's values is expected to change the column chooser too, which the
        // check below accepts.
        QTest::newRow("Delete that unchecks a column") << Edit([](GridView& v) {
            selectCells(v, 2, 3, 4, 3);
            QTest::keyClick(&v, Qt::Key_Delete);
        });
        QTest::newRow("cut") << Edit([](GridView& v) {
            selectCells(v, 1, 3, 2, 3);
            QTest::keyClick(&v, Qt::Key_X, Qt::ControlModifier);
        });
        QTest::newRow("清空") << Edit([](GridView& v) { v.clearGrid(); });
        QTest::newRow("write-back") << Edit([](GridView& v) {
            // setGrid replaces the whole model, as a calculation's write-back does, and counts as
            // one undo step.
            GridModel written = v.gridModel();
            written.setCell(2, 7, "合计");
            v.setGrid(written);
        });
    }
    void eachRawGridEditGoesBackAndForth() {
        QFETCH(std::function<void(GridView&)>, edit);
        // Grid and chooser are both saved, because undo and redo must restore them together.
        const GridModel before = view_->gridModel();
        const ColumnChooser chooserBefore = view_->chooser();
        edit(*view_);
        const GridModel after = view_->gridModel();
        const ColumnChooser chooserAfter = view_->chooser();
        // Rejects an edit that changed nothing, which would let the undo checks pass trivially.
        QVERIFY(!(after == before) || chooserAfter != chooserBefore);

        // Focus is put back on the view so Ctrl+Z and Ctrl+Y reach it, whatever the edit left
        // focused.
        view_->setFocus();
        QTest::keyClick(view_, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(view_->gridModel() == before);
        QVERIFY(view_->chooser() == chooserBefore);
        // The view's model has one row fewer than the grid model. The check shows the view was
        // rebuilt as well.
        QCOMPARE(view_->model()->rowCount(), before.rowCount() - 1);
        QTest::keyClick(view_, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(view_->gridModel() == after);
        QVERIFY(view_->chooser() == chooserAfter);
        QCOMPARE(view_->model()->rowCount(), after.rowCount() - 1);
    }

    // Steps are undone last first; a new edit ends what could be redone.
    void stepsUndoInTurn() {
        typeInto(*view_, 2, 1, "1");
        typeInto(*view_, 3, 1, "2");
        QTest::keyClick(view_, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(std::string(view_->gridModel().cell(3, 1)), std::string());
        QCOMPARE(std::string(view_->gridModel().cell(2, 1)), std::string("1"));
        typeInto(*view_, 2, 2, "3");
        // The typing at (2,2) after the undo dropped the redo step, so the "2" at (3,1) does not
        // come back.
        QTest::keyClick(view_, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(std::string(view_->gridModel().cell(3, 1)), std::string());
    }

    // 120 write-backs put 0 to 119 into row 2, column 1. The undos stop at the state after step
    // 19, so only the latest 100 steps are kept and the other 50 undo calls do nothing.
    void historyIsBounded() {
        for (int i = 0; i < 120; ++i) {
            GridModel written = view_->gridModel();
            written.setCell(2, 1, std::to_string(i));
            view_->setGrid(written);
        }
        for (int i = 0; i < 150; ++i) view_->undo();
        QCOMPARE(std::string(view_->gridModel().cell(2, 1)), std::string("19"));
    }

    void countGridEditsGoBackAndForth() {
        GridView table(GridKind::Table);
        table.show();
        const GridModel start = table.gridModel();
        // The Table grid starts with two data columns, and this two-row, three-column paste widens
        // the view to three.
        QApplication::clipboard()->setText("10\t20\t30\r\n40\t50\t60\r\n");
        table.pasteClipboard();
        const GridModel pasted = table.gridModel();
        // The paste and cleanAll are separate steps, so two undos are needed to get back to the
        // start.
        table.cleanAll();
        table.undo();
        QVERIFY(table.gridModel() == pasted);
        table.undo();
        QVERIFY(table.gridModel() == start);
        // The column count shows that undo narrows the view again and redo widens it.
        QCOMPARE(table.model()->columnCount(), 2);
        table.redo();
        QVERIFY(table.gridModel() == pasted);
        QCOMPARE(table.model()->columnCount(), 3);
    }

    void popupMenusOfferUndoWithTheirKeys() {
        // On failure the message lists every caption found, joined by "|".
        for (GridKind kind : {GridKind::RawData, GridKind::Table, GridKind::SquareTable}) {
            GridView view(kind);
            const QStringList captions = popupCaptions(view);
            QVERIFY2(captions.contains("撤销 Ctrl+Z"), qPrintable(captions.join("|")));
            QVERIFY2(captions.contains("重做 Ctrl+Y"), qPrintable(captions.join("|")));
            QVERIFY2(captions.contains("复制 Ctrl+C"), qPrintable(captions.join("|")));
        }
    }

private:
    // Created in init and deleted in cleanup.
    GridView* view_ = nullptr;
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
