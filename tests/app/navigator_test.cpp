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

QString qs(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The status-bar texts as the users' textbooks print them, by action.
const std::map<QString, std::pair<QString, QString>>& statusTexts() {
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
    return texts;
}

// A group other than `key`'s, to come from.
const char* otherGroupAction(std::string_view key) { return key == "sjyb" ? "jbtj" : "sjyb"; }

}  // namespace

class NavigatorTest : public QObject {
    Q_OBJECT

private slots:
    // One window for the class: navigation leaves nothing a later test reads
    // but the navigation state it sets itself.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        window_ = test::openWindow(dir_);
    }
    void cleanupTestCase() { window_.reset(); }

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
        TForm1& w = *window_;
        child<QAction>(&w, otherGroupAction(item.group))->trigger();
        w.setjg("<html><body><p>old report</p></body></html>");

        child<QAction>(&w, item.action.data())->trigger();

        QCOMPARE(w.funNum(), group.fun_num);
        QCOMPARE(w.sub(item.group), item.sub);
        QCOMPARE(w.settings().menu_pos_list[group.fun_num], item.sub);
        QCOMPARE(child<QStackedWidget>(&w, "toolbarNotebook1")->currentIndex(), group.fun_num);
        QCOMPARE(child<QStackedWidget>(&w, "mainNotebook1")->currentIndex(), item.main_page);
        if (item.main_page == nav::kFormsPage)
            QCOMPARE(child<QStackedWidget>(&w, "jsNotebook1")->currentIndex(), item.forms_page);
        else
            QCOMPARE(child<QStackedWidget>(&w, "gridtitleNotebook1")->currentIndex(), group.fun_num);
        if (item.inner_page != nav::kNone)
            QCOMPARE(child<QStackedWidget>(&w, group.notebook.data())->currentIndex(), item.inner_page);

        // The check mark moves to the chosen analysis alone.
        for (const nav::Item& other : nav::items()) {
            if (other.group != item.group || other.main_page == nav::kNone) continue;
            QCOMPARE(child<QAction>(&w, other.action.data())->isChecked(), &other == &item);
        }

        const auto& texts = statusTexts();
        auto expected = texts.find(qs(item.action));
        if (expected == texts.end()) expected = texts.find(qs(group.action));
        if (expected != texts.end()) {
            QCOMPARE(child<QLabel>(&w, "StatusBar1Panel0")->text(), expected->second.first);
            QCOMPARE(child<QLabel>(&w, "StatusBar1Panel1")->text(), expected->second.second);
        }

        if (!item.button_caption.empty()) {
            int captioned = 0;
            for (auto* button : w.currentPage()->findChildren<QAbstractButton*>())
                if (button->property(kActionProperty).toString() == qs(item.calculate)) {
                    QCOMPARE(button->text(), qs(item.button_caption));
                    ++captioned;
                }
            QCOMPARE(captioned, 1);
        }
        QVERIFY(child<ResultView>(&w, "jg1")->report().isEmpty());
        QVERIFY(child<ResultView>(&w, "jg1")->toPlainText().isEmpty());

        // "示例" is offered exactly when the engine has an example for it.
        QCOMPARE(child<QToolButton>(&w, group.example_button.data())->isEnabled(),
                 find_example(group.key, item.sub) != nullptr);
    }

    // Each group opens its first analysis while menu_pos is off, paints its
    // own button and leaves the result tab as the group says.
    void groupAction_data() {
        QTest::addColumn<int>("index");
        int index = 0;
        for (const nav::Group& group : nav::groups()) QTest::newRow(group.action.data()) << index++;
    }
    void groupAction() {
        QFETCH(int, index);
        const nav::Group& group = nav::groups()[index];
        TForm1& w = *window_;
        child<QAction>(&w, otherGroupAction(group.key))->trigger();
        const nav::Item* last = nullptr;
        for (const nav::Item& item : nav::items())
            if (item.group == group.key && item.main_page != nav::kNone) last = &item;
        child<QAction>(&w, last->action.data())->trigger();
        child<QAction>(&w, otherGroupAction(group.key))->trigger();
        child<QTabWidget>(&w, "jgPageControl1")->setCurrentIndex(1);

        child<QAction>(&w, group.action.data())->trigger();

        QCOMPARE(w.funNum(), group.fun_num);
        QVERIFY(child<QAction>(&w, nav::firstItem(group).action.data())->isChecked());
        QCOMPARE(w.sub(group.key), 1);
        QCOMPARE(child<QTabWidget>(&w, "jgPageControl1")->currentIndex(), group.key == "yzx" ? 1 : 0);
        for (const nav::Group& other : nav::groups()) {
            if (other.button.empty()) continue;
            const QImage drawn = child<QToolButton>(&w, other.button.data())->grab().toImage();
            QCOMPARE(drawn.pixelColor(2, 2), QColor(&other == &group ? 0xCCE8FF : 0xFFFFFF));
        }
    }

    // Tool buttons and the "统计" menu follow the table's order.
    void toolPagesAndMenu() {
        TForm1& w = *window_;
        auto* toolbar = child<QStackedWidget>(&w, "toolbarNotebook1");
        QMenu* statistics = nullptr;
        for (QAction* menu : w.menuBar()->actions())
            if (menu->text() == "统计") statistics = menu->menu();
        QVERIFY(statistics);
        QCOMPARE(statistics->actions().size(), qsizetype(nav::groups().size()));
        int groupIndex = 0;
        for (const nav::Group& group : nav::groups()) {
            QMenu* submenu = statistics->actions()[groupIndex++]->menu();
            QCOMPARE(submenu->title(), qs(group.caption));
            QStringList inMenu, inTable;
            for (QAction* action : submenu->actions()) inMenu << action->objectName();
            for (const nav::Item& item : nav::items()) {
                if (item.group != group.key) continue;
                inTable << qs(item.action);
                QCOMPARE(child<QAction>(&w, item.action.data())->text(), qs(item.caption));
                auto* button = child<QToolButton>(toolbar->widget(group.fun_num),
                                                  (std::string(item.action) + "ToolButton").c_str());
                QVERIFY(button);
                QCOMPARE(button->defaultAction(), child<QAction>(&w, item.action.data()));
            }
            QCOMPARE(inMenu, inTable);
            QVERIFY(toolbar->widget(group.fun_num)->findChild<QToolButton*>(qs(group.example_button)));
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
        TForm1& w = *window_;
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

    void dkwzIgnoresUnknownGroups() {
        TForm1& w = *window_;
        child<QAction>(&w, "hgfx")->trigger();
        QVERIFY(!w.dkwz(1));
        QVERIFY(!w.dkwz(7));
        QCOMPARE(w.funNum(), 15);
        QVERIFY(w.dkwz(16));
        QCOMPARE(w.funNum(), 16);
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<TForm1> window_;
};

QTEST_MAIN(NavigatorTest)
#include "navigator_test.moc"
