// The raw-data title pages: what each sub-analysis shows, the options that
// depend on one another, the keys of the random-sample fields, and that a
// calculate button asks for its action with the page's control texts.
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "analyses/registry.h"
#include "app/fonts.h"
#include "app/pages/form_kit.h"
#include "app/pages/raw/title_pages.h"

using namespace velmora;

namespace {

// Looks up a descendant of the page by object name. When none matches it logs the name and returns
// nullptr, so the missing name shows in the log before the caller dereferences the result.
template <class T>
T* child(QWidget* page, const char* name) {
    T* found = page->findChild<T*>(name);
    if (!found) qWarning("no child named %s", name);
    return found;
}

// Uses isVisibleTo rather than isVisible because most tests never show the page. It reports
// whether the widget would be visible once the page is shown, so a sub-analysis hiding a field is
// seen without a window.
bool shown(QWidget* page, const char* name) { return child<QWidget>(page, name)->isVisibleTo(page); }

// The title strip the form kit draws for a group from its declarations.
Page* drawnStrip(std::string_view group, QWidget* parent = nullptr) {
    // The key must be one of the declared groups: find returns the end iterator otherwise, and it
    // is dereferenced without a check.
    const auto& groups = all_groups();
    return titleStrip(*std::ranges::find(groups, group, &GroupInfo::key), parent);
}

}  // namespace

class TitlePagesTest : public QObject {
    Q_OBJECT

private slots:
    // One row per sub-analysis of the rank-sum strip: the sub index, the texts of the two note
    // labels (empty means blank), whether the test-value label and edit show, and whether the two
    // radio buttons show. Only sub 2 (one sample) shows the test value, and only sub 4 shows the
    // radios.
    void rankSumSubAnalyses_data() {
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("note1");
        QTest::addColumn<QString>("note2");
        QTest::addColumn<bool>("testValue");
        QTest::addColumn<bool>("radios");
        QTest::newRow("paired") << 1 << "" << "配对样本Wilcoxon检验" << false << false;
        QTest::newRow("one sample") << 2 << "单样本Wilcoxon检验" << "" << true << false;
        QTest::newRow("two samples") << 3 << "Wilcoxon检验" << "Mann-Whitney U检验" << false << false;
        QTest::newRow("ranked") << 4 << "行表示分组或等级" << "" << false << true;
    }
    void rankSumSubAnalyses() {
        QFETCH(int, sub);
        QFETCH(QString, note1);
        QFETCH(QString, note2);
        QFETCH(bool, testValue);
        QFETCH(bool, radios);
        // The page has no parent, so the unique_ptr alone owns it and deletes it at the end of
        // each row.
        std::unique_ptr<Page> page(drawnStrip("zhjy"));
        page->applySub(sub);
        QCOMPARE(child<QLabel>(page.get(), "zhsmLabel1")->text(), note1);
        QCOMPARE(child<QLabel>(page.get(), "zhsmLabel2")->text(), note2);
        QCOMPARE(shown(page.get(), "zhjyLabel1"), testValue);
        QCOMPARE(shown(page.get(), "zhjyEdit1"), testValue);
        QCOMPARE(shown(page.get(), "zhjyRadioButton1"), radios);
        QCOMPARE(shown(page.get(), "zhjyRadioButton2"), radios);
        // firstInput is the test-value edit only when that edit shows; for subs 1, 3 and 4 it is
        // nullptr, as there is no other input on this strip.
        QCOMPARE(page->firstInput(), testValue ? child<QWidget>(page.get(), "zhjyEdit1") : nullptr);
        // The first radio button stays checked for every sub, including those where both radios
        // are hidden.
        QVERIFY(child<QRadioButton>(page.get(), "zhjyRadioButton1")->isChecked());
    }

