// Start-up and exit through kf.ini: the reopened group and analysis, the
// keys written on exit, a folder where no kf.ini can be made, and what the
// first frame leaves for later.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include "app/grids/grid_view.h"
#include "app/pages/page.h"
#include "window_fixture.h"

using namespace velmora;
using velmora::test::child;

namespace {

// Parts the first frame of a fresh start does not show: another group's
// tool button, the raw-data grid, the four-fold table's second layout, the
// hidden report view and a group's submenu of "统计".
const char* const kBuiltLater[] = {"dlybtjyToolButton", "SGrid3", "fssgsEdit1", "jg1p", "kfjyMenu"};

QWidget* nextTabStop(QWidget* widget) {
    do widget = widget->nextInFocusChain();
    while (!(widget->focusPolicy() & Qt::TabFocus));
    return widget;
}

QMenu* menuTitled(MainWindow& window, const QString& title) {
    for (QAction* menu : window.menuBar()->actions())
        if (menu->text() == title) return menu->menu();
    return nullptr;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void reopens_data() {
        QTest::addColumn<QStringList>("ini");
        QTest::addColumn<int>("groupNumber");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<int>("mainPage");
        QTest::addColumn<QString>("caption");  // of the raw-data page's calculate button

        QTest::newRow("fresh start") << QStringList{} << 2 << "sgb" << 1 << "";
        QTest::newRow("save_fun off") << QStringList{"save_fun=0", "fun_num=3", "menu_pos=3"} << 2
                                      << "sgb" << 1 << "";
        QTest::newRow("paired raw t test")
            << QStringList{"save_fun=1", "fun_num=3", "menu_pos=3"} << 3 << "pdybtjy" << 0
            << "计算配对样本t检验";
        QTest::newRow("menu_pos off opens the first")
            << QStringList{"save_fun=1", "fun_num=3", "menu_pos=0"} << 3 << "dlybtjy" << 1 << "";
        QTest::newRow("agreement, Kendall")
            << QStringList{"save_fun=1", "FUN_NUM=8", "Menu_Pos=2"} << 8 << "kendalljy" << 0
            << "计算Kendall协调系数";
        QTest::newRow("remembered sub names nothing")
            << QStringList{"save_fun=1", "fun_num=15", "menu_pos=9"} << 15 << "yyxxhg" << 0
            << "计算一元线性回归";
        QTest::newRow("Cochran Q always first")
            << QStringList{"save_fun=1", "fun_num=6", "menu_pos=3"} << 6 << "eflkklqjy" << 0 << "";
        QTest::newRow("no such group") << QStringList{"save_fun=1", "fun_num=10"} << 2 << "sgb" << 1 << "";
    }
    void reopens() {
        QFETCH(QStringList, ini);
        QFETCH(int, groupNumber);
        QFETCH(QString, checked);
        QFETCH(int, mainPage);
        QFETCH(QString, caption);
        QTemporaryDir dir;
        test::writeIni(dir, ini);
        test::Messages messages;
        auto window = test::openWindow(dir);

        QCOMPARE(window->groupNumber(), groupNumber);
        QVERIFY(child<QAction>(window.get(), checked.toUtf8().constData())->isChecked());
        QCOMPARE(child<QStackedWidget>(window.get(), "mainNotebook1")->currentIndex(), mainPage);
        if (!caption.isEmpty()) {
            QStringList captions;
            for (auto* button : window->currentPage()->findChildren<QAbstractButton*>())
                if (button->property("velmoraAction").isValid()) captions << button->text();
            QVERIFY2(captions.contains(caption), qPrintable(captions.join(",")));
        }
        QVERIFY(messages.texts.isEmpty());
    }

    // Without kf.ini the start says so once, runs on the defaults and makes
    // the file, so that the next start is silent.
    void freshStartMakesSettingsFile() {
        QTemporaryDir dir;
        test::Messages messages;
        auto window = std::make_unique<MainWindow>(dir.path());
        window->show();
        QVERIFY(QTest::qWaitFor([&] { return window->isComplete(); }));
        QCOMPARE(messages.texts, QStringList{"配置文件不存在"});
        QCOMPARE(window->settings().dec.p_dec, 4);
        QVERIFY(QFile::exists(dir.filePath("kf.ini")));
        QVERIFY(test::readIni(dir).contains("p_dec=4"));
        MainWindow again(dir.path());
        again.show();
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(child<QLabel>(window.get(), "StatusBar1Panel0")->text(), QString("四格表法"));
        QCOMPARE(child<QStackedWidget>(window.get(), "jsNotebook1")->currentIndex(), 0);
        QCOMPARE(child<QStackedWidget>(window.get(), "kfNotebook1")->currentIndex(), 0);
        auto* tabs = window->findChild<QTabWidget*>("kfPageControl1");
        QVERIFY(tabs);
        QCOMPARE(tabs->currentIndex(), 0);
    }

    // Leaving in a group with save_fun and menu_pos on stores both, and the
    // next start reopens exactly there.
    void exitSavesAndReopens_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("groupNumber");
        QTest::addColumn<int>("menuPos");
        QTest::newRow("paired raw t test") << "pdybtjy" << 3 << 3;
        QTest::newRow("ICC") << "iccxsjy" << 8 << 3;
        QTest::newRow("repeated measures") << "cfcl" << 14 << 3;
        QTest::newRow("F distribution") << "ffbsjs" << 33 << 5;
    }
    void exitSavesAndReopens() {
        QFETCH(QString, action);
        QFETCH(int, groupNumber);
        QFETCH(int, menuPos);
        QTemporaryDir dir;
        test::writeIni(dir, {"save_fun=1", "fun_num=2", "menu_pos=1", "keep_me=yes"});
        {
            auto window = test::openWindow(dir);
            child<QAction>(window.get(), action.toUtf8().constData())->trigger();
            window->close();
        }
        const QString ini = test::readIni(dir);
        QVERIFY2(ini.contains(QString("fun_num=%1").arg(groupNumber)), qPrintable(ini));
        QVERIFY2(ini.contains(QString("menu_pos=%1").arg(menuPos)), qPrintable(ini));
        QVERIFY(ini.contains("win_max=0"));
        QVERIFY(ini.contains("keep_me=yes"));

        auto reopened = test::openWindow(dir);
        QCOMPARE(reopened->groupNumber(), groupNumber);
        QVERIFY(child<QAction>(reopened.get(), action.toUtf8().constData())->isChecked());
    }

