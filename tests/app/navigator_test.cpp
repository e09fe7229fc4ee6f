// The analysis navigator: every navigation and group action, driven over the
// navigator's own table, with the status texts checked against literals.
#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <map>

#include "analyses/registry.h"
#include "app/navigator.h"
#include "app/pages/page.h"
#include "app/result_view.h"
#include "window_fixture.h"

using namespace velmora;
using velmora::test::child;

namespace {

// The table fields are string_views that need not end in a null byte, so the text is converted
// with its explicit length rather than as a C string.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The status-bar texts as the users' textbooks print them, by action.
const std::map<QString, std::pair<QString, QString>>& statusTexts() {
    // Built once on first call and keyed by action object name. Each value holds the texts of
    // StatusBar1Panel0 and StatusBar1Panel1, in that order. A key may be an analysis action such
    // as "tjljbtj" or a group action such as "tjy".
    static const std::map<QString, std::pair<QString, QString>> texts = {
        {"sgb", {"四格表法", "用于比较两个样本率(构成比)之间有无显著性差别。"}},
        {"hcl", {"行×列", "用于多个率(或构成比)的比较。"}},
        {"pdzl", {"配对资料", "用于比较两个配对计数资料之间的差异性。"}},
        {"rrpdzl", {"R×R列联表", "R×R列联表用于计算多分类配对资料卡方检验"}},
        {"qqgl", {"Fisher精确检验", "小样本或经过其它检验P值接近检验基准时使用。"}},
        {"pzjsq", {"计算卡方P值", "已知卡方值和自由度，计算P值。"}},
        {"tjy", {"t检验", "主要用于样本含量较小，总体标准差σ未知的正态分布。"}},
        {"zjy", {"Z检验", "Z检验又叫u检验，一般用于大样本均数差异性检验。"}},
        {"zhjy", {"秩和检验", "是一种非参数检验，不受总体分布限制。"}},
        {"kklqjy", {"Cochran Q检验", "Cochran Q检验不是卡方检验，但是它是一种基于卡方分布的非参数检验方法"}},
        {"fcqxjy",
         {"方差齐性检验", "F检验适用于两样本，Bartlett适用于多样本，要求资料具有正态性,Levene检验适用"
                          "于多样本，不要求资料具有正态性。"}},
        {"fcfx", {"方差分析", "用于两个及两个以上样本均数差别的显著性检验。"}},
        {"tjljbtj", {"基本统计", "计算描述性统计量"}},
        {"hgfx", {"回归分析", "确定两种或两种以上变量间相互依赖的定量关系的一种统计分析方法。"}},
        {"xgfx", {"相关分析", "研究两个或两个以上处于同等地位的随机变量间的相关关系的统计分析方法。"}},
        {"kappajy",
         {"Kappa系数", "Kappa系数用于一致性检验，也可以用于衡量分类精度，但kappa系数的计算是基于混淆矩阵的。"}},
        {"kendalljy",
         {"Kendall系数", "Kendall系数，也称为肯德尔和谐系数或肯德尔W系数，是一种用于衡量多个等级变量相关程度的相关量。"}},
        {"iccxsjy",
         {"ICC组内相关系数", "组内相关系数(ICC)是衡量和评价观察者间信度和复测信度的信度系数指标之一。"}},
        {"sjyb", {"随机数", "生成各种分布的随机数。"}},
    };
    // A reference to the function-local static, so every lookup shares the one map.
    return texts;
}

// A group other than `key`'s, to come from.
const char* otherGroupAction(std::string_view key) { return key == "sjyb" ? "jbtj" : "sjyb"; }

}  // namespace

// All slots share one window, made in initTestCase. Each navigation test first triggers another
// group's action, so what it checks comes from the switch it makes and not from an earlier test's
// state.
class NavigatorTest : public QObject {
    Q_OBJECT

private slots:
    // One window for the class: navigation leaves nothing a later test reads
    // but the navigation state it sets itself.
    void initTestCase() {
        // The window is opened on the temporary directory, so that directory has to exist first.
        QVERIFY(dir_.isValid());
        window_ = test::openWindow(dir_);
    }
    // Closes the window once all slots have run. dir_ is declared first, so it is destroyed after
    // the window in any case.
    void cleanupTestCase() { window_.reset(); }

