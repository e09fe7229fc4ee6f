// The count grids SGrid1 and SGrid2: Enter walks the table, the popup
// commands work on the data cells, paste takes the whole table.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "app/grids/grid_view.h"
#include "grid_test_kit.h"

using namespace velmora;

namespace {

// Finds a popup command by its exact caption and returns nullptr when no action's text matches, so
// tests reach commands by what the user sees, not by object name.
QAction* menuItem(GridView& view, const QString& caption) {
    for (QAction* action : view.popupMenu()->actions())
        if (action->text() == caption) return action;
    return nullptr;
}

}  // namespace

class TableGridTest : public QObject {
    Q_OBJECT
private slots:
    // The Table kind's grid model has 3 rows, a header row and two data rows, and SquareTable has
    // 4. View header sections count from 0 over the data cells, so horizontal section 0 is 变量1 and
    // vertical section 1 reads "2". The square kind names its rows like its columns, so its
    // vertical section 2 is 变量3.
    void startsWithNumberedHeaders() {
        GridView table(GridKind::Table);
        QCOMPARE(table.gridModel().rowCount(), 3);
        QCOMPARE(table.model()->headerData(0, Qt::Horizontal).toString(), QString("变量1"));
        QCOMPARE(table.model()->headerData(1, Qt::Vertical).toString(), QString("2"));
        QCOMPARE(table.columnWidth(0), 80);
        // The two kinds carry differently named popup menus, and only the square one is checked
        // for the MenuItem32 action.
        QCOMPARE(table.popupMenu()->objectName(), QString("hclPopupMenu1"));
        GridView square(GridKind::SquareTable);
        QCOMPARE(square.gridModel().rowCount(), 4);
        QCOMPARE(square.model()->headerData(2, Qt::Vertical).toString(), QString("变量3"));
        QCOMPARE(square.popupMenu()->objectName(), QString("rrPopupMenu1"));
        QVERIFY(square.popupMenu()->findChild<QAction*>("MenuItem32"));
    }

    void enterWalksRightThenDownThenCalculates_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<QList<QPoint>>("path");  // (column, row) after each Enter
        QTest::addColumn<int>("calculations");
        // On the 2×2 Table grid, Enter goes from (1,1) right to (2,1), wraps to (1,2) and then to
        // (2,2). A fourth Enter on the last cell stays there and emits calculateRequested once.
        QTest::newRow("SGrid1") << int(GridKind::Table) << false
                                << QList<QPoint>{{2, 1}, {1, 2}, {2, 2}, {2, 2}} << 1;
        // With Ctrl the Table grid moves down instead: (1,1) to (1,2), where a further Ctrl+Enter
        // stays put and requests nothing.
        QTest::newRow("SGrid1 Ctrl+Enter") << int(GridKind::Table) << true
                                           << QList<QPoint>{{1, 2}, {1, 2}} << 0;
        // The 3×3 square grid wraps from (3,1) to (1,2), and Ctrl changes nothing there.
        QTest::newRow("SGrid2") << int(GridKind::SquareTable) << false
                                << QList<QPoint>{{2, 1}, {3, 1}, {1, 2}} << 0;
        QTest::newRow("SGrid2 Ctrl+Enter moves right") << int(GridKind::SquareTable) << true
                                                       << QList<QPoint>{{2, 1}, {3, 1}, {1, 2}} << 0;
    }
    void enterWalksRightThenDownThenCalculates() {
        QFETCH(int, kind);
        QFETCH(bool, ctrl);
        QFETCH(QList<QPoint>, path);
        QFETCH(int, calculations);
        GridView view{GridKind(kind)};
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The spy is attached before the first key press so that every request along the path is
        // counted.
        QSignalSpy calculate(&view, &GridView::calculateRequested);
        view.setCurrentCell(1, 1);
        for (const QPoint& expected : path) {
            // The position is checked after each press, so a wrong step fails where it happens.
            QTest::keyClick(&view, Qt::Key_Return, ctrl ? Qt::ControlModifier : Qt::NoModifier);
            QCOMPARE(QPoint(view.currentGridColumn(), view.currentGridRow()), expected);
        }
        QCOMPARE(calculate.count(), calculations);
    }

    void typingAndEnterMovesOn() {
        GridView view(GridKind::Table);
        view.show();
        view.activateWindow();
        // Typing opens an in-place editor, and QApplication::focusWidget() only returns that
        // editor while the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&view));
        view.setFocus();
        view.setCurrentCell(1, 1);
        // The first digit goes to the view and starts the edit with "5". The "1" and the Return go
        // to the editor, which commits "51" and moves right to (2,1).
        QTest::keyClick(&view, Qt::Key_5);
        QTest::keyClicks(QApplication::focusWidget(), "1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Pending events are processed so the committed text has reached the grid before it is
        // read.
        QCoreApplication::processEvents();
        QCOMPARE(cellText(view, 1, 1), std::string("51"));
        QCOMPARE(view.currentGridColumn(), 2);
        QCOMPARE(view.currentGridRow(), 1);
    }

    void pasteTakesTheWholeTable() {
        GridView view(GridKind::Table);
        QApplication::clipboard()->setText("51\t49\t3\r\n35\t45\t4\r\n59\t15\t5\r\n");
        // The current cell is (2,2), yet the paste fills from (1,1): this kind takes the clipboard
        // as the whole table and grows to 3×3.
        view.setCurrentCell(2, 2);
        QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(view.model()->rowCount(), 3);
        QCOMPARE(view.model()->columnCount(), 3);
        QCOMPARE(cellText(view, 1, 1), std::string("51"));
        QCOMPARE(cellText(view, 3, 3), std::string("5"));
        QCOMPARE(view.model()->headerData(2, Qt::Vertical).toString(), QString("3"));
        QCOMPARE(view.model()->headerData(2, Qt::Horizontal).toString(), QString("变量3"));
    }

    void popupCommandsClearAndEmpty() {
        GridView view(GridKind::SquareTable);
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) view.gridModel().setCell(r, c, std::to_string(r * c));
        // setCell writes the GridModel directly, and reloadGrid runs before the view is used.
        view.reloadGrid();
        view.setCurrentCell(2, 2);
        // 清除 empties only the current cell (2,2), as (3,3) still holding "9" shows.
        menuItem(view, "清除")->trigger();
        QCOMPARE(cellText(view, 2, 2), std::string());
        QCOMPARE(cellText(view, 3, 3), std::string("9"));
        menuItem(view, "全选")->trigger();
        menuItem(view, "复制")->trigger();
        // The emptied (2,2) shows up as nothing between two tabs in the copied text.
        QCOMPARE(QApplication::clipboard()->text(), QString("1\t2\t3\r\n2\t\t6\r\n3\t6\t9\r\n"));
        // 清空 empties every data cell but keeps the column headers.
        menuItem(view, "清空")->trigger();
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) QCOMPARE(cellText(view, r, c), std::string());
        QCOMPARE(view.model()->headerData(0, Qt::Horizontal).toString(), QString("变量1"));
    }
};

QTEST_MAIN(TableGridTest)
#include "table_grid_test.moc"