    // "退出" saves as closing does.
    void quitSaves() {
        QTemporaryDir dir;
        test::writeIni(dir, {"save_fun=1", "fun_num=2", "menu_pos=1"});
        auto window = test::openWindow(dir);
        child<QAction>(window.get(), "xgfx")->trigger();
        child<QAction>(window.get(), "tch")->trigger();
        QVERIFY(test::readIni(dir).contains("fun_num=16"));
    }

    void placementKeptWhenAsked() {
        QTemporaryDir dir;
        test::writeIni(dir, {"pos=1", "pos_Top=40", "pos_Left=30", "pos_Width=1250", "pos_Height=700"});
        {
            auto window = test::openWindow(dir);
            QCOMPARE(window->geometry(), QRect(30, 40, 1250, 700));
            window->setGeometry(50, 60, 1300, 760);
            window->close();
        }
        const QString ini = test::readIni(dir);
        for (const char* key : {"pos_Top=60", "pos_Left=50", "pos_Width=1300", "pos_Height=760"})
            QVERIFY2(ini.contains(key), key);
    }

    // win_max opens maximised; leaving maximised writes it back, with the
    // placement the window returns to.
    void maximisedWindow() {
        QTemporaryDir dir;
        test::writeIni(dir, {"win_max=1", "pos=1", "pos_Top=40", "pos_Left=30", "pos_Width=1250",
                             "pos_Height=700"});
        {
            auto window = test::openWindow(dir);
            QVERIFY(window->isMaximized());
            window->close();
        }
        const QString ini = test::readIni(dir);
        QVERIFY(ini.contains("win_max=1"));
        QVERIFY2(ini.contains("pos_Width=1250"), qPrintable(ini));
        test::writeIni(dir, {"win_max=0"});
        auto window = test::openWindow(dir);
        QVERIFY(!window->isMaximized());
    }

    void rowNumSizesTheGrid() {
        QTemporaryDir dir;
        test::writeIni(dir, {"row_num=20"});
        auto window = test::openWindow(dir);
        QCOMPARE(child<GridView>(window.get(), "SGrid3")->gridModel().rowCount(), 22);
    }

    // The saved interface font reaches the widgets, not only the window.
    void savedFontReachesTheWidgets() {
        QTemporaryDir dir;
        test::writeIni(dir, {"font_size=12", "font_style=fsBold,"});
        auto window = test::openWindow(dir);
        for (const char* name : {"kfjyButton1", "StatusBar1Panel0", "jg1"}) {
            const QFont font = child<QWidget>(window.get(), name)->font();
            QVERIFY2(font.pointSize() == 12 && font.bold(), name);
        }
    }

