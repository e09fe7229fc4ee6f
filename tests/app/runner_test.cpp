// Calculate buttons reach their engine actions: inputs gathered from the
// page and the grids, the outcome applied (messages, write-backs, report),
// and example buttons filling the page and consuming their note once.
#include <stdexcept>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include "analyses/registry.h"
#include "app/grids/grid_view.h"
#include "app/pages/page.h"
#include "app/result_view.h"
#include "tests/grids/grid_test_kit.h"
#include "window_fixture.h"

using namespace velmora;
using velmora::test::child;

namespace {

void type(QObject* window, const std::map<QString, QString>& texts) {
    for (const auto& [name, text] : texts) child<QLineEdit>(window, name.toUtf8().constData())->setText(text);
}

QString shownReport(MainWindow& window) { return child<ResultView>(&window, "jg1")->report(); }

// An action whose analysis fails inside the engine.
[[maybe_unused]] const bool faulty = register_family(
    {"zz_fault", [] {
         return std::vector<ActionInfo>{{"jsfault", "出错", "", {}, {}, [](const ActionInput&) -> Outcome {
                                             throw std::runtime_error("fault");
                                         }}};
     }, {}});

}  // namespace

class RunnerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(find_action("jssgbgs"));
        QVERIFY(find_action("jskfpz"));
        window_ = test::openWindow(dir_);
    }
    void cleanupTestCase() { window_.reset(); }

    void fourFoldReport() {
        MainWindow& w = *window_;
        child<QAction>(&w, "sgb")->trigger();
        type(&w, {{"sgbgsEdit1", "25"}, {"sgbgsEdit2", "3"}, {"sgbgsEdit4", "24"}, {"sgbgsEdit5", "6"}});
        test::Messages messages;
        child<QPushButton>(&w, "jssgbgsbutton1")->click();
        QVERIFY(messages.texts.isEmpty());
        QVERIFY(shownReport(w).startsWith("<html>"));
        QVERIFY(shownReport(w).contains("卡方"));
        QCOMPARE(child<QTabWidget>(&w, "jgPageControl1")->currentIndex(), 0);
        // The derived totals were written back into the page.
        int filled = 0;
        for (auto* edit : w.currentPage()->findChildren<QLineEdit*>())
            if (edit->text() == "58") ++filled;
        QCOMPARE(filled, 1);
    }

    // A bad entry: its message, in a box, and no report.
    void badEntryShowsTheMessage() {
        MainWindow& w = *window_;
        child<QAction>(&w, "sgb")->trigger();
        type(&w, {{"sgbgsEdit1", "abc"}, {"sgbgsEdit2", "3"}, {"sgbgsEdit4", "24"}, {"sgbgsEdit5", "6"}});
        test::Messages messages;
        child<QPushButton>(&w, "jssgbgsbutton1")->click();
        QCOMPARE(messages.texts, QStringList{"请输入有效数值"});
        QVERIFY(shownReport(w).isEmpty());
    }

    // The calculator writes its value into the page, not into the view.
    void calculatorValue() {
        MainWindow& w = *window_;
        child<QAction>(&w, "pzjsq")->trigger();
        type(&w, {{"kfpzEdit1", "3.84"}, {"kfpzEdit2", "1"}});
        child<QPushButton>(&w, "kfpzButton1")->click();
        QVERIFY(!child<QLineEdit>(&w, "kfpzEdit3")->text().isEmpty());
        QVERIFY(shownReport(w).isEmpty());
    }

    // The decimal settings of kf.ini reach the engine.
    void decimalsFromSettings() {
        QTemporaryDir dir;
        test::writeIni(dir, {"p_dec=7"});
        auto w = test::openWindow(dir);
        child<QAction>(w.get(), "pzjsq")->trigger();
        type(w.get(), {{"kfpzEdit1", "3.84"}, {"kfpzEdit2", "1"}});
        child<QPushButton>(w.get(), "kfpzButton1")->click();
        const QString value = child<QLineEdit>(w.get(), "kfpzEdit3")->text();
        QCOMPARE(value.size() - value.indexOf('.') - 1, 7);
    }

    // An example fills the page, runs it, and its note appears under that
    // report only.
    void exampleNoteOnce() {
        MainWindow& w = *window_;
        child<QAction>(&w, "sgb")->trigger();
        auto* example = child<QToolButton>(&w, "kfsltoolButton1");
        QVERIFY(example->isEnabled());
        example->click();
        QCOMPARE(child<QLineEdit>(&w, "sgbgsEdit1")->text(), QString("25"));
        QVERIFY(shownReport(w).contains("胞磷胆碱组"));
        QVERIFY(w.exampleNote().empty());
        child<QPushButton>(&w, "jssgbgsbutton1")->click();
        QVERIFY(!shownReport(w).isEmpty());
        QVERIFY(!shownReport(w).contains("胞磷胆碱组"));
    }

    // The example button follows the four-fold tabs' sub-analysis.
    void exampleFollowsTheTab() {
        MainWindow& w = *window_;
        child<QAction>(&w, "sgb")->trigger();
        auto* tabs = child<QTabWidget>(&w, "kfPageControl1");
        tabs->setCurrentIndex(1);
        child<QToolButton>(&w, "kfsltoolButton1")->click();
        QCOMPARE(child<QLineEdit>(&w, "fssgsEdit1")->text(), QString("55"));
        QVERIFY(!shownReport(w).isEmpty());
    }

    // A raw-data action reads SGrid3 through the chooser and the group's sub.
    void rawDataAction() {
        QVERIFY(find_action("jstjy"));
        MainWindow& w = *window_;
        child<QAction>(&w, "pdybtjy")->trigger();
        auto* grid = child<GridView>(&w, "SGrid3");
        const char* before[] = {"12", "14", "11", "15", "13"};
        const char* after[] = {"10", "13", "9", "12", "12"};
        grid->gridModel().setCell(1, 1, "治疗前");
        grid->gridModel().setCell(1, 2, "治疗后");
        for (int r = 0; r < 5; ++r) {
            grid->gridModel().setCell(r + 2, 1, before[r]);
            grid->gridModel().setCell(r + 2, 2, after[r]);
        }
        grid->reloadGrid();
        test::Messages messages;
        child<QPushButton>(&w, "jstjyButton1")->click();
        QVERIFY2(messages.texts.isEmpty(), qPrintable(messages.texts.join("|")));
        QVERIFY(shownReport(w).contains("治疗前"));
        QVERIFY(shownReport(w).contains("配对"));
    }

    // Pasted text without numbers: no report and no box, so the status bar
    // says why; the next choice of analysis takes the notice away.
    void silentEndIsExplained() {
        MainWindow& w = *window_;
        child<QAction>(&w, "dlybtjyyszl")->trigger();
        auto* grid = child<GridView>(&w, "SGrid3");
        grid->clearGrid();
        QApplication::clipboard()->setText("甲\t乙\r\n高\t低\r\n中\t中\r\n");
        grid->setCurrentCell(1, 1);
        grid->pasteClipboard();
        test::Messages messages;
        child<QPushButton>(&w, "jstjyButton1")->click();
        QVERIFY(messages.texts.isEmpty());
        QVERIFY2(shownReport(w).isEmpty(), qPrintable(shownReport(w)));
        QCOMPARE(w.statusBar()->currentMessage(), QString("所选列中没有两个以上的数值"));
        child<QAction>(&w, "pdybtjy")->trigger();
        QCOMPARE(w.statusBar()->currentMessage(), QString());
    }

    // 计算 on a raw-data page with no column ticked says so, whatever the
    // analysis; the data typed stays.
    void noTickedColumnIsAskedFor_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("action");
        QTest::newRow("t检验") << "dlybtjyyszl" << "jstjy";
        QTest::newRow("描述性统计量") << "tjljbtj" << "jsjbtjl";
        QTest::newRow("相关") << "perxxg" << "jsxgfx";
        QTest::newRow("方差齐性") << "fjy" << "jsfcqxjy";
        QTest::newRow("Kappa") << "kappajy" << "jsyzxjy";
        QTest::newRow("回归") << "yyxxhg" << "jshgfx";
    }
    void noTickedColumnIsAskedFor() {
        QFETCH(QString, item);
        QFETCH(QString, action);
        MainWindow& w = *window_;
        child<QAction>(&w, item.toUtf8().constData())->trigger();
        auto* grid = child<GridView>(&w, "SGrid3");
        grid->clearGrid();
        for (int r = 2; r <= 8; ++r)
            for (int c = 1; c <= 2; ++c) grid->gridModel().setCell(r, c, std::to_string(r + c * r % 5));
        grid->reloadGrid();
        ColumnChooser none = grid->chooser();
        for (auto& entry : none.entries) entry.checked = false;
        grid->setChooser(none);
        QAbstractButton* calculate = nullptr;
        for (auto* button : w.findChildren<QAbstractButton*>())
            if (button->isVisible() && button->property(kActionProperty).toString() == action) calculate = button;
        QVERIFY(calculate);
        test::Messages messages;
        calculate->click();
        QCOMPARE(messages.texts, QStringList{"请选择计算列"});
        QCOMPARE(cellText(*grid, 8, 2), std::to_string(8 + 2 * 8 % 5));
        grid->resetChooser();
    }

    void pasteNoticeReachesTheStatusBar() {
        MainWindow& w = *window_;
        child<QAction>(&w, "dlybtjyyszl")->trigger();
        auto* grid = child<GridView>(&w, "SGrid3");
        QApplication::clipboard()->setText("1\t2\t3\r\n");
        grid->setCurrentCell(2, 100);
        grid->pasteClipboard();
        QCOMPARE(w.statusBar()->currentMessage(), QString("粘贴的数据超出表格，右侧2列未粘贴"));
    }

    // "示例" on a raw-data page empties the grid as it always did, but
    // "撤销" brings back the columns the user typed, and "重做" the example.
    void exampleLoadingIsUndoable() {
        MainWindow& w = *window_;
        child<QAction>(&w, "dlybtjyyszl")->trigger();
        auto* example = child<QToolButton>(&w, "tjysltoolbarButton1");
        auto* grid = child<GridView>(&w, "SGrid3");
        grid->gridModel().setCell(1, 7, "我的列");
        grid->gridModel().setCell(2, 7, "3.5");
        grid->reloadGrid();
        const GridModel typed = grid->gridModel();
        example->click();
        QVERIFY(grid->gridModel().cell(1, 7).empty());
        const GridModel loaded = grid->gridModel();
        child<QAction>(&w, "aundo_grid3")->trigger();
        QVERIFY(grid->gridModel() == typed);
        child<QAction>(&w, "aredo_grid3")->trigger();
        QVERIFY(grid->gridModel() == loaded);
    }

    // A fault inside an analysis is reported and the window stays.
    void engineFaultBecomesAMessage() {
        MainWindow& w = *window_;
        child<QAction>(&w, "sgb")->trigger();
        test::Messages messages;
        w.runAction(w.currentPage(), "jsfault");
        QCOMPARE(messages.texts, QStringList{"计算出错，请检查数据"});
        QVERIFY(w.isVisible());
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(RunnerTest)
#include "runner_test.moc"
