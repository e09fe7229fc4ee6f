// The t- and z-test pages: every example reaches its engine action and puts
// its report in jg1 (or its P in the calculator's edit); the key moves, the
// clear buttons and what each sub-analysis shows on the shared pages.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "form_pages_fixture.h"

using namespace velmora;
using velmora::test::child;

// Drives the t- and z-test pages through FormPagesFixture, with one new, active window for every
// test function and data row, made in init and dropped in cleanup. Each test reaches a
// sub-analysis by its group key and sub number, works its controls by object name, and reads the
// outcome from jg1, from a P edit, or from the focus and visibility of widgets. The tables pair
// each sub with the button it needs and the exact HTML fragment or text it must show. The focus
// checks only hold because the window is active, so that QApplication::focusWidget follows the key
// moves.
class MeansPagesTest : public QObject, test::FormPagesFixture {
    Q_OBJECT

private:
    // Only for the page's push buttons; the example buttons are QToolButtons and are clicked
    // through the fixture's click or child<QToolButton>.
    QPushButton* button(const char* name) { return child<QPushButton>(window_.get(), name); }
    // isVisibleTo asks whether the widget would show whenever the window shows, so hidden panels
    // of a shared page read false however the window itself is placed on screen.
    bool shown(const char* name) { return child<QWidget>(window_.get(), name)->isVisibleTo(window_.get()); }

private slots:
    // The fixture's dir_ is one member for the whole object, so each new window is opened on the
    // same temporary directory.
    void init() { openActiveWindow(); }
    // Dropping the window before the next init leaves one window alive, so no focus or child
    // lookup can land on a stale one.
    void cleanup() { window_.reset(); }