    void toolbarHidden() {
        QTemporaryDir dir;
        test::writeIni(dir, {"toolbar=0"});
        auto window = test::openWindow(dir);
        QVERIFY(!child<QWidget>(window.get(), "topPanel1")->isVisible());
    }

    // Start-up does not grow with the analyses: the first frame is built of
    // what it shows, and the rest comes once it is up.
    void firstFrameBuildsOnlyWhatItShows() {
        QTemporaryDir dir;
        test::writeDefaultIni(dir);
        MainWindow window(dir.path());
        window.show();
        QVERIFY(window.findChild<QToolButton*>("sgbToolButton"));
        QVERIFY(window.findChild<QLineEdit*>("sgbgsEdit1"));
        for (const char* name : kBuiltLater) QVERIFY2(!window.findChild<QWidget*>(name), name);
        QVERIFY(!window.isComplete());

        QVERIFY(QTest::qWaitFor([&] { return window.isComplete(); }));
        for (const char* name : kBuiltLater) QVERIFY2(window.findChild<QWidget*>(name), name);
        QCOMPARE(child<QStackedWidget>(&window, "toolbarNotebook1")->count(), 34);
    }

    // What is asked for before then is built at once: a raw-data analysis
    // gets its grid, sized by row_num, a four-fold tab its layout, and the
    // "编辑" menu its commands.
    void partsComeWhenAskedForFirst() {
        QTemporaryDir dir;
        test::writeIni(dir, {"row_num=20"});
        MainWindow window(dir.path());
        window.show();
        QMenu* edit = menuTitled(window, "编辑");
        QVERIFY(edit && edit->isEmpty());
        edit->popup({});
        QVERIFY(edit->actions().contains(child<QAction>(&window, "aopen_grid3")));
        edit->hide();

        child<QAction>(&window, "pdybtjy")->trigger();
        QCOMPARE(child<QStackedWidget>(&window, "mainNotebook1")->currentIndex(), 0);
        QCOMPARE(child<GridView>(&window, "SGrid3")->gridModel().rowCount(), 22);
        QVERIFY(window.currentPage()->isVisibleTo(&window));

        child<QAction>(&window, "sgb")->trigger();
        child<QTabWidget>(&window, "kfPageControl1")->setCurrentIndex(1);
        QCOMPARE(window.sub("kf"), 2);
        QVERIFY(child<QLineEdit>(&window, "fssgsEdit1")->isVisibleTo(&window));
        QVERIFY(!window.isComplete());
    }

    // Tab goes through the window in the order its parts stand, however late
    // each was built, and whichever group opened first.
    void tabKeepsTheWindowsOrder_data() {
        QTest::addColumn<QStringList>("ini");
        QTest::newRow("four-fold table first") << QStringList{};
        QTest::newRow("raw-data page first") << QStringList{"save_fun=1", "fun_num=3", "menu_pos=3"};
    }
    void tabKeepsTheWindowsOrder() {
        QFETCH(QStringList, ini);
        QTemporaryDir dir;
        test::writeIni(dir, ini);
        auto window = test::openWindow(dir);
        child<QAction>(window.get(), "sgb")->trigger();
        const std::pair<const char*, const char*> follows[] = {
            {"zjyButton1", "ybgsButton1"},        // the group buttons,
            {"ybgsButton1", "tjljbtjToolButton"}, // then the first tool page
            {"sjssltoolbarButton1", "SGrid3"},     // the last tool page, then the grid
            {"SGrid3", "axzjslButton1"},           // and its chooser
            {"jg1", "jg1p"},
            {"qcsgbgsbutton1", "fssgsEdit1"},      // the four-fold layouts in turn
            {"qcfssgsbutton1", "fslgsEdit1"},
        };
        for (const auto& [from, to] : follows)
            QCOMPARE(nextTabStop(child<QWidget>(window.get(), from))->objectName(), QString(to));
    }

    // A folder where kf.ini can be neither read nor made: one message, the
    // defaults, and the window still opens.
    void missingSettingsFile() {
        QTemporaryDir dir;
        // A folder inside a file: nothing can be made there, not even by root.
        QFile plain(dir.filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString blocked = dir.filePath("plain/folder");
        test::Messages messages;
        auto window = std::make_unique<MainWindow>(blocked);
        window->show();
        QCOMPARE(messages.texts, QStringList{"配置文件不存在"});
        QCOMPARE(window->groupNumber(), 2);
        QCOMPARE(window->settings().dec.p_dec, 4);
        window->close();
        QCOMPARE(messages.texts.size(), 1);
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
