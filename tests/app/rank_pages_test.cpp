// The rank-sum and variance-homogeneity pages: each example button loads its
// data into the raw-data grid without calculating, the calculate button
// then shows the report under the example's note; the ranked-data example
// follows the page's radio button.
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QToolButton>

#include "app/grids/grid_view.h"
#include "data/chooser.h"
#include "form_pages_fixture.h"

using namespace velmora;
using velmora::test::child;

class RankPagesTest : public QObject, test::FormPagesFixture {
    Q_OBJECT

private:
    GridView* grid() { return child<GridView>(window_.get(), "SGrid3"); }

private slots:
    void init() { openActiveWindow(); }
    void cleanup() { window_.reset(); }

    // zhjy rows are rank-sum tests and fcqx rows are variance-homogeneity tests. The piece is a
    // fragment of the report HTML, and the note is text of the example's description shown with
    // it.
    void examplesLoadAndTheButtonCalculates_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("radio");  // checked before the example is loaded
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("note");
        QTest::newRow("配对样本") << "zhjy" << 1 << "" << "计算配对样本秩和检验"
                                << "<td>z</td><td colspan=\"2\">2.2404</td>" << "白癜风";
        QTest::newRow("单样本") << "zhjy" << 2 << "" << "计算单样本秩和检验" << "<tr><td>z</td><td>2.8021</td></tr>"
                              << "尿氟含量中位数为45.30";
        QTest::newRow("两独立样本") << "zhjy" << 3 << "" << "计算两独立样本秩和检验"
                                  << "<td>z</td><td colspan=\"2\">2.1722</td>" << "淋巴细胞转移";
        QTest::newRow("等级资料 两样本") << "zhjy" << 4 << "zhjyRadioButton1" << "计算等级资料秩和检验"
                                     << "<tr><td>z</td><td>0.5426</td></tr>" << "小儿肺炎";
        QTest::newRow("等级资料 多样本") << "zhjy" << 4 << "zhjyRadioButton2" << "计算等级资料秩和检验"
                                     << "<td>卡方值</td><td colspan=\"3\">20.4576</td>" << "病毒肝炎254例";
        QTest::newRow("F检验") << "fcqx" << 1 << "" << "计算F检验(方差比检验)"
                             << "<td>F</td><td colspan=\"2\">5.4016</td>" << "高蛋白和低蛋白饲料";
        QTest::newRow("Bartlett") << "fcqx" << 2 << "" << "计算Bartlett检验"
                                << "<td>卡方值</td><td colspan=\"3\">1.8930</td>" << "凝血活酶时间";
        QTest::newRow("Levene") << "fcqx" << 3 << "" << "计算Levene检验"
                              << "<td>自由度</td><td colspan=\"3\">组间:2,组内:27</td>" << "凝血活酶时间";
    }
    void examplesLoadAndTheButtonCalculates() {
        QFETCH(QString, group);
        QFETCH(int, sub);
        QFETCH(QString, radio);
        QFETCH(QString, caption);
        QFETCH(QString, piece);
        QFETCH(QString, note);
        // The group decides which example tool button and which calculate button the row uses.
        const bool rank = group == "zhjy";
        open(group.toUtf8().constData(), sub);
        // For the ranked-data sub-analysis, button 1 gives the two-sample example and button 2 the
        // many-sample one, as the row names show.
        if (!radio.isEmpty()) child<QRadioButton>(window_.get(), radio.toUtf8().constData())->setChecked(true);
        auto* calculate = child<QPushButton>(window_.get(), rank ? "jszhjyButton1" : "jsfcqxjyButton1");
        QCOMPARE(calculate->text(), caption);
        QVERIFY(calculate->isEnabled());
        // The helper is given the example and calculate buttons' names with the expected report
        // fragment and note.
        verifyExampleLoadsThenCalculates(rank ? "zhjysltoolButton1" : "fcqxjysltoolButton1", calculate->objectName(),
                                         piece, note);
        // Row 2 is the first data row, so the example's data is still in the grid after
        // calculating.
        QVERIFY(!grid()->gridModel().cell(2, 1).empty());
    }

    // Each rank test's example ends with the exact P and its method after the
    // normal approximation.
    void rankTestsShowTheExactP_data() {
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("method");
        QTest::newRow("配对样本") << 1 << "符号秩和";
        QTest::newRow("单样本") << 2 << "符号秩和";
        QTest::newRow("两独立样本") << 3 << "秩和的条件置换分布";
        QTest::newRow("等级资料") << 4 << "秩和的条件置换分布";
    }
    void rankTestsShowTheExactP() {
        QFETCH(int, sub);
        QFETCH(QString, method);
        open("zhjy", sub);
        // Only the two-sample ranked-data case is checked here. The many-sample case reports a
        // chi-square instead.
        if (sub == 4) child<QRadioButton>(window_.get(), "zhjyRadioButton1")->setChecked(true);
        child<QToolButton>(window_.get(), "zhjysltoolButton1")->click();
        child<QPushButton>(window_.get(), "jszhjyButton1")->click();
        const QString html = report();
        // Both markers must be present, and the exact P must come after the approximate Z test.
        const qsizetype approximation = html.indexOf("近似Z检验"), exact = html.indexOf(">精确P(双侧)</td>");
        QVERIFY2(approximation >= 0 && exact > approximation, qPrintable(html));
        // The exact P cell must read "0." followed by exactly four digits, such as 0.0123, so a
        // value printed as 1 would fail.
        QVERIFY(QRegularExpression(">精确P\\(双侧\\)</td><td[^>]*>0\\.\\d{4}</td>").match(html).hasMatch());
        // The method is searched for only after the exact P, so a mention earlier in the report
        // does not count.
        QVERIFY(html.indexOf(method, exact) > exact);
    }

    // The three-group examples leave C1 to C3 ticked and C4 not.
    void threeGroupExamplesTickTheirColumns() {
        // Levene's example has three groups. The many-sample ranked example (radio 2) also fills
        // three columns, titling column 3 as the combined-medicine group.
        open("fcqx", 3);
        child<QToolButton>(window_.get(), "fcqxjysltoolButton1")->click();
        QCOMPARE(checkedColumns(grid()->chooser()), (std::vector<int>{1, 2, 3}));
        open("zhjy", 4);
        child<QRadioButton>(window_.get(), "zhjyRadioButton2")->setChecked(true);
        child<QToolButton>(window_.get(), "zhjysltoolButton1")->click();
        QCOMPARE(QString::fromStdString(std::string(grid()->gridModel().cell(1, 3))), QString("中西医结合组"));
        QCOMPARE(checkedColumns(grid()->chooser()), (std::vector<int>{1, 2, 3}));
        // View column 2 is widened to 100 for that example's group names.
        QCOMPARE(grid()->columnWidth(2), 100);
    }

    // The two-sample example widens view columns 0 and 1 to 110. Loading the paired example
    // afterwards brings column 0 back to the width of column 2, so widths set by one example do
    // not carry over to the next.
    void survivalExampleWidensItsColumnsForTheirNames() {
        open("zhjy", 3);
        child<QToolButton>(window_.get(), "zhjysltoolButton1")->click();
        QCOMPARE(grid()->columnWidth(0), 110);
        QCOMPARE(grid()->columnWidth(1), 110);
        open("zhjy", 1);
        child<QToolButton>(window_.get(), "zhjysltoolButton1")->click();
        QCOMPARE(grid()->columnWidth(0), grid()->columnWidth(2));
    }
};

QTEST_MAIN(RankPagesTest)
#include "rank_pages_test.moc"