    // The example button name depends only on the group: t pages share tjysltoolbarButton1 and z
    // pages share zjysltoolButton1. Two-sample results sit in a cell spanning two columns, while
    // one-sample results are a plain two-cell row, e.g. "<tr><td>t</td><td>1.7748</td></tr>" for
    // sub 4.
    void examplesReachTheirReports_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QString>("note");
        const QString t = "tjysltoolbarButton1";
        const QString z = "zjysltoolButton1";
        QTest::newRow("独立样本t检验") << "tjy" << 1 << t << "<td>t</td><td colspan=\"2\">3.6879</td>" << "家兔";
        QTest::newRow("独立样本(原始资料)") << "tjy" << 2 << t << "<td>t'</td><td colspan=\"2\">7.0175</td>"
                                          << "方差不齐用t'检验";
        QTest::newRow("配对样本t检验") << "tjy" << 3 << t << "<td>t</td><td colspan=\"2\">3.7399</td>"
                                     << "心肌血流量";
        QTest::newRow("单样本t检验") << "tjy" << 4 << t << "<tr><td>t</td><td>1.7748</td></tr>" << "35名难产新生儿";
        QTest::newRow("单样本(原始资料)") << "tjy" << 5 << t << "<tr><td>t</td><td>1.7730</td></tr>" << "难产儿出生体重";
        QTest::newRow("独立样本Z检验") << "zjy" << 1 << z << "<td>z</td><td colspan=\"2\">9.5572</td>" << "高脂血症";
        QTest::newRow("独立样本Z检验(原始资料)") << "zjy" << 2 << z
                                              << "<td>z</td><td colspan=\"2\">-2.4156</td>" << "各选55例患者";
        QTest::newRow("单样本Z检验") << "zjy" << 3 << z << "<tr><td>z</td><td>1.7748</td></tr>" << "总体标准差为0.40kg";
        QTest::newRow("单样本Z检验(原始资料)") << "zjy" << 4 << z << "<tr><td>z</td><td>1.7748</td></tr>"
                                            << "难产儿出生体重";
    }
    // Pressing the example must be enough to produce the report here, with no separate calculate
    // step. On a miss, verifyReport prints the whole report as the failure message.
    void examplesReachTheirReports() {
        QFETCH(QString, group);
        QFETCH(int, sub);
        QFETCH(QString, button);
        QFETCH(QString, piece);
        QFETCH(QString, note);
        open(group.toUtf8().constData(), sub);
        click(button);
        verifyReport(piece, note);
    }

    // Pairs each example with the page's own calculate button, one row from a summary form and one
    // from a raw-data strip.
    void exampleNoteShowsUnderTheFirstReportOnly_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("example");
        QTest::addColumn<QString>("calculate");
        QTest::addColumn<QString>("note");
        QTest::newRow("summary form") << "tjy" << 1 << "tjysltoolbarButton1" << "tjydlybButton1" << "家兔";
        QTest::newRow("raw data") << "zjy" << 2 << "zjysltoolButton1" << "jszjyButton1" << "各选55例患者";
    }
    // The example's report carries its note, but a report from pressing calculate on the loaded
    // values must not, even though the values are the same.
    void exampleNoteShowsUnderTheFirstReportOnly() {
        QFETCH(QString, group);
        QFETCH(int, sub);
        QFETCH(QString, example);
        QFETCH(QString, calculate);
        QFETCH(QString, note);
        open(group.toUtf8().constData(), sub);
        click(example);
        QVERIFY(report().contains(note));
        button(calculate.toUtf8().constData())->click();
        QVERIFY(!report().isEmpty());
        QVERIFY(!report().contains(note));
    }

    // The two calculator subs (tjy 6 and zjy 5) write P as four-decimal text into their last edit
    // instead of filling jg1.
    void calculatorExamplesWriteTheirP() {
        open("tjy", 6);
        child<QToolButton>(window_.get(), "tjysltoolbarButton1")->click();
        QCOMPARE(edit("tjypzEdit3")->text(), QString("0.0852"));
        open("zjy", 5);
        child<QToolButton>(window_.get(), "zjysltoolButton1")->click();
        QCOMPARE(edit("zjypzEdit2")->text(), QString("0.0500"));
    }

    // The typed values reproduce the first two-sample t example, so a finished calculation must
    // show the same t of 3.6879. Enter in edits 1 to 5 only moves the focus on, which
    // typeWithEnter checks, so jg1 is still empty after them.
    void twoSampleFormCalculatesOnEnterInTheLastEdit() {
        open("tjy", 1);
        typeWithEnter({"tjydlybEdit1", "tjydlybEdit2", "tjydlybEdit3", "tjydlybEdit4", "tjydlybEdit5"},
                      {"8", "0.7700", "0.0840", "8", "0.6388"});
        QVERIFY(report().isEmpty());
        QTest::keyClick(edit("tjydlybEdit5"), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), edit("tjydlybEdit4"));
        // Up has just moved the focus to Edit4, so Edit6 must be focused by hand before typing
        // into it.
        edit("tjydlybEdit6")->setFocus();
        QTest::keyClicks(edit("tjydlybEdit6"), "0.0554");
        // Down in the last edit neither calculates nor fills jg1; only Return there runs the
        // calculation.
        QTest::keyClick(edit("tjydlybEdit6"), Qt::Key_Down);
        QVERIFY(report().isEmpty());
        QTest::keyClick(edit("tjydlybEdit6"), Qt::Key_Return);
        QVERIFY2(report().contains("<td>t</td><td colspan=\"2\">3.6879</td>"), qPrintable(report()));
    }

    // In the t calculator, Down from the degrees-of-freedom edit calculates as well as moving on.
    // With t 1.7730 and 34 degrees of freedom it writes 0.0852, the same P as the calculator
    // example.
    void tCalculatorMovesToItsResultAndRuns() {
        test::Messages messages;
        open("tjy", 6);
        typeWithEnter({"tjypzEdit1"}, {"1.7730"});
        QTest::keyClicks(edit("tjypzEdit2"), "34");
        QTest::keyClick(edit("tjypzEdit2"), Qt::Key_Down);
        QCOMPARE(edit("tjypzEdit3")->text(), QString("0.0852"));
        QCOMPARE(QApplication::focusWidget(), edit("tjypzEdit3"));
        QTest::keyClick(edit("tjypzEdit3"), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), edit("tjypzEdit2"));
        // With no degrees of freedom, the calculate button must raise exactly one prompt and put
        // the dash text into the result edit instead of a P.
        edit("tjypzEdit2")->clear();
        button("tjypzButton1")->click();
        QCOMPARE(messages.texts, QStringList{"请输入自由度"});
        QCOMPARE(edit("tjypzEdit3")->text(), QString("-（自由度须≥1）"));
    }

    // Each row names one panel's clear button, all of that panel's edits, and an edit of another
    // panel in the same group that the clear must leave alone.
    void clearButtonsEmptyTheirOwnPanel_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("untouched");  // an edit of another panel
        QTest::newRow("t two samples") << "tjy" << 1 << "tjydlybButton2"
            << QStringList{"tjydlybEdit1", "tjydlybEdit2", "tjydlybEdit3", "tjydlybEdit4", "tjydlybEdit5", "tjydlybEdit6"}
            << "tjydybEdit1";
        QTest::newRow("t one sample") << "tjy" << 4 << "dybtjyButton2"
            << QStringList{"tjydybEdit1", "tjydybEdit2", "tjydybEdit3", "tjydybEdit4"} << "tjypzEdit1";
        QTest::newRow("t to P") << "tjy" << 6 << "tjypzButton2"
            << QStringList{"tjypzEdit1", "tjypzEdit2", "tjypzEdit3"} << "tjydlybEdit1";
        QTest::newRow("z two samples") << "zjy" << 1 << "dlybzjyButton2"
            << QStringList{"zjydlybEdit1", "zjydlybEdit2", "zjydlybEdit3", "zjydlybEdit4", "zjydlybEdit5", "zjydlybEdit6"}
            << "zjydybEdit1";
        QTest::newRow("z one sample") << "zjy" << 3 << "dybzjyButton2"
            << QStringList{"zjydybEdit1", "zjydybEdit2", "zjydybEdit3", "zjydybEdit4"} << "zjypzEdit1";
        QTest::newRow("z to P") << "zjy" << 5 << "zjypzButton2" << QStringList{"zjypzEdit1", "zjypzEdit2"}
                                << "zjydlybEdit1";
    }
    void clearButtonsEmptyTheirOwnPanel() {
        QFETCH(QString, group);
        QFETCH(int, sub);
        QFETCH(QString, button);
        QFETCH(QStringList, edits);
        QFETCH(QString, untouched);
        // Pages are built when first shown: show the group's forms once.
        for (const nav::Item& item : nav::items())
            if (item.group == group.toStdString() && item.main_page == nav::kFormsPage) window_->navigate(item);
        // The 7 is set before the target sub opens, so the untouched panel holds a value that a
        // clear of the whole page would wipe.
        edit(untouched.toUtf8().constData())->setText("7");
        open(group.toUtf8().constData(), sub);
        for (const QString& name : edits) edit(name.toUtf8().constData())->setText("1");
        // An old report in jg1 lets the test see that a clear also empties the report.
        window_->showResult("<html><body>旧报告</body></html>");
        // The QString named button hides the member function here, so the member is reached
        // through this.
        this->button(button.toUtf8().constData())->click();
        for (const QString& name : edits) QVERIFY(edit(name.toUtf8().constData())->text().isEmpty());
        // After clearing, the focus must sit on the panel's first edit, the first name in the
        // row's list.
        QCOMPARE(QApplication::focusWidget(), edit(edits[0].toUtf8().constData()));
        QVERIFY(report().isEmpty());
        QCOMPARE(edit(untouched.toUtf8().constData())->text(), QString("7"));
    }

    // The three z forms subs share one page, and exactly one of the three panels may be visible
    // for each sub. The focus lands on that panel's first edit.
    void zPageShowsOnePanelPerSubAnalysis() {
        const struct { int sub; const char* panel; const char* first; } cases[] = {
            {1, "dlybzjyPanel1", "zjydlybEdit1"}, {3, "dybzjyPanel1", "zjydybEdit1"}, {5, "zjypzPanel1", "zjypzEdit1"}};
        for (const auto& c : cases) {
            open("zjy", c.sub);
            for (const char* panel : {"dlybzjyPanel1", "dybzjyPanel1", "zjypzPanel1"})
                QCOMPARE(shown(panel), QString(panel) == c.panel);
            QCOMPARE(QApplication::focusWidget(), edit(c.first));
        }
    }

    // Each group's raw-data subs share one strip whose calculate caption changes with the sub. The
    // test-value widgets appear only for the one-sample subs, three for t and five for z, which
    // also gets the population SD.
    void rawDataStripsShowThePopulationValuesForOneSampleTests() {
        const struct { const char* group; int sub; const char* button; const char* caption; bool values; } cases[] = {
            {"tjy", 2, "jstjyButton1", "计算独立样本t检验", false},
            {"tjy", 3, "jstjyButton1", "计算配对样本t检验", false},
            {"tjy", 5, "jstjyButton1", "计算单样本t检验", true},
            {"zjy", 2, "jszjyButton1", "计算独立样本Z检验", false},
            {"zjy", 4, "jszjyButton1", "计算单样本Z检验", true},
        };
        for (const auto& c : cases) {
            open(c.group, c.sub);
            QCOMPARE(button(c.button)->text(), QString(c.caption));
            const bool t = QString(c.group) == "tjy";
            const QStringList names = t ? QStringList{"tjyLabel1", "tjyEdit1", "tjyPanel1"}
                                        : QStringList{"zjyLabel1", "zjyEdit1", "zjyLabel2", "zjyEdit2", "zjyPanel1"};
            for (const QString& name : names) QCOMPARE(shown(name.toUtf8().constData()), c.values);
            // When the value widgets appear, the focus goes to the test-value edit so that it is
            // typed first.
            if (c.values) QCOMPARE(QApplication::focusWidget(), edit(t ? "tjyEdit1" : "zjyEdit1"));
        }
        // Checked after the loop, on the last case (zjy 4), where the label is shown.
        QCOMPARE(child<QLabel>(window_.get(), "zjyLabel2")->text(), QString("总体标准差"));
    }

    // The example fills jg1 first, so the empty report at the end shows that a calculation stopped
    // for a missing test value also clears the old report.
    void oneSampleRawTestAsksForItsTestValue() {
        test::Messages messages;
        open("tjy", 5);
        child<QToolButton>(window_.get(), "tjysltoolbarButton1")->click();
        QVERIFY(!report().isEmpty());
        edit("tjyEdit1")->clear();
        button("jstjyButton1")->click();
        QCOMPARE(messages.texts, QStringList{"请输入检验值"});
        QVERIFY(report().isEmpty());
    }
};

// The Q_OBJECT class is declared in this .cpp, so its moc output is included here by name.
QTEST_MAIN(MeansPagesTest)
#include "means_pages_test.moc"