    // Rows are made only for items that have a main page, but index counts every item. A skipped
    // entry therefore still moves the count on, and each row's value stays a direct index into
    // nav::items().
    void navigationAction_data() {
        QTest::addColumn<int>("index");
        int index = 0;
        for (const nav::Item& item : nav::items()) {
            if (item.main_page != nav::kNone)
                QTest::newRow(item.action.data()) << index;
            ++index;
        }
    }
    void navigationAction() {
        QFETCH(int, index);
        const nav::Item& item = nav::items()[index];
        const nav::Group& group = *nav::findGroup(item.group);
        MainWindow& w = *window_;
        // Coming from another group forces a real switch, and the old report lets the checks below
        // see that navigating empties jg1.
        child<QAction>(&w, otherGroupAction(item.group))->trigger();
        w.showResult("<html><body><p>old report</p></body></html>");

        child<QAction>(&w, item.action.data())->trigger();

        // The group number indexes the saved menu_pos_list and is also the toolbar page, so the
        // sub is stored under the group's own number.
        QCOMPARE(w.groupNumber(), group.number);
        QCOMPARE(w.sub(item.group), item.sub);
        QCOMPARE(w.settings().menu_pos_list[group.number], item.sub);
        QCOMPARE(child<QStackedWidget>(&w, "toolbarNotebook1")->currentIndex(), group.number);
        QCOMPARE(child<QStackedWidget>(&w, "mainNotebook1")->currentIndex(), item.main_page);
        // Form items pick a page of jsNotebook1; the others leave gridtitleNotebook1 on the
        // group's own page.
        if (item.main_page == nav::kFormsPage)
            QCOMPARE(child<QStackedWidget>(&w, "jsNotebook1")->currentIndex(), item.forms_page);
        else
            QCOMPARE(child<QStackedWidget>(&w, "gridtitleNotebook1")->currentIndex(), group.number);
        if (item.inner_page != nav::kNone)
            QCOMPARE(child<QStackedWidget>(&w, group.notebook.data())->currentIndex(), item.inner_page);

        // The check mark moves to the chosen analysis alone.
        for (const nav::Item& other : nav::items()) {
            // Items without a main page have no checkable entry and are skipped. The address
            // comparison marks the one item just triggered.
            if (other.group != item.group || other.main_page == nav::kNone) continue;
            QCOMPARE(child<QAction>(&w, other.action.data())->isChecked(), &other == &item);
        }

        // The item's own status text wins and the group's is the fallback, e.g. "dlybtjy" has no
        // entry and so expects the "tjy" texts. When neither key is listed, the status bar is not
        // checked.
        const auto& texts = statusTexts();
        auto expected = texts.find(qs(item.action));
        if (expected == texts.end()) expected = texts.find(qs(group.action));
        if (expected != texts.end()) {
            QCOMPARE(child<QLabel>(&w, "StatusBar1Panel0")->text(), expected->second.first);
            QCOMPARE(child<QLabel>(&w, "StatusBar1Panel1")->text(), expected->second.second);
        }

        // Only items with a caption are checked. Exactly one button on the current page may carry
        // the item's calculate action in kActionProperty, and it must show that caption.
        if (!item.button_caption.empty()) {
            int captioned = 0;
            for (auto* button : w.currentPage()->findChildren<QAbstractButton*>())
                if (button->property(kActionProperty).toString() == qs(item.calculate)) {
                    QCOMPARE(button->text(), qs(item.button_caption));
                    ++captioned;
                }
            QCOMPARE(captioned, 1);
        }
        // The report and the displayed plain text are both checked, so the old report may survive
        // in neither.
        QVERIFY(child<ResultView>(&w, "jg1")->report().isEmpty());
        QVERIFY(child<ResultView>(&w, "jg1")->toPlainText().isEmpty());

        // "示例" is offered exactly when the engine has an example for it.
        QCOMPARE(child<QToolButton>(&w, group.example_button.data())->isEnabled(),
                 find_example(group.key, item.sub) != nullptr);
    }

