// The descriptive-statistics, correlation and regression pages: each
// example button only loads its data; the page's calculate button then
// reaches the engine action and puts the report, with the note, in jg1.
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

#include "app/grids/grid_view.h"
#include "form_pages_fixture.h"
#include "report_layout.h"

using namespace velmora;
using velmora::test::child;

class AssociationPagesTest : public QObject, test::FormPagesFixture {
    Q_OBJECT

private slots:
    void init() { openActiveWindow(); }
    void cleanup() { window_.reset(); }

    void examplesLoadAndTheButtonCalculates_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("calculate");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("note");
        QTest::newRow("描述性统计量") << "jbtj" << 1 << "jbtjslButton1" << "jsjbtjButton1"
                                 << "<td>众数</td><td>4.91,个数2</td><td>4.42,个数2</td>" << "";
        QTest::newRow("Pearson直线相关") << "xgfx" << 1 << "xgfxsltoolButton1" << "jsxgfxButton1"
                                     << "<td>相关系数r</td><td colspan=\"2\">0.8009</td>" << "11名男青年";
        QTest::newRow("Spearman秩相关") << "xgfx" << 2 << "xgfxsltoolButton1" << "jsxgfxButton1"
                                    << "<td>相关系数r</td><td colspan=\"2\">0.8995</td>" << "等级相关分析";
        QTest::newRow("Kendall秩相关") << "xgfx" << 3 << "xgfxsltoolButton1" << "jsxgfxButton1"
                                   << "<td>相关系数r</td><td colspan=\"2\">0.7353</td>" << "等级相关分析";
        QTest::newRow("偏相关") << "xgfx" << 4 << "xgfxsltoolButton1" << "jsxgfxButton1"
                             << "<td>收缩压</td><td>0.7342</td><td>12</td><td>0.0028</td>" << "控制年龄的影响";
        QTest::newRow("一元线性回归") << "hgfx" << 1 << "hgfxsltoolButton1" << "jshgfxButton1"
                                 << "Y=-1.0159+0.2922X" << "LSM间的关系";
        QTest::newRow("多元线性回归") << "hgfx" << 2 << "hgfxsltoolButton1" << "jshgfxButton1"
                                 << "Y=5.9433+0.1424X<sub>1</sub>" << "27名糖尿病患者";
    }
    void examplesLoadAndTheButtonCalculates() {
        QFETCH(QString, group);
        QFETCH(int, sub);
        QFETCH(QString, example);
        QFETCH(QString, calculate);
        QFETCH(QString, piece);
        QFETCH(QString, note);
        open(group.toUtf8().constData(), sub);
        verifyExampleLoadsThenCalculates(example, calculate, piece, note);
    }

    // The partial-correlation matrix is the widest of these reports: in the
    // window's result view none of its numbers is broken over lines.
    void correlationMatrixNumbersKeepTheirLine() {
        open("xgfx", 4);
        click("xgfxsltoolButton1");
        click("jsxgfxButton1");
        QVERIFY(!report().isEmpty());
        QCOMPARE(test::brokenNumberCells(*child<ResultView>(window_.get(), "jg1")), QStringList());
    }

    // Each example gives its columns the widths of the textbook's layout,
    // and the next one starts again from the grid's default width.
    void examplesSetTheirColumnWidths() {
        const struct {
            const char* group;
            int sub;
            const char* button;
            std::vector<int> widths;
        } cases[] = {
            {"jbtj", 1, "jbtjslButton1", {135, 135, 70}},
            {"xgfx", 2, "xgfxsltoolButton1", {100, 100, 70}},
            {"xgfx", 1, "xgfxsltoolButton1", {70, 70, 70}},
            {"xgfx", 3, "xgfxsltoolButton1", {100, 100, 70}},
            {"xgfx", 4, "xgfxsltoolButton1", {70, 70, 70, 70}},
            {"hgfx", 2, "hgfxsltoolButton1", {90, 90, 100, 90, 90, 70}},
            {"hgfx", 1, "hgfxsltoolButton1", {70, 70, 70}},
        };
        auto* grid = child<GridView>(window_.get(), "SGrid3");
        for (const auto& c : cases) {
            open(c.group, c.sub);
            click(c.button);
            std::vector<int> shown;
            for (std::size_t column = 0; column < c.widths.size(); ++column)
                shown.push_back(grid->columnWidth(int(column)));
            QVERIFY2(shown == c.widths, c.button);
        }
    }

    // The combo boxes name the columns by their texts: Y on the third column
    // correlates BMI with 年龄.
    void correlationReadsTheColumnsTheComboBoxesName() {
        open("xgfx", 4);
        click("xgfxsltoolButton1");
        open("xgfx", 1);
        child<QComboBox>(window_.get(), "xgfxComboBox2")->setCurrentText("C3");
        click("jsxgfxButton1");
        QVERIFY2(report().contains("<td>&nbsp;</td><td>X:BMI</td><td>Y:年龄</td>"), qPrintable(report()));
        QVERIFY(report().contains("<td colspan=\"2\">0.7544</td>"));
    }

    // Five loaded columns are too many for the simple regression.
    void regressionMessageLeavesTheViewEmpty() {
        test::Messages messages;
        open("hgfx", 2);
        click("hgfxsltoolButton1");
        open("hgfx", 1);
        window_->showResult("<html><body>旧报告</body></html>");
        click("jshgfxButton1");
        QCOMPARE(messages.texts, QStringList{"请选择两个计算列"});
        QVERIFY(report().isEmpty());
    }
};

QTEST_MAIN(AssociationPagesTest)
#include "association_pages_test.moc"
