// An analysis added the way the README says, by an engine function and its
// registry entry alone, reaches the window: a new group with its button,
// menu, tool page, raw-data title strip and fixed form, and a new
// sub-analysis on the rank-sum tests' title strip. Nothing of app/ names
// them; every declared input is drawn as its kind.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>

#include "analyses/common/action_kit.h"
#include "analyses/common/inputs.h"
#include "analyses/registry.h"
#include "app/navigator.h"
#include "app/pages/page.h"
#include "app/result_view.h"
#include "window_fixture.h"

using namespace velmora;
using velmora::test::child;

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Every kind of input the registry declares, the grid last.
std::vector<Control> everyKind(const std::string& stem, bool withGrid) {
    std::vector<Control> inputs{real(stem + "Edit1", "实数", "请输入实数"),
                                integer(stem + "Edit2", "整数", "请输入整数"),
                                count(stem + "Edit3", "频数", "请输入频数"),
                                text(stem + "Edit4", "名称", "组别"),
                                check(stem + "CheckBox1", "校正", true),
                                radio(stem + "RadioButton1", "双侧", true),
                                radio(stem + "RadioButton2", "单侧"),
                                combo(stem + "ComboBox1", "方法", {"甲", "乙", "丙"}, 1),
                                spinner(stem + "SpinEdit1", "组数", 1, 9, 3)};
    if (withGrid) inputs.push_back(grid("SGrid3"));
    return inputs;
}

// The action prints what it read of each kind.
Outcome echoInputs(const ActionInput& input, const std::string& action, const std::string& stem) {
    const Inputs in(input, action);
    if (!in.ok()) return stop(in.message());
    const std::string read = std::to_string(static_cast<long long>(in.real(stem + "Edit1"))) + "," +
                             std::to_string(in.integer(stem + "Edit2")) + "," +
                             std::to_string(in.integer(stem + "Edit3")) + "," + in.text(stem + "Edit4") +
                             "," + std::to_string(in.checked(stem + "CheckBox1")) + "," +
                             std::to_string(in.checked(stem + "RadioButton2")) + "," + in.item(stem + "ComboBox1") +
                             "," + std::to_string(in.integer(stem + "SpinEdit1"));
    return show("<html><body><p>" + read + "</p></body></html>", input);
}

// The sign test for one sample, as a new sub-analysis of the rank-sum tests:
// how many values lie above the test value it declares.
Outcome signTest(const ActionInput& input) {
    const Inputs in(input, "jszzsign");
    if (!in.ok()) return stop(in.message());
    return show("<html><body><p>符号检验 " + std::to_string(static_cast<double>(in.real("zzsignEdit1"))) +
                    "</p></body></html>",
                input);
}

[[maybe_unused]] const bool registered = register_family(
    {"zz_added",
     [] {
         Control threshold = real("zzsignEdit1", "中位数", "请输入有效中位数");
         return std::vector<ActionInfo>{
             {"jszzraw", "全部输入(原始资料)", "zzgroup", everyKind("zzraw", true),
              {{.sub = 1,
                .navigation = "zzrawnav",
                .caption = "原始资料",
                .button = "计算原始资料",
                .status = "新分析",
                .description = "由注册表加入的分析。",
                .notes = {"列为样本"}}},
              [](const ActionInput& input) { return echoInputs(input, "jszzraw", "zzraw"); }},
             {"jszzform", "全部输入(表单)", "zzgroup", everyKind("zzform", false),
              {{.sub = 2, .navigation = "zzformnav", .caption = "表单"}},
              [](const ActionInput& input) { return echoInputs(input, "jszzform", "zzform"); }},
             {"jszzsign", "符号检验", "zhjy", {threshold, grid("SGrid3")},
              {{.sub = 5,
                .navigation = "zzsignnav",
                .caption = "符号检验",
                .button = "计算符号检验",
                .notes = {"单样本符号检验"}}},
              signTest},
         };
     },
     {},
     [] {
         return std::vector<GroupInfo>{{.key = "zzgroup",
                                        .action = "zzgroupjy",
                                        .caption = "新增分析",
                                        .button = "zzgroupButton1",
                                        .example_button = "zzgroupslButton1"}};
     }});

}  // namespace

class RegisteredAnalysisTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { window_ = test::openWindow(dir_); }
    void cleanupTestCase() { window_.reset(); }

    // The new group stands last in the "统计" menu and along the top, with
    // the first number no group holds.
    void newGroupInMenuAndButtons() {
        MainWindow& w = *window_;
        const nav::Group* group = nav::findGroup("zzgroup");
        QVERIFY(group);
        // 0, 2 to 8 are held by groups, 1 stands for none in kf.ini.
        QCOMPARE(group->number, 9);
        QMenu* statistics = nullptr;
        for (QAction* menu : w.menuBar()->actions())
            if (menu->text() == "统计") statistics = menu->menu();
        QVERIFY(statistics);
        QMenu* last = statistics->actions().back()->menu();
        QCOMPARE(last->title(), QString("新增分析"));
        QStringList items;
        for (QAction* action : last->actions()) items << action->text();
        QCOMPARE(items, QStringList({"原始资料", "表单"}));
        const auto buttons = child<QWidget>(&w, "toptoolbarPanel1")->findChildren<QToolButton*>();
        QCOMPARE(buttons.back()->objectName(), QString("zzgroupButton1"));
        QVERIFY(child<QToolButton>(&w, "zzrawnavToolButton"));
        QVERIFY(child<QToolButton>(&w, "zzformnavToolButton"));
    }

    // Each analysis of the new group brings up its page with every declared
    // input drawn as its kind and shown, and its calculate button runs it.
    void newGroupPages_data() {
        QTest::addColumn<QString>("navigation");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("mainPage");
        QTest::newRow("raw data") << "zzrawnav" << "jszzraw" << nav::kRawDataPage;
        QTest::newRow("form") << "zzformnav" << "jszzform" << nav::kFormsPage;
    }
    void newGroupPages() {
        QFETCH(QString, navigation);
        QFETCH(QString, action);
        QFETCH(int, mainPage);
        MainWindow& w = *window_;
        child<QAction>(&w, "zzgroupjy")->trigger();
        child<QAction>(&w, navigation.toUtf8().constData())->trigger();
        QCOMPARE(child<QStackedWidget>(&w, "mainNotebook1")->currentIndex(), mainPage);
        if (mainPage == nav::kRawDataPage) {
            QCOMPARE(child<QStackedWidget>(&w, "gridtitleNotebook1")->currentIndex(), w.groupNumber());
            QCOMPARE(w.currentPage()->objectName(), QString("zzgroupjytitlePage%1").arg(w.groupNumber()));
            QCOMPARE(child<QLabel>(&w, "StatusBar1Panel0")->text(), QString("新分析"));
            QCOMPARE(child<QLabel>(w.currentPage(), "zzgroupNoteLabel1")->text(), QString("列为样本"));
        } else {
            // The pages of the program's description keep theirs; the new
            // group's forms take the first page free.
            QCOMPARE(child<QStackedWidget>(&w, "jsNotebook1")->currentIndex(), 1);
        }
        Page* page = w.currentPage();
        const ActionInfo& info = *find_action(action.toStdString());
        for (const Control& control : info.inputs) {
            QWidget* widget = control.kind == InputKind::Grid ? w.findChild<QWidget*>(qs(control.name))
                                                               : page->findChild<QWidget*>(qs(control.name));
            QVERIFY2(widget, control.name.c_str());
            QVERIFY2(test::drawnAsKind(widget, control.kind), control.name.c_str());
            QVERIFY2(widget->isVisibleTo(&w), control.name.c_str());
        }
        const std::string stem = action.mid(2).toStdString();
        child<QLineEdit>(page, (stem + "Edit1").c_str())->setText("12");
        child<QLineEdit>(page, (stem + "Edit2").c_str())->setText("3");
        child<QLineEdit>(page, (stem + "Edit3").c_str())->setText("40");
        child<QRadioButton>(page, (stem + "RadioButton2").c_str())->setChecked(true);
        test::Messages messages;
        QPushButton* calculate = nullptr;
        for (auto* button : page->findChildren<QPushButton*>())
            if (button->property(kActionProperty).toString() == action) calculate = button;
        QVERIFY(calculate);
        QVERIFY(calculate->isEnabled());
        calculate->click();
        QCOMPARE(messages.texts, QStringList());
        // As declared: the text, the check box and the combo box's second
        // item the page starts with, three groups in the spinner.
        QVERIFY2(child<ResultView>(&w, "jg1")->report().contains("12,3,40,组别,1,1,乙,3"),
                 qPrintable(child<ResultView>(&w, "jg1")->report()));
    }

    // The sign test stands on the rank-sum tests' title strip: its own
    // button, note and test value while it is chosen, none of them for the
    // other rank-sum tests.
    void subAnalysisOfAnExistingPage() {
        MainWindow& w = *window_;
        child<QAction>(&w, "zhjy")->trigger();
        QStringList menu;
        for (QAction* action : child<QMenu>(&w, "zhjyMenu")->actions()) menu << action->objectName();
        QCOMPARE(menu, QStringList({"pdybzhjy", "dybzhjy", "dlybzhjy", "djzlzhjy", "zzsignnav"}));

        child<QAction>(&w, "zzsignnav")->trigger();
        QCOMPARE(w.sub("zhjy"), 5);
        Page* page = w.currentPage();
        QCOMPARE(page->objectName(), QString("zhjytitlePage5"));
        auto* sign = child<QPushButton>(page, "jszzsignButton1");
        QVERIFY(sign->isVisibleTo(&w));
        QCOMPARE(sign->text(), QString("计算符号检验"));
        QVERIFY(!child<QPushButton>(page, "jszhjyButton1")->isVisibleTo(&w));
        QCOMPARE(child<QLabel>(page, "zhsmLabel1")->text(), QString("单样本符号检验"));
        QVERIFY(!child<QLabel>(page, "zhsmLabel2")->isVisibleTo(&w));
        auto* value = child<QLineEdit>(page, "zzsignEdit1");
        QVERIFY(value->isVisibleTo(&w));
        QCOMPARE(child<QLabel>(page, "zzsignLabel1")->text(), QString("中位数"));
        QVERIFY(!child<QLineEdit>(page, "zhjyEdit1")->isVisibleTo(&w));
        QCOMPARE(page->firstInput(), value);
        value->setText("2.5");
        sign->click();
        QVERIFY(child<ResultView>(&w, "jg1")->report().contains("符号检验 2.5"));

        child<QAction>(&w, "dybzhjy")->trigger();
        QVERIFY(!sign->isVisibleTo(&w));
        QVERIFY(!value->isVisibleTo(&w));
        QVERIFY(child<QPushButton>(page, "jszhjyButton1")->isVisibleTo(&w));
        QVERIFY(child<QLineEdit>(page, "zhjyEdit1")->isVisibleTo(&w));
        QCOMPARE(child<QLabel>(page, "zhsmLabel1")->text(), QString("单样本Wilcoxon检验"));
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(RegisteredAnalysisTest)
#include "registered_analysis_test.moc"
