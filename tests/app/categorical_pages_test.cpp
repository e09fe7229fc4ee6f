// The chi-square family's form pages: typing an example and pressing Enter
// reaches the engine and brings the report into jg1; the key moves, the
// write-backs and the clear buttons. The table pages have their own test.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "app/pages/page.h"
#include "form_pages_fixture.h"

using namespace velmora;
using velmora::test::child;

// Every page opened here belongs to the "kf" group and is picked by its sub number. The window
// comes from openActiveWindow in init and is released in cleanup.
class CategoricalPagesTest : public QObject, test::FormPagesFixture {
    Q_OBJECT

private:
    // Hides the fixture's open, so that callers give only the sub number.
    void open(int sub) { FormPagesFixture::open("kf", sub); }

private slots:
    void init() { openActiveWindow(); }
    void cleanup() { window_.reset(); }

    // Each row gives the tab index, the input edits in Enter order, their values, the read-only
    // total edit with its expected text, and a piece of the report.
    void fourfoldTabsCalculateOnEnter_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("derived");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("reportPiece");
        QTest::newRow("四格表格式") << 0
            << QStringList{"sgbgsEdit1", "sgbgsEdit2", "sgbgsEdit4", "sgbgsEdit5"}
            << QStringList{"25", "3", "24", "6"} << "sgbgsEdit9" << "58"
            << "<tr><td>卡方值</td><td>0.3759</td></tr>";
        QTest::newRow("发生数格式") << 1
            << QStringList{"fssgsEdit1", "fssgsEdit2", "fssgsEdit4", "fssgsEdit5"}
            << QStringList{"55", "35", "60", "28"} << "fssgsEdit9" << "52"
            << "<tr><td>卡方值</td><td>3.3359</td></tr>";
        QTest::newRow("发生率格式") << 2
            << QStringList{"fslgsEdit1", "fslgsEdit2", "fslgsEdit5", "fslgsEdit6"}
            << QStringList{"100", "50", "150", "60"} << "fslgsEdit10" << "140"
            << "<tr><td>卡方值</td><td>2.4351</td></tr>";
    }
    // The tab's text must equal the row's tag, which ties each row to its tab. Selecting tab i
    // must make sub("kf") equal i + 1.
    void fourfoldTabsCalculateOnEnter() {
        QFETCH(int, tab);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, values);
        QFETCH(QString, derived);
        QFETCH(QString, total);
        QFETCH(QString, reportPiece);
        open(1);
        auto* tabs = child<QTabWidget>(window_.get(), "kfPageControl1");
        QCOMPARE(tabs->tabText(tab), QString(QTest::currentDataTag()));
        tabs->setCurrentIndex(tab);
        QCOMPARE(window_->sub("kf"), tab + 1);
        typeWithEnter(inputs, values);
        QVERIFY2(report().contains(reportPiece), qPrintable(report()));
        // The derived total is written back. For the four-fold format it is 25 + 3 + 24 + 6 = 58.
        QCOMPARE(edit(derived.toUtf8().constData())->text(), total);
        QVERIFY(edit(derived.toUtf8().constData())->isReadOnly());
        // Enter in the last input went back to the first.
        QCOMPARE(QApplication::focusWidget(), edit(inputs[0].toUtf8().constData()));
    }

    void upAndDownMoveBetweenInputs() {
        open(1);
        // Down skips sgbgsEdit3 and goes from Edit2 to Edit4. Up on the first input keeps the
        // focus there.
        QTest::keyClick(edit("sgbgsEdit1"), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), edit("sgbgsEdit2"));
        QTest::keyClick(edit("sgbgsEdit2"), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), edit("sgbgsEdit4"));
        QTest::keyClick(edit("sgbgsEdit4"), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), edit("sgbgsEdit2"));
        QTest::keyClick(edit("sgbgsEdit2"), Qt::Key_Up);
        QTest::keyClick(edit("sgbgsEdit1"), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), edit("sgbgsEdit1"));
    }

    void invalidCellKeepsTheLastReport() {
        test::Messages messages;
        open(1);
        typeWithEnter({"sgbgsEdit1", "sgbgsEdit2", "sgbgsEdit4", "sgbgsEdit5"}, {"25", "3", "24", "6"});
        const QString last = report();
        QVERIFY(!last.isEmpty());
        // "2x" is not a number. The calculation shows one message and leaves the earlier report in
        // place.
        edit("sgbgsEdit4")->setText("2x");
        child<QPushButton>(window_.get(), "jssgbgsbutton1")->click();
        QCOMPARE(messages.texts, QStringList{"请输入有效数值"});
        QCOMPARE(report(), last);
    }

    // Each row gives the sub page, its clear button, and the inputs and values typed before
    // clearing.
    void clearButtonsEmptyTheirForm_data() {
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("four-fold") << 1 << "qcsgbgsbutton1"
            << QStringList{"sgbgsEdit1", "sgbgsEdit2", "sgbgsEdit4", "sgbgsEdit5"} << QStringList{"25", "3", "24", "6"};
        QTest::newRow("paired") << 5 << "qcpdzlbutton1"
            << QStringList{"pdzlEdit1", "pdzlEdit2", "pdzlEdit4", "pdzlEdit5"} << QStringList{"48", "24", "20", "106"};
        QTest::newRow("fisher") << 7 << "qcfisherbutton1"
            << QStringList{"fisherEdit1", "fisherEdit2", "fisherEdit4", "fisherEdit5"} << QStringList{"7", "2", "2", "6"};
    }
    void clearButtonsEmptyTheirForm() {
        QFETCH(int, sub);
        QFETCH(QString, button);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, values);
        open(sub);
        typeWithEnter(inputs, values);
        QVERIFY(!report().isEmpty());
        // Focus is moved off the first input before the click, so that finding it back on Edit1
        // shows the clear button put it there.
        edit(inputs[2].toUtf8().constData())->setFocus();
        child<QPushButton>(window_.get(), button.toUtf8().constData())->click();
        QVERIFY(report().isEmpty());
        // Dropping the last character of the first name, e.g. "sgbgsEdit1" to "sgbgsEdit", gives
        // the prefix. Edits 1 to 9, the derived ones included, must all be empty.
        const QString prefix = inputs[0].chopped(1);
        for (int n = 1; n <= 9; ++n)
            QVERIFY(edit((prefix + QString::number(n)).toUtf8().constData())->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), edit(inputs[0].toUtf8().constData()));
    }

    // Enter in the first three cells brings no report; Enter in the fourth does. Its total is 48 +
    // 24 + 20 + 106 = 198.
    void pairedTableReportsOnEnterInD() {
        open(5);
        typeWithEnter({"pdzlEdit1", "pdzlEdit2", "pdzlEdit4"}, {"48", "24", "20"});
        QVERIFY(report().isEmpty());
        QTest::keyClicks(edit("pdzlEdit5"), "106");
        QTest::keyClick(edit("pdzlEdit5"), Qt::Key_Return);
        QVERIFY2(report().contains("<tr><td>P(双侧)</td><td>0.6516</td></tr>"), qPrintable(report()));
        QVERIFY(report().contains("<tr><td>Kappa</td><td>0.5141</td></tr>"));
        QCOMPARE(edit("pdzlEdit9")->text(), QString("198"));
        QCOMPARE(QApplication::focusWidget(), edit("pdzlEdit1"));
    }

    // The paired table's page is headed by its test, in Chinese and English.
    void pairedPageShowsItsTitle() {
        open(5);
        QStringList shown;
        // Only visible labels count, in the order findChildren returns them. The Chinese title
        // must come before the English one.
        for (const QLabel* label : window_->currentPage()->findChildren<QLabel*>())
            if (label->isVisible()) shown << label->text();
        QVERIFY2(shown.contains("配对资料卡方检验"), qPrintable(shown.join('|')));
        QVERIFY(shown.contains(QString("McNemar’s Test")));
        QVERIFY(shown.indexOf("配对资料卡方检验") < shown.indexOf(QString("McNemar’s Test")));
    }

    // Both P values must appear, in this order and in adjacent rows. The total 7 + 2 + 2 + 6 = 17
    // is written to fisherEdit9.
    void fisherPageReportsBothPValues() {
        open(7);
        typeWithEnter({"fisherEdit1", "fisherEdit2", "fisherEdit4", "fisherEdit5"}, {"7", "2", "2", "6"});
        QVERIFY2(report().contains("<tr><td>P(双侧)</td><td>0.0567</td></tr>"
                                   "<tr><td>P(单侧)</td><td>0.0445</td></tr>"),
                 qPrintable(report()));
        QCOMPARE(edit("fisherEdit9")->text(), QString("17"));
    }

    // A count of 2.5 gives the integer message, and no Fisher report appears.
    void fisherPageRejectsFractions() {
        test::Messages messages;
        open(7);
        typeWithEnter({"fisherEdit1", "fisherEdit2", "fisherEdit4", "fisherEdit5"}, {"7", "2.5", "2", "6"});
        QCOMPARE(messages.texts, QStringList{"请输入有效整数"});
        QVERIFY(!report().contains("Fisher精确检验"));
    }

    // Enter in the statistic's edit moves to the degrees of freedom. Enter there writes the P
    // value into kfpzEdit3 and moves the focus to it. kfpzButton2 empties all three edits.
    void chiSquareCalculatorWritesItsEdit() {
        open(8);
        QTest::keyClicks(edit("kfpzEdit1"), "0.9526");
        QTest::keyClick(edit("kfpzEdit1"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), edit("kfpzEdit2"));
        QTest::keyClicks(edit("kfpzEdit2"), "1");
        QTest::keyClick(edit("kfpzEdit2"), Qt::Key_Return);
        QCOMPARE(edit("kfpzEdit3")->text(), QString("0.3291"));
        QCOMPARE(QApplication::focusWidget(), edit("kfpzEdit3"));
        QTest::keyClick(edit("kfpzEdit3"), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), edit("kfpzEdit2"));
        child<QPushButton>(window_.get(), "kfpzButton2")->click();
        for (const char* name : {"kfpzEdit1", "kfpzEdit2", "kfpzEdit3"}) QVERIFY(edit(name)->text().isEmpty());
    }

    // With 2.5 degrees of freedom, the page shows one message and writes a dash with its reason
    // into the result edit.
    void chiSquareCalculatorGoesOnWithZero() {
        test::Messages messages;
        open(8);
        edit("kfpzEdit1")->setText("3.84");
        edit("kfpzEdit2")->setText("2.5");
        child<QPushButton>(window_.get(), "kfpzButton1")->click();
        QCOMPARE(messages.texts, QStringList{"请输入自由度"});
        QCOMPARE(edit("kfpzEdit3")->text(), QString("-（自由度须≥1）"));
    }

    // Subs 1 to 3 are the three tabs of page 1, not pages of their own. The test body maps them to
    // a tab.
    void exampleButtonFillsAndRuns_data() {
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("firstEdit");
        QTest::addColumn<QString>("firstValue");
        QTest::addColumn<QString>("reportPiece");
        QTest::newRow("四格表格式") << 1 << "sgbgsEdit1" << "25" << "<tr><td>Fisher(双侧)P</td><td>0.4731</td></tr>";
        QTest::newRow("发生数格式") << 2 << "fssgsEdit1" << "55" << "<tr><td>卡方值</td><td>3.3359</td></tr>";
        QTest::newRow("发生率格式") << 3 << "fslgsEdit1" << "100" << "<tr><td>卡方值</td><td>2.4351</td></tr>";
        QTest::newRow("配对资料") << 5 << "pdzlEdit1" << "48" << "A培养基";
        QTest::newRow("Fisher") << 7 << "fisherEdit1" << "7" << "非预防组";
    }
    void exampleButtonFillsAndRuns() {
        QFETCH(int, sub);
        QFETCH(QString, firstEdit);
        QFETCH(QString, firstValue);
        QFETCH(QString, reportPiece);
        // Sub 1 to 3 selects tab sub - 1 on page 1; any other sub opens its own page.
        if (sub <= 3) {
            open(1);
            child<QTabWidget>(window_.get(), "kfPageControl1")->setCurrentIndex(sub - 1);
        } else {
            open(sub);
        }
        child<QToolButton>(window_.get(), "kfsltoolButton1")->click();
        QCOMPARE(edit(firstEdit.toUtf8().constData())->text(), firstValue);
        QVERIFY2(report().contains(reportPiece), qPrintable(report()));
    }

    // The example click shows its note with the report. A later calculation from the button gives
    // the report again without the note.
    void exampleNoteShowsOnce() {
        open(1);
        child<QToolButton>(window_.get(), "kfsltoolButton1")->click();
        QVERIFY(report().contains("胞磷胆碱组"));
        child<QPushButton>(window_.get(), "jssgbgsbutton1")->click();
        QVERIFY(report().contains("<tr><td>卡方值</td><td>0.3759</td></tr>"));
        QVERIFY(!report().contains("胞磷胆碱组"));
    }

    // The chi-square example fills the statistic and writes its P value, 0.3291, into kfpzEdit3.
    void chiSquareExampleWritesItsAnswer() {
        open(8);
        child<QToolButton>(window_.get(), "kfsltoolButton1")->click();
        QCOMPARE(edit("kfpzEdit1")->text(), QString("0.9526"));
        QCOMPARE(edit("kfpzEdit3")->text(), QString("0.3291"));
    }
};

QTEST_MAIN(CategoricalPagesTest)
#include "categorical_pages_test.moc"