    // Each group opens its first analysis while menu_pos is off, paints its
    // own button and leaves the result tab as the group says.
    void groupAction_data() {
        // One row per group, indexed in nav::groups() order.
        QTest::addColumn<int>("index");
        int index = 0;
        for (const nav::Group& group : nav::groups()) QTest::newRow(group.action.data()) << index++;
    }
    void groupAction() {
        QFETCH(int, index);
        const nav::Group& group = nav::groups()[index];
        MainWindow& w = *window_;
        child<QAction>(&w, otherGroupAction(group.key))->trigger();
        // The last item that has a page is opened so that the group remembers a sub other than the
        // first. The group action must still return to sub 1 and check the first item.
        const nav::Item* last = nullptr;
        for (const nav::Item& item : nav::items())
            if (item.group == group.key && item.main_page != nav::kNone) last = &item;
        child<QAction>(&w, last->action.data())->trigger();
        child<QAction>(&w, otherGroupAction(group.key))->trigger();
        // The result tab is moved away from 0 beforehand, so only a group that sets it, here only
        // "yzx", keeps tab 1 after the switch.
        child<QTabWidget>(&w, "jgPageControl1")->setCurrentIndex(1);

        child<QAction>(&w, group.action.data())->trigger();

        QCOMPARE(w.groupNumber(), group.number);
        QVERIFY(child<QAction>(&w, nav::firstItem(group).action.data())->isChecked());
        QCOMPARE(w.sub(group.key), 1);
        QCOMPARE(child<QTabWidget>(&w, "jgPageControl1")->currentIndex(), group.key == "yzx" ? 1 : 0);
        // Groups without a top button are skipped. The pixel at (2, 2) of each drawn button must
        // be the highlight colour 0xCCE8FF on the chosen group and white on all the others.
        for (const nav::Group& other : nav::groups()) {
            if (other.button.empty()) continue;
            const QImage drawn = child<QToolButton>(&w, other.button.data())->grab().toImage();
            QCOMPARE(drawn.pixelColor(2, 2), QColor(&other == &group ? 0xCCE8FF : 0xFFFFFF));
        }
    }

    // Tool buttons and the "统计" menu follow the table's order.
    void toolPagesAndMenu() {
        MainWindow& w = *window_;
        auto* toolbar = child<QStackedWidget>(&w, "toolbarNotebook1");
        QMenu* statistics = nullptr;
        for (QAction* menu : w.menuBar()->actions())
            if (menu->text() == "统计") statistics = menu->menu();
        QVERIFY(statistics);
        // The "统计" menu holds exactly one entry per group, in the same order as nav::groups(), so
        // entries and groups are walked together.
        QCOMPARE(statistics->actions().size(), qsizetype(nav::groups().size()));
        int groupIndex = 0;
        for (const nav::Group& group : nav::groups()) {
            QMenu* submenu = statistics->actions()[groupIndex++]->menu();
            QCOMPARE(submenu->title(), qs(group.caption));
            QStringList inMenu, inTable;
            for (QAction* action : submenu->actions()) inMenu << action->objectName();
            // Every item of the group is collected here, including those without a page. The menu
            // must list all of them in table order, and each must have a tool button named after
            // its action plus "ToolButton" on the group's toolbar page.
            for (const nav::Item& item : nav::items()) {
                if (item.group != group.key) continue;
                inTable << qs(item.action);
                QCOMPARE(child<QAction>(&w, item.action.data())->text(), qs(item.caption));
                auto* button = child<QToolButton>(toolbar->widget(group.number),
                                                  (std::string(item.action) + "ToolButton").c_str());
                QVERIFY(button);
                QCOMPARE(button->defaultAction(), child<QAction>(&w, item.action.data()));
            }
            QCOMPARE(inMenu, inTable);
            QVERIFY(toolbar->widget(group.number)->findChild<QToolButton*>(qs(group.example_button)));
        }
    }

