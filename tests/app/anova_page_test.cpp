// The analysis-of-variance page: each design's examples reach analysis_of_variance from
// their buttons and put its report in jg1, the options page follows the
// design, and a Dunnett control that is no group stops with its message.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>

#include "app/grids/grid_view.h"
#include "data/chooser.h"
#include "form_pages_fixture.h"
#include "report_layout.h"

using namespace velmora;
using velmora::test::child;

// The same per-slot window life as the agreement page: init opens a fresh active window and
// cleanup destroys it.
class AnovaPageTest : public QObject, test::FormPagesFixture {
    Q_OBJECT

private:
    // Looks up an example tool button by object name in the current window.
    QToolButton* example(const char* name) { return child<QToolButton>(window_.get(), name); }

private slots:
    void init() { openActiveWindow(); }
    void cleanup() { window_.reset(); }

    // Each row gives the sub-analysis, which example button to press, the fcfxNotebook1 page
    // expected for that design, the caption of the shared calculate button, a report fragment and
    // the note. Subs 1 and 2 share options page 0. Both simple-calculation examples carry the same
    // note; the first gives the same F(2,27) as the completely randomised example.
    void examplesReachTheirReports_data() {
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("optionsPage");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("note");
        const QString first = "fcfxsltoolButton1";
        const QString second = "fcfxsltoolButton2";
        QTest::newRow("完全随机设计") << 1 << first << 0 << "计算完全随机设计方差分析"
                                << "<tr><td>F(2,27)</td><td>6.5244</td></tr>" << "Ⅰ期临床耐受性试验";
        QTest::newRow("随机区组设计") << 2 << first << 0 << "计算随机区组设计方差分析"
                                << "<td>因素水平F(2,18)</td>" << "10窝大鼠";
        QTest::newRow("重复测量设计 示例1") << 3 << first << 1 << "计算重复测量设计方差分析"
                                      << "<tr><td rowspan=\"4\">治疗时间*药物分类</td>" << "厌食模型小鼠";
        QTest::newRow("重复测量设计 示例2") << 3 << second << 1 << "计算重复测量设计方差分析"
                                      << "\">球形度检验</td>" << "糖化血红蛋白";
        QTest::newRow("简易计算 示例1") << 4 << first << 2 << "方差分析简易计算"
                                  << "<tr><td>F(2,27)</td><td>6.5244</td></tr>" << "参考完全随机设计示例";
        QTest::newRow("简易计算 示例2") << 4 << second << 2 << "方差分析简易计算" << "\">LSD-t检验</td>"
                                  << "参考完全随机设计示例";
    }
    // The page and caption are checked before clicking; the example click alone must produce the
    // report. verifyReport looks for both the fragment and the note in jg1.
    void examplesReachTheirReports() {
        QFETCH(int, sub);
        QFETCH(QString, button);
        QFETCH(int, optionsPage);
        QFETCH(QString, caption);
        QFETCH(QString, piece);
        QFETCH(QString, note);
        open("fcfx", sub);
        QCOMPARE(child<QStackedWidget>(window_.get(), "fcfxNotebook1")->currentIndex(), optionsPage);
        QCOMPARE(child<QPushButton>(window_.get(), "jsfcfxButton1")->text(), caption);
        // The second example button must be visible for subs 3 and 4 and hidden for subs 1 and 2,
        // whose rows use only the first button.
        QCOMPARE(example("fcfxsltoolButton2")->isVisibleTo(window_.get()), sub >= 3);
        click(button);
        verifyReport(piece, note);
    }

    // The block design widens its third column; the simple calculation's
    // second example selects the first four columns, the fourth empty.
    void examplesLayTheGridOutAsTheTextbook() {
        // The grid is fetched once before any `open`, so the test relies on SGrid3 being the same
        // view on every design.
        auto* grid = child<GridView>(window_.get(), "SGrid3");
        open("fcfx", 2);
        example("fcfxsltoolButton1")->click();
        // The block-design example widens column 2 to 90 and leaves its neighbours at 70.
        QCOMPARE(grid->columnWidth(1), 70);
        QCOMPARE(grid->columnWidth(2), 90);
        QCOMPARE(grid->columnWidth(3), 70);
        open("fcfx", 4);
        example("fcfxsltoolButton2")->click();
        // After the simple calculation's second example, column 2 is 70 again: that example lays
        // out its own widths rather than keeping the block design's.
        QCOMPARE(checkedColumns(grid->chooser()), (std::vector<int>{1, 2, 3, 4}));
        QCOMPARE(grid->columnWidth(2), 70);
        QVERIFY2(report().contains("\">LSD-t检验</td>"), qPrintable(report()));
    }

    // The repeated-measures tables are wide: in the window's result view
    // their numbers keep their line and the view scrolls sideways instead.
    void repeatedMeasuresNumbersKeepTheirLine() {
        // jg1 is the window's result view. Line wrapping is judged there, not in the report text.
        auto* view = child<ResultView>(window_.get(), "jg1");
        open("fcfx", 3);
        for (const char* button : {"fcfxsltoolButton1", "fcfxsltoolButton2"}) {
            example(button)->click();
            QVERIFY(!report().isEmpty());
            // brokenNumberCells lists cells whose number was split across lines. Both
            // repeated-measures examples must list none.
            QCOMPARE(test::brokenNumberCells(*view), QStringList());
        }
        // A positive scroll maximum shows the table is wider than the view and is scrolled, not
        // squeezed.
        QVERIFY(view->horizontalScrollBar()->maximum() > 0);
    }

    // SNK is ticked before the example is clicked, so the example's own calculation already
    // includes the comparisons.
    void noteComesBeforeTheComparisons() {
        open("fcfx", 1);
        child<QCheckBox>(window_.get(), "snkCheckBox1")->setChecked(true);
        example("fcfxsltoolButton1")->click();
        const QString shown = report();
        QVERIFY(shown.indexOf("Ⅰ期临床耐受性试验") < shown.indexOf("SNK-q检验"));
        // The SNK row for the 0.5U and 2U groups, which are two steps apart, is q = 1.7701 and not
        // significant.
        QVERIFY(shown.contains("<tr><td>0.5U-2U</td><td>2</td><td>1.7701</td><td>P>0.05</td></tr>"));
    }

    // Two calculations run on one loaded example. First C2, a group column, yields a Dunnett table
    // comparing 0.5U with 1U. Then C5, outside the example's three groups, must stop with the
    // message.
    void dunnettControlMustBeAGroup() {
        test::Messages messages;
        open("fcfx", 1);
        example("fcfxsltoolButton1")->click();
        child<QCheckBox>(window_.get(), "dunCheckBox1")->setChecked(true);
        child<QComboBox>(window_.get(), "fcfxComboBox1")->setCurrentText("C2");
        child<QPushButton>(window_.get(), "jsfcfxButton1")->click();
        QVERIFY2(report().contains("\">Dunnett-t检验</td>") && report().contains("<tr><td>0.5U-1U</td>"),
                 qPrintable(report()));
        child<QComboBox>(window_.get(), "fcfxComboBox1")->setCurrentText("C5");
        child<QPushButton>(window_.get(), "jsfcfxButton1")->click();
        QCOMPARE(messages.texts, QStringList{"请选择有效对照组"});
        // The failed calculation must also clear the report that the C2 run left in jg1.
        QVERIFY(report().isEmpty());
    }
};

QTEST_MAIN(AnovaPageTest)
#include "anova_page_test.moc"