    // The second parameter is hidden when its expected label is empty: chi-square and t take one
    // parameter, the others take two.
    void randomSampleLabels_data() {
        QTest::addColumn<int>("sub");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");  // empty: hidden
        QTest::newRow("uniform") << 1 << "最小值" << "最大值";
        QTest::newRow("normal") << 2 << "平均数" << "标准差";
        QTest::newRow("chi-square") << 3 << "自由度" << "";
        QTest::newRow("t") << 4 << "自由度" << "";
        QTest::newRow("F") << 5 << "自由度1" << "自由度2";
    }
    void randomSampleLabels() {
        QFETCH(int, sub);
        QFETCH(QString, first);
        QFETCH(QString, second);
        std::unique_ptr<Page> page(createRandomSamplesTitlePage());
        page->applySub(sub);
        QCOMPARE(child<QLabel>(page.get(), "sjybLabel2")->text(), first);
        QCOMPARE(shown(page.get(), "sjybEdit3"), !second.isEmpty());
        if (!second.isEmpty()) QCOMPARE(child<QLabel>(page.get(), "sjybLabel3")->text(), second);
        // Both spin boxes read 2 whatever the sub, so applySub changes only the parameter labels
        // and the third edit's visibility.
        QCOMPARE(child<QSpinBox>(page.get(), "sjybEdit4")->value(), 2);
        QCOMPARE(child<QSpinBox>(page.get(), "sjybEdit5")->value(), 2);
        QCOMPARE(page->firstInput(), child<QWidget>(page.get(), "sjybEdit1"));
    }

