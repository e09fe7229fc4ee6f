// The agreement page: each example, chosen by the sub-analysis and, for
// Kappa, by the kind the list shows, fills SGrid3 and puts its report in
// jg1; the one calculate button serves all three sub-analyses.
#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include "app/grids/grid_view.h"
#include "form_pages_fixture.h"

using namespace velmora;
using velmora::test::child;

// init opens a fresh active window before each slot and cleanup destroys it, so no grid, choice or
// report carries from one test into the next.
class AgreementPagesTest : public QObject, test::FormPagesFixture {
    Q_OBJECT

private:
    GridView* rawGrid() { return child<GridView>(window_.get(), "SGrid3"); }
    void clickExample() { child<QToolButton>(window_.get(), "yzxsltoolButton1")->click(); }

private slots:
    void init() { openActiveWindow(); }
    void cleanup() { window_.reset(); }

    // Each row gives the sub-analysis and the kind to pick in yzxComboBox1. Kendall and ICC leave
    // the kind empty and skip the list. The row also gives a report fragment, the example's note
    // and the expected SGrid3 cell.
    void examplesReachTheirReports_data() {
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("firstCell");  // SGrid3 row 2, column 1
        QTest::newRow("简单Kappa") << 1 << "简单Kappa" << "<tr><td>Kappa值</td><td>0.7514</td></tr>" << "注射液"
                                 << "显效";
        QTest::newRow("加权Kappa(线性)") << 1 << "加权Kappa(线性)"
                                      << "<tr><td colspan=\"2\">加权Kappa系数(线性)</td></tr><tr><td>Kappa值</td><td>0.6869</td></tr>"
                                      << "痰液标本" << "-";
        QTest::newRow("加权Kappa(二次)") << 1 << "加权Kappa(二次)"
                                      << "<tr><td colspan=\"2\">加权Kappa系数(二次)</td></tr><tr><td>Kappa值</td><td>0.7413</td></tr>"
                                      << "痰液标本" << "-";
        QTest::newRow("Fleiss Kappa") << 1 << "Fleiss Kappa" << "<tr><td>Fleiss Kappa值</td><td>0.3349</td></tr>"
                                      << "7位评估师" << "5";
        QTest::newRow("Kendall") << 2 << "" << "<tr><td>Kendall's W</td><td>0.6334</td></tr>" << "打分(1~5)" << "5";
        QTest::newRow("ICC") << 3 << ""
                             << "<tr><td>单个测量ICC(C,1)</td><td>0.7295</td><td>0.4261~0.9279</td></tr>"
                             << "打分(0~9)" << "1";
    }
    // The kind is chosen before the example button, which loads the data and report for that kind.
    // Afterwards the list must still show the same kind, and no message may appear.
    void examplesReachTheirReports() {
        QFETCH(int, sub);
        QFETCH(QString, kind);
        QFETCH(QString, piece);
        QFETCH(QString, note);
        QFETCH(QString, firstCell);
        test::Messages messages;
        open("yzx", sub);
        auto* kinds = child<QComboBox>(window_.get(), "yzxComboBox1");
        if (!kind.isEmpty()) kinds->setCurrentText(kind);
        clickExample();
        QVERIFY2(report().contains(piece), qPrintable(report()));
        QVERIFY(report().contains(note));
        QCOMPARE(QString::fromStdString(std::string(rawGrid()->gridModel().cell(2, 1))), firstCell);
        if (!kind.isEmpty()) QCOMPARE(kinds->currentText(), kind);
        QVERIFY(messages.texts.isEmpty());
    }

    // On the ICC example's 8 × 4 scores: Kendall's W and the ICC report,
    // Kappa finds no square table.
    void oneButtonServesEverySubAnalysis() {
        // Each case gives the sub, the calculate button's caption, the expected yzxNotebook1 page,
        // a title the report must contain and the expected message. An empty title or message
        // means none.
        const struct { int sub; const char* caption; int page; const char* title; const char* message; } cases[] = {
            {1, "计算Kappa系数", 0, "", "行数不等于列数，请使用R×R列联表数据。"},
            {2, "计算Kendall协调系数", 1, "Kendall协调系数", ""},
            {3, "计算ICC组内相关系数", 2, "ICC组内相关系数", ""},
        };
        // The ICC example is loaded once. Switching sub-analyses afterwards keeps its 8 × 4 grid,
        // so the Kappa case meets a non-square table.
        open("yzx", 3);
        clickExample();
        for (const auto& c : cases) {
            test::Messages messages;
            open("yzx", c.sub);
            QCOMPARE(child<QStackedWidget>(window_.get(), "yzxNotebook1")->currentIndex(), c.page);
            auto* calculate = child<QPushButton>(window_.get(), "jsyzxjyButton1");
            QCOMPARE(calculate->text(), QString(c.caption));
            calculate->click();
            // `*c.message` tests for an empty string: an empty message means no message is
            // expected at all.
            QCOMPARE(messages.texts, *c.message ? QStringList{c.message} : QStringList{});
            // With no title the calculation must leave jg1 empty rather than keep the previous
            // report.
            if (*c.title) QVERIFY2(report().contains(c.title), qPrintable(report()));
            else QVERIFY(report().isEmpty());
        }
    }

    // The Kendall example is loaded, then the chooser is replaced so only column 1 is ticked. One
    // rater must stop with the message and clear the report.
    void oneRaterAsksForSeveral() {
        test::Messages messages;
        open("yzx", 2);
        clickExample();
        GridView* grid = rawGrid();
        ColumnChooser first;
        first.entries = {{1, true}};
        grid->setChooser(first);
        child<QPushButton>(window_.get(), "jsyzxjyButton1")->click();
        QCOMPARE(messages.texts, QStringList{"请选择多个计算列"});
        QVERIFY(report().isEmpty());
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(AgreementPagesTest)
#include "agreement_pages_test.moc"