    // The second example button belongs to the designs that have one.
    void secondExampleButton_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("visible");
        QTest::newRow("one-way") << "wqsjsj" << false;
        QTest::newRow("block") << "sjqzsj" << false;
        QTest::newRow("repeated") << "cfcl" << true;
        QTest::newRow("simple") << "jyjsfcfx" << true;
    }
    void secondExampleButton() {
        QFETCH(QString, action);
        QFETCH(bool, visible);
        child<QAction>(window_.get(), action.toUtf8().constData())->trigger();
        QCOMPARE(child<QToolButton>(window_.get(), "fcfxsltoolButton2")->isVisibleTo(window_.get()),
                 visible);
    }

    // The four-fold tabs choose the sub-analysis the example and the
    // shared state read.
    void fourFoldTabs() {
        MainWindow& w = *window_;
        child<QAction>(&w, "sgb")->trigger();
        auto* tabs = w.findChild<QTabWidget*>("kfPageControl1");
        QVERIFY(tabs);
        tabs->setCurrentIndex(2);
        QCOMPARE(w.sub("kf"), 3);
        tabs->setCurrentIndex(1);
        QCOMPARE(w.sub("kf"), 2);
        child<QAction>(&w, "sgb")->trigger();
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(w.sub("kf"), 1);
    }

    // The navigator is worked out from the registry: every group and
    // analysis, walked through the menu as a user would, brings up the pages
    // and the calculate-button caption of the program's description, in
    // its order.
    void tableAsDescribed() {
        // Each row is built from what the window shows after the item is triggered, not from the
        // table's own page fields, so the table and the window are checked against one text
        // together.
        MainWindow& w = *window_;
        auto index = [&](const char* notebook) {
            return QString::number(child<QStackedWidget>(&w, notebook)->currentIndex());
        };
        QStringList rows;
        for (const nav::Group& group : nav::groups()) {
            // A group row reads action, caption and group number, e.g. "kfjy 卡方检验 2".
            rows << QString("%1 %2 %3").arg(qs(group.action), qs(group.caption)).arg(group.number);
            for (const nav::Item& item : nav::items()) {
                if (item.group != group.key) continue;
                QString row = QString("  %1 %2 %3").arg(qs(item.action), qs(item.caption)).arg(item.sub);
                // Items without a main page open a separate window, so they are not triggered and
                // only carry "window" and their calculate action, as "  pljs 批量计算 9 window
                // jsplsgb".
                if (item.main_page == nav::kNone) {
                    rows << row + " window " + qs(item.calculate);
                    continue;
                }
                child<QAction>(&w, item.action.data())->trigger();
                // For "sgb" this gives "  sgb 四格表 1 T2 M1 J0 I0 tab0 jssgbgs": sub 1, toolbar page
                // 2, main page 1, forms page 0, inner page 0, tab 0, then the calculate action.
                row += " T" + index("toolbarNotebook1") + " M" + index("mainNotebook1");
                if (item.main_page == nav::kFormsPage) row += " J" + index("jsNotebook1");
                auto* shown = child<QStackedWidget>(&w, "mainNotebook1")->currentWidget();
                if (auto* inner = shown->findChild<QStackedWidget*>(qs(group.notebook));
                    inner && !group.notebook.empty() && inner->isVisibleTo(&w))
                    row += " I" + QString::number(inner->currentIndex());
                if (auto* tabs = shown->findChild<QTabWidget*>(qs(group.tab_control));
                    tabs && !group.tab_control.empty() && tabs->isVisibleTo(&w))
                    row += " tab" + QString::number(tabs->currentIndex());
                row += " " + qs(item.calculate);
                // Raw-data items also carry the quoted caption of every button on the page that
                // runs their calculate action.
                if (item.main_page == nav::kRawDataPage)
                    for (auto* button : w.currentPage()->findChildren<QAbstractButton*>())
                        if (button->property(kActionProperty).toString() == qs(item.calculate))
                            row += " \"" + button->text() + "\"";
                if (auto* second = w.findChild<QToolButton*>("fcfxsltoolButton2"); second && second->isVisibleTo(&w))
                    row += " 示例2";
                rows << row;
            }
        }
        // The expected text fixes the group order and each group's items in order. The group
        // numbers do not ascend: 2, 3, 4, 5, 6, 8, 13, 14, 0, 15, 16, 33, 7.
        const QStringList described = {
            "kfjy 卡方检验 2",
            "  sgb 四格表 1 T2 M1 J0 I0 tab0 jssgbgs",
            "  hcl R×C列联表 4 T2 M1 J0 I1 jshcl",
            "  pdzl 配对资料 5 T2 M1 J0 I2 jspdzl",
            "  rrpdzl R×R列联表 6 T2 M1 J0 I3 jsrrpdzl",
            "  qqgl Fisher检验 7 T2 M1 J0 I4 jszjgl",
            "  pzjsq 卡方P值 8 T2 M1 J0 I5 jskfpz",
            "  pljs 批量计算 9 window jsplsgb",
            "tjy t检验 3",
            "  dlybtjy 独立样本t检验 1 T3 M1 J2 I0 jsdlybtjy",
            "  dlybtjyyszl 独立样本(原始资料) 2 T3 M0 jstjy \"计算独立样本t检验\"",
            "  pdybtjy 配对样本t检验 3 T3 M0 jstjy \"计算配对样本t检验\"",
            "  dybtjy 单样本t检验 4 T3 M1 J2 I1 jsdybtjy",
            "  dybtjyyszl 单样本(原始资料) 5 T3 M0 jstjy \"计算单样本t检验\"",
            "  tjypz t检验P值 6 T3 M1 J2 I2 jstjypz",
            "zjy Z检验 4",
            "  dlybzjy 独立样本Z检验 1 T4 M1 J3 jsdlybzjy",
            "  dlybyszlzjy 独立样本Z检验(原始资料) 2 T4 M0 jszjy \"计算独立样本Z检验\"",
            "  dybzjy 单样本Z检验 3 T4 M1 J3 jsdybzjy",
            "  dybyszlzjy 单样本Z检验(原始资料) 4 T4 M0 jszjy \"计算单样本Z检验\"",
            "  zjypz Z检验P值 5 T4 M1 J3 jszjypz",
            "zhjy 秩和检验 5",
            "  pdybzhjy 配对样本 1 T5 M0 jszhjy \"计算配对样本秩和检验\"",
            "  dybzhjy 单样本 2 T5 M0 jszhjy \"计算单样本秩和检验\"",
            "  dlybzhjy 两独立样本 3 T5 M0 jszhjy \"计算两独立样本秩和检验\"",
            "  djzlzhjy 等级资料 4 T5 M0 jszhjy \"计算等级资料秩和检验\"",
            "kklqjy CochranQ检验 6",
            "  eflkklqjy 二分类变量 1 T6 M0 jskklqjy \"计算Cochran Q检验\"",
            "yzxjy 一致性检验 8",
            "  kappajy Kappa系数 1 T8 M0 I0 jsyzxjy \"计算Kappa系数\"",
            "  kendalljy Kendall协调系数 2 T8 M0 I1 jsyzxjy \"计算Kendall协调系数\"",
            "  iccxsjy ICC组内相关系数 3 T8 M0 I2 jsyzxjy \"计算ICC组内相关系数\"",
            "fcqxjy 方差齐性检验 13",
            "  fjy F检验(方差比检验) 1 T13 M0 jsfcqxjy \"计算F检验(方差比检验)\"",
            "  bartlett Bartlett检验 2 T13 M0 jsfcqxjy \"计算Bartlett检验\"",
            "  Levene Levene检验 3 T13 M0 jsfcqxjy \"计算Levene检验\"",
            "fcfx 方差分析 14",
            "  wqsjsj 完全随机设计 1 T14 M0 I0 jsfcfx \"计算完全随机设计方差分析\"",
            "  sjqzsj 随机区组设计 2 T14 M0 I0 jsfcfx \"计算随机区组设计方差分析\"",
            "  cfcl 重复测量设计 3 T14 M0 I1 jsfcfx \"计算重复测量设计方差分析\" 示例2",
            "  jyjsfcfx 简易计算 4 T14 M0 I2 jsfcfx \"方差分析简易计算\" 示例2",
            "jbtj 基本统计 0",
            "  tjljbtj 描述性统计量 1 T0 M0 I0 jsjbtjl \"计算\"",
            "hgfx 回归分析 15",
            "  yyxxhg 一元线性回归 1 T15 M0 jshgfx \"计算一元线性回归\"",
            "  dyxxhg 多元线性回归 2 T15 M0 jshgfx \"计算多元线性回归\"",
            "xgfx 相关分析 16",
            "  perxxg Pearson直线相关 1 T16 M0 jsxgfx \"计算Pearson相关分析\"",
            "  spermxg Spearman秩相关 2 T16 M0 jsxgfx \"计算Spearman相关分析\"",
            "  kderxg Kendall秩相关 3 T16 M0 jsxgfx \"计算Kendall相关分析\"",
            "  pxgfx 偏相关 4 T16 M0 jsxgfx \"计算偏相关分析\"",
            "sjyb 随机数 33",
            "  jyfbsjs 均匀分布 1 T33 M0 jssjyb \"生成均匀分布随机数\"",
            "  ztfbsjs 正态分布 2 T33 M0 jssjyb \"生成正态分布随机数\"",
            "  kffbsjs 卡方分布 3 T33 M0 jssjyb \"生成卡方分布随机数\"",
            "  tfbsjs t分布 4 T33 M0 jssjyb \"生成t分布随机数\"",
            "  ffbsjs F分布 5 T33 M0 jssjyb \"生成F分布随机数\"",
            "ybgs 样本量估算 7",
            "  ybgsjzn 均数比较(样本量) 1 T7 M1 J5 jsybgsjz",
            "  ybgsjzp 均数比较(检验效能) 2 T7 M1 J5 jsybgsjz",
            "  ybgsln 两率比较(样本量) 3 T7 M1 J5 jsybgsl",
            "  ybgslp 两率比较(检验效能) 4 T7 M1 J5 jsybgsl",
            "  ybgsfcn 方差分析(样本量) 5 T7 M1 J5 jsybgsfc",
            "  ybgsfcp 方差分析(检验效能) 6 T7 M1 J5 jsybgsfc",
            "  ybgsxgn 相关系数(样本量) 7 T7 M1 J5 jsybgsxg",
            "  ybgsxgp 相关系数(检验效能) 8 T7 M1 J5 jsybgsxg",
        };
        QCOMPARE(rows, described);
        // The group buttons along the top, left to right.
        QStringList buttons;
        // The top buttons are compared in the order findChildren returns them, which differs from
        // the table's group order.
        for (auto* button : child<QWidget>(&w, "toptoolbarPanel1")->findChildren<QToolButton*>())
            buttons << button->objectName();
        QCOMPARE(buttons, QStringList({"kfjyButton1", "tjyButton1", "zhjyButton1", "sjybButton1",
                                       "fcqxjyButton1", "kklqButton1", "fcfxButton1", "jbtjButton1",
                                       "hgfxButton1", "xgfxButton1", "zjyButton1", "ybgsButton1"}));
    }

    void openGroupIgnoresUnknownGroups() {
        MainWindow& w = *window_;
        child<QAction>(&w, "hgfx")->trigger();
        // Neither 1 nor 10 is the number of a group in the table, so openGroup refuses both and
        // the window stays on regression, group 15.
        QVERIFY(!w.openGroup(1));
        QVERIFY(!w.openGroup(10));
        QCOMPARE(w.groupNumber(), 15);
        // 16 is the number of the correlation group, so the call succeeds and switches to it.
        QVERIFY(w.openGroup(16));
        QCOMPARE(w.groupNumber(), 16);
    }

private:
    // dir_ is declared before window_, so on destruction the window goes first and the directory
    // after it.
    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(NavigatorTest)
#include "navigator_test.moc"