    // Enter walks the fields (skipping the hidden second parameter) and the
    // last one generates.
    void randomSampleKeys_data() {
        // walk lists the object names focus should visit in order, starting from sjybEdit1. For t
        // (sub 4), sjybEdit3 is hidden and is left out, so Return goes from sjybEdit2 straight to
        // sjybEdit4.
        QTest::addColumn<int>("sub");
        QTest::addColumn<QStringList>("walk");
        QTest::newRow("normal") << 2 << QStringList{"sjybEdit1", "sjybEdit2", "sjybEdit3", "sjybEdit4", "sjybEdit5"};
        QTest::newRow("t") << 4 << QStringList{"sjybEdit1", "sjybEdit2", "sjybEdit4", "sjybEdit5"};
    }
    void randomSampleKeys() {
        QFETCH(int, sub);
        QFETCH(QStringList, walk);
        std::unique_ptr<Page> page(createRandomSamplesTitlePage());
        page->applySub(sub);
        // Focus and key clicks need a shown, active window. On a platform that cannot activate it,
        // the test is skipped rather than failed.
        page->show();
        QApplication::setActiveWindow(page.get());
        QSignalSpy requests(page.get(), &Page::calculateRequested);
        child<QWidget>(page.get(), "sjybEdit1")->setFocus();
        if (!QTest::qWaitForWindowActive(page.get())) QSKIP("no focus offscreen");
        // Each Return moves focus one field on, so after walk.size() - 1 presses focus is on the
        // last field. For t that is 3 presses, ending on sjybEdit5.
        for (int step = 1; step < walk.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget()->objectName(), walk[step]);
        }
        // Up moves back one field, for t to sjybEdit4. Down then returns to the last field without
        // asking for a calculation, so the spy is still empty.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget()->objectName(), walk[walk.size() - 2]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(requests.count(), 0);
        // Only Return on the last field emits calculateRequested, with the action name as its
        // first argument. Focus then goes back to the first field, ready for the next sample.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests[0][0].toString(), QString("jssjyb"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("sjybEdit1"));
    }

    // The comparison combo and its label are enabled only while dunCheckBox1 is checked. Choosing
    // C3 as the repeated-measures column checks cfcllsdCheckBox1, and choosing 无 again unchecks
    // it. applySub switches the caption between One-way (sub 1) and Two-way (sub 2).
    void anovaOptions() {
        std::unique_ptr<Page> page(createAnovaTitlePage());
        auto* control = child<QComboBox>(page.get(), "fcfxComboBox1");
        QVERIFY(!control->isEnabled());
        QVERIFY(!child<QLabel>(page.get(), "fcfxLabel1")->isEnabled());
        child<QCheckBox>(page.get(), "dunCheckBox1")->setChecked(true);
        QVERIFY(control->isEnabled());
        QVERIFY(child<QLabel>(page.get(), "fcfxLabel1")->isEnabled());
        child<QCheckBox>(page.get(), "dunCheckBox1")->setChecked(false);
        QVERIFY(!control->isEnabled());

        auto* groups = child<QComboBox>(page.get(), "cfclComboBox1");
        auto* lsd = child<QCheckBox>(page.get(), "cfcllsdCheckBox1");
        QCOMPARE(groups->currentText(), QString("无"));
        groups->setCurrentText("C3");
        QVERIFY(lsd->isChecked());
        groups->setCurrentText("无");
        QVERIFY(!lsd->isChecked());
        QCOMPARE(child<QLineEdit>(page.get(), "cfclEdit1")->text(), QString("时间点"));

        page->applySub(2);
        QCOMPARE(child<QLabel>(page.get(), "fcfxLabel2")->text(), QString("Two-way"));
        page->applySub(1);
        QCOMPARE(child<QLabel>(page.get(), "fcfxLabel2")->text(), QString("One-way"));
    }

    // The three Fleiss hints are hidden under 简单Kappa and all show once Fleiss Kappa is chosen.
    // Moving to index 1 hides at least the third of them.
    void fleissHints() {
        std::unique_ptr<Page> page(createAgreementTitlePage());
        auto* kind = child<QComboBox>(page.get(), "yzxComboBox1");
        QCOMPARE(kind->currentText(), QString("简单Kappa"));
        QVERIFY(!shown(page.get(), "yzxLabel1"));
        kind->setCurrentText("Fleiss Kappa");
        for (const char* name : {"yzxLabel1", "yzxLabel2", "yzxLabel3"}) QVERIFY2(shown(page.get(), name), name);
        kind->setCurrentIndex(1);
        QVERIFY(!shown(page.get(), "yzxLabel3"));
    }

    // The four column combos start on C1, C2, C3 and 无. Sub 1 disables the third combo, and sub 4
    // enables the third and the fourth.
    void correlationControls() {
        std::unique_ptr<Page> page(createCorrelationTitlePage());
        QCOMPARE(child<QComboBox>(page.get(), "xgfxComboBox1")->currentText(), QString("C1"));
        QCOMPARE(child<QComboBox>(page.get(), "xgfxComboBox2")->currentText(), QString("C2"));
        QCOMPARE(child<QComboBox>(page.get(), "xgfxComboBox3")->currentText(), QString("C3"));
        QCOMPARE(child<QComboBox>(page.get(), "xgfxComboBox4")->currentText(), QString("无"));
        page->applySub(1);
        QVERIFY(!child<QComboBox>(page.get(), "xgfxComboBox3")->isEnabled());
        page->applySub(4);
        QVERIFY(child<QComboBox>(page.get(), "xgfxComboBox3")->isEnabled());
        QVERIFY(child<QComboBox>(page.get(), "xgfxComboBox4")->isEnabled());
    }

    // Each page's button asks for its action; the texts the window then
    // gathers name every option.
    void calculateButtons_data() {
        // index selects the factory in calculateButtons' array, so row order and factory order
        // must match; for example, 5 is createAnovaTitlePage. controls lists keys that
        // controlTexts must contain after the click. An empty list checks only the signal.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("controls");
        QTest::newRow("descriptive") << 0 << "jsjbtjButton1" << "jsjbtjl"
                                     << QStringList{"msjbCheckBox1", "mszybCheckBox1"};
        QTest::newRow("rank sum") << 1 << "jszhjyButton1" << "jszhjy"
                                  << QStringList{"zhjyEdit1", "zhjyRadioButton1", "zhjyRadioButton2"};
        QTest::newRow("Cochran Q") << 2 << "jskklqjyButton1" << "jskklqjy" << QStringList{};
        QTest::newRow("agreement") << 3 << "jsyzxjyButton1" << "jsyzxjy"
                                   << QStringList{"yzxComboBox1", "yzxComboBox2"};
        QTest::newRow("variances") << 4 << "jsfcqxjyButton1" << "jsfcqxjy" << QStringList{};
        QTest::newRow("ANOVA") << 5 << "jsfcfxButton1" << "jsfcfx"
                               << QStringList{"lsdCheckBox1", "fcfxComboBox1", "cfclComboBox2",
                                              "cfclEdit1", "jyjsbonCheckBox1"};
        QTest::newRow("regression") << 6 << "jshgfxButton1" << "jshgfx" << QStringList{"hgfxCheckBox1"};
        QTest::newRow("correlation") << 7 << "jsxgfxButton1" << "jsxgfx"
                                     << QStringList{"xgfxComboBox1", "xgfxComboBox4"};
        QTest::newRow("random") << 8 << "scsjybButton1" << "jssjyb"
                                << QStringList{"sjybEdit1", "sjybEdit3", "sjybEdit4", "sjybEdit5"};
    }
    void calculateButtons() {
        QFETCH(int, index);
        QFETCH(QString, button);
        QFETCH(QString, action);
        QFETCH(QStringList, controls);
        // std::function gives the free factory functions and the lambdas around drawnStrip one
        // element type; each takes the parent widget.
        const std::function<Page*(QWidget*)> factories[] = {
            createDescriptivesTitlePage,
            [](QWidget* parent) { return drawnStrip("zhjy", parent); },
            [](QWidget* parent) { return drawnStrip("kklq", parent); },
            createAgreementTitlePage,
            [](QWidget* parent) { return drawnStrip("fcqx", parent); },
            createAnovaTitlePage,
            [](QWidget* parent) { return drawnStrip("hgfx", parent); },
            createCorrelationTitlePage,
            createRandomSamplesTitlePage,
        };
        std::unique_ptr<Page> page(factories[index](nullptr));
        auto* push = child<QPushButton>(page.get(), button.toUtf8().constData());
        // The button carries its action name in kActionProperty. A click emits calculateRequested
        // once, with that same name as the first argument.
        QCOMPARE(push->property(kActionProperty).toString(), action);
        QSignalSpy requests(page.get(), &Page::calculateRequested);
        push->click();
        QCOMPARE(requests.count(), 1);
        QCOMPARE(requests[0][0].toString(), action);
        // controlTexts is keyed by std::string, so each expected name is converted first. A count
        // of zero fails the row and prints the missing name.
        const auto texts = page->controlTexts();
        for (const QString& control : controls)
            QVERIFY2(texts.count(control.toStdString()), qPrintable(control));
    }

    // Example texts set every kind of control.
    void applyControlTexts() {
        // Texts go in as they would be stored: a combo by its text, a check box by "1", an edit by
        // its plain text. Reading them back through controlTexts must return them unchanged.
        std::unique_ptr<Page> page(createAnovaTitlePage());
        page->applyControlTexts({{"cfclComboBox1", "1"}, {"cfclComboBox2", "3"}, {"cfclEdit1", "治疗时间"},
                                 {"cfclbonCheckBox1", "1"}});
        const auto texts = page->controlTexts();
        QCOMPARE(texts.at("cfclComboBox1"), std::string("1"));
        QCOMPARE(texts.at("cfclComboBox2"), std::string("3"));
        QCOMPARE(texts.at("cfclEdit1"), std::string("治疗时间"));
        QCOMPARE(texts.at("cfclbonCheckBox1"), std::string("1"));
        std::unique_ptr<Page> random(createRandomSamplesTitlePage());
        // The entries are given out of widget order. The spin box takes its value from the text 4,
        // and the edit keeps 50 as typed.
        random->applyControlTexts({{"sjybEdit4", "4"}, {"sjybEdit1", "50"}});
        QCOMPARE(child<QSpinBox>(random.get(), "sjybEdit4")->value(), 4);
        QCOMPARE(child<QLineEdit>(random.get(), "sjybEdit1")->text(), QString("50"));
    }

    // The rows show the order of choice: the configured family when installed, then 宋体, then Noto
    // Sans CJK SC when neither of those is in the list.
    void interfaceFont_data() {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("installed") << "微软雅黑" << QStringList{"Arial", "微软雅黑", "宋体"} << "微软雅黑";
        QTest::newRow("falls back to 宋体") << "微软雅黑" << QStringList{"Arial", "宋体"} << "宋体";
        QTest::newRow("Linux") << "微软雅黑" << QStringList{"DejaVu Sans", "Noto Sans CJK SC"}
                               << "Noto Sans CJK SC";
        QTest::newRow("configured other") << "楷体" << QStringList{"楷体", "宋体"} << "楷体";
    }
    void interfaceFont() {
        QFETCH(QString, configured);
        QFETCH(QStringList, installed);
        QFETCH(QString, chosen);
        QCOMPARE(interfaceFontFamily(configured, installed), chosen);
    }
};

// QTEST_MAIN creates the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TitlePagesTest)
#include "title_pages_test.moc"
