// The sample-size group: its forms are drawn from the declared inputs, each
// sub-analysis shows only what it reads, the examples reach their reports,
// and a size typed field by field with Enter is calculated from the last.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "form_pages_fixture.h"

using namespace velmora;
using velmora::test::child;

class PlanningPagesTest : public QObject, test::FormPagesFixture {
    Q_OBJECT

private:
    bool shown(const char* name) { return child<QWidget>(window_.get(), name)->isVisibleTo(window_.get()); }

private slots:
    void init() { openActiveWindow(); }
    void cleanup() { window_.reset(); }

    void examplesReachTheirReports_data() {
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("piece");
        QTest::newRow("均数比较(样本量)") << 1 << "<td>每组样本量</td><td>86</td>";
        QTest::newRow("均数比较(检验效能)") << 2 << "<td>检验效能</td><td>0.7753</td>";
        QTest::newRow("两率比较(样本量)") << 3 << "<td>每组样本量</td><td>109</td>";
        QTest::newRow("两率比较(检验效能)") << 4 << "<td>检验效能</td><td>0.7939</td>";
        QTest::newRow("方差分析(样本量)") << 5 << "<td>每组样本量</td><td>27</td>";
        QTest::newRow("方差分析(检验效能)") << 6 << "<td>检验效能</td><td>0.6541</td>";
        QTest::newRow("相关系数(样本量)") << 7 << "<td>样本量</td><td>85</td>";
        QTest::newRow("相关系数(检验效能)") << 8 << "<td>检验效能</td><td>0.6531</td>";
    }
    void examplesReachTheirReports() {
        QFETCH(int, sub);
        QFETCH(QString, piece);
        open("ybgs", sub);
        click("ybgssltoolButton1");
        QVERIFY2(report().contains(piece), qPrintable(report()));
    }

    // The size is sought with a power and a dropout rate, the power of a
    // size given: one form, its fields and button caption following the
    // sub-analysis.
    void eachSubAnalysisShowsWhatItReads() {
        open("ybgs", 1);
        QVERIFY(shown("ybgsjzEdit5"));
        QVERIFY(shown("ybgsjzEdit6"));
        QVERIFY(!shown("ybgsjzEdit7"));
        QCOMPARE(child<QPushButton>(window_.get(), "ybgsjzButton1")->text(), QString("计算样本量"));
        open("ybgs", 2);
        QVERIFY(!shown("ybgsjzEdit5"));
        QVERIFY(!shown("ybgsjzEdit6"));
        QVERIFY(shown("ybgsjzEdit7"));
        QVERIFY(shown("ybgsjzComboBox1"));
        QCOMPARE(child<QPushButton>(window_.get(), "ybgsjzButton1")->text(), QString("计算检验效能"));
        QVERIFY(!shown("ybgslEdit1"));
    }

    // Enter moves down the fields the sub-analysis reads and calculates
    // from the last: 0.6 against 0.8 at α 0.05 and power 0.90 needs 109 a
    // group by the textbook formula (108.24 rounded up).
    void typedWithEnterCalculates() {
        open("ybgs", 3);
        typeWithEnter({"ybgslEdit1", "ybgslEdit2", "ybgslEdit3", "ybgslEdit4", "ybgslEdit5"},
                      {"0.6", "0.8", "0.05", "0.90", ""});
        QVERIFY2(report().contains("<td>每组样本量</td><td>109</td>"), qPrintable(report()));
    }

    // A range the page refuses is said in a box, and no report stands.
    void outOfRangeInputIsRefused() {
        open("ybgs", 3);
        click("ybgssltoolButton1");
        edit("ybgslEdit2")->setText("0.6");
        test::Messages messages;
        click("ybgslButton1");
        QCOMPARE(messages.texts, QStringList{"两组的率不能相等"});
        edit("ybgslEdit2")->setText("1.2");
        click("ybgslButton1");
        QCOMPARE(messages.texts, (QStringList{"两组的率不能相等", "率p2应在0与1之间(0<p2<1)"}));
        QVERIFY(report().isEmpty());
    }
};

QTEST_MAIN(PlanningPagesTest)
#include "planning_pages_test.moc"
