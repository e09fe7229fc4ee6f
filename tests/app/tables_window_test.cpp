// The critical-value tables window: each table action opens it modally on its
// page with the table's width and the main window's top and height; the
// header cells of the current row and column stand out; Ctrl+C copies the
// selected row.
#include <QAction>
#include <QClipboard>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

#include "app/tables/table_grid.h"
#include "app/tables_window.h"
#include "window_fixture.h"

using namespace velmora;
using velmora::test::child;

// Each test builds a main window through the fixture in the temporary folder dir_, and either
// opens the tables window through its action or makes one directly with selectPage().
class TablesWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;

    // Finds a row by its first-column key and a column by its row-0 header, the last match
    // winning; an unmatched key or header leaves −1 and so an invalid index. E.g. "10" and "0.05"
    // on the t table give 2.228.
    static QModelIndex cell(TableGrid* grid, const QString& key, const QString& head) {
        QAbstractItemModel* model = grid->model();
        int row = -1, column = -1;
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 0).data().toString() == key) row = r;
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->index(0, c).data().toString() == head) column = c;
        return model->index(row, column);
    }
    static bool highlighted(const QModelIndex& index) {
        // A header cell counts as highlighted when its background is the model's active caption
        // colour.
        return index.data(Qt::BackgroundRole).value<QColor>() == TableGridModel::activeCaptionColour();
    }

private slots:
    void init() { window_ = test::openWindow(dir_); }
    void cleanup() { window_.reset(); }

    void eachActionOpensItsPage_data() {
        // Each row holds the action's object name, the stacked page it must show, the window width
        // before the DPI scale and the grid that must be visible.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("grid");
        QTest::newRow("卡方值表") << "kfzb" << 0 << 930 << "kfzbStringGrid1";
        QTest::newRow("t值表") << "tzb" << 1 << 710 << "tzbStringGrid1";
        QTest::newRow("F值表") << "fzb" << 2 << 900 << "fzbStringGrid1";
        QTest::newRow("T值表") << "zhzb" << 3 << 900 << "zhzbStringGrid1";
    }
    void eachActionOpensItsPage() {
        QFETCH(QString, action);
        QFETCH(int, page);
        QFETCH(int, width);
        QFETCH(QString, grid);
        QAction* open = child<QAction>(window_.get(), action.toUtf8().constData());
        QVERIFY(open->isEnabled());
        bool seen = false;
        // The action opens the window modally, so trigger() does not return until it closes; the
        // checks are queued to run inside that modal loop, and the lambda closes the window to end
        // it.
        QTimer::singleShot(0, this, [&] {
            auto* tables = qobject_cast<TablesWindow*>(QApplication::activeModalWidget());
            QVERIFY(tables);
            // seen is set only after a modal tables window was found, so QVERIFY(seen) fails if
            // none opened.
            seen = true;
            auto* notebook = child<QStackedWidget>(tables, "jzbNotebook1");
            QCOMPARE(notebook->currentIndex(), page);
            auto* shown = tables->findChild<TableGrid*>(grid);
            QVERIFY(shown && shown->isVisible());
            // The width is scaled by the main window's DPI factor and truncated, e.g. 930 at 1.5
            // gives 1395.
            QCOMPARE(tables->width(), int(width * window_->dpiScale()));
            QCOMPARE(tables->geometry().top(), window_->geometry().top());
            QCOMPARE(tables->height(), window_->height());
            QCOMPARE(tables->windowTitle(), QString("VelmoraV5.1"));
            QVERIFY(tables->windowFlags() & Qt::WindowStaysOnTopHint);
            QCOMPARE(tables->font(), window_->font());
            tables->close();
        });
        open->trigger();
        QVERIFY(seen);
    }

    void selectingACellHighlightsItsHeaders() {
        TablesWindow tables(window_.get());
        tables.selectPage(1);
        tables.show();
        auto* grid = child<TableGrid>(&tables, "tzbStringGrid1");
        const QModelIndex target = cell(grid, "10", "0.05");
        QCOMPARE(target.data().toString(), QString("2.228"));
        // The current cell lights up its row's key and both header rows of its column, and nothing
        // else; data is right-aligned and keys centred.
        grid->setCurrentIndex(target);
        QVERIFY(highlighted(target.siblingAtColumn(0)));
        QVERIFY(highlighted(grid->model()->index(0, target.column())));
        QVERIFY(highlighted(grid->model()->index(1, target.column())));  // "0.025" one-sided
        QVERIFY(!highlighted(cell(grid, "9", "0.05").siblingAtColumn(0)));
        QVERIFY(!highlighted(grid->model()->index(0, target.column() + 1)));
        QCOMPARE(Qt::Alignment(target.data(Qt::TextAlignmentRole).toInt()), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(Qt::Alignment(target.siblingAtColumn(0).data(Qt::TextAlignmentRole).toInt()), Qt::AlignCenter);

        // Moving to the ∝ row clears the old highlights and selects that whole row, so its 0.002
        // cell is selected as well.
        grid->setCurrentIndex(cell(grid, "∝", "0.5"));
        QVERIFY(!highlighted(target.siblingAtColumn(0)));
        QVERIFY(!highlighted(grid->model()->index(0, target.column())));
        QVERIFY2(grid->selectionModel()->isSelected(cell(grid, "∝", "0.002")), "the whole row is selected");
    }

    void headerCellsCannotBeSelected() {
        TablesWindow tables(window_.get());
        tables.selectPage(0);
        tables.show();
        auto* grid = child<TableGrid>(&tables, "kfzbStringGrid1");
        const QModelIndex data = grid->model()->index(5, 3);
        grid->setCurrentIndex(data);
        const QModelIndex key = grid->model()->index(7, 0);
        // Clicking a key cell in column 0 leaves the current data cell where it was and selects
        // nothing.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(key).center());
        QCOMPARE(grid->currentIndex(), data);
        QVERIFY(!grid->selectionModel()->isSelected(key));
    }

    void ctrlCCopiesTheSelectedRow() {
        TablesWindow tables(window_.get());
        tables.selectPage(1);
        tables.show();
        auto* grid = child<TableGrid>(&tables, "tzbStringGrid1");
        grid->setCurrentIndex(cell(grid, "10", "0.2"));
        // Ctrl+C copies the whole selected row, tab-separated and ended by CR LF, not only the
        // current cell.
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QString("10\t0.7\t1.372\t1.812\t2.228\t2.764\t3.169\t3.581\t4.144\r\n"));
    }

    void theFTableOpensOnItsFivePercentTab() {
        TablesWindow tables(window_.get());
        // The F table opens on its first tab, whose page widget is the grid itself.
        tables.selectPage(2);
        tables.show();
        auto* tabs = child<QTabWidget>(&tables, "fzbPageControl1");
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(0), QString("方差分析单尾(α=0.05)/方差齐性检验双尾(α/2=0.05)"));
        QCOMPARE(tabs->currentWidget()->objectName(), QString("fzbStringGrid1"));
        // The rank-sum table's label is checked by its text property while page 2 is shown.
        QVERIFY(child<QWidget>(&tables, "zhzbLabel1")->property("text").toString().contains("n1为较小n"));
    }
};

QTEST_MAIN(TablesWindowTest)
#include "tables_window_test.moc"
