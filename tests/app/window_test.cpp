// The window frame: left panel width, collapse, a narrow window, Tab and
// menu keys, grid commands by page, window-level keys and the commands that
// end in a message.
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <utility>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTextBlock>
#include <QToolButton>

#include "analyses/registry.h"
#include "app/about_dialog.h"
#include "app/chart_view.h"
#include "app/navigator.h"
#include "app/pages/page.h"
#include "app/report_file_commands.h"
#include "app/result_view.h"
#include "report/html.h"
#include "window_fixture.h"

namespace {

// The icon and text of the box `show` opens; the box is then closed.
std::pair<QMessageBox::Icon, QString> boxOf(const std::function<void()>& show) {
    std::pair<QMessageBox::Icon, QString> seen{QMessageBox::NoIcon, QString()};
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen = {box->icon(), box->text()};
        box->done(0);
    });
    poll.start(20);
    show();
    return seen;
}

}  // namespace

using namespace velmora;
using velmora::test::child;

namespace {

const char* const kGridActions[] = {"afont_grid3",  "aincfont_grid3", "adecfont_grid3",
                                    "aselall_grid3", "acut_grid3",     "acopy_grid3",
                                    "apaste_grid3", "aclean_grid3",   "aclear_grid3"};

int leftWidth(MainWindow& window) { return child<QWidget>(&window, "leftPanel1")->width(); }

// No ancestor up to `window` clips the widget.
bool shownWhole(const QWidget* widget, const QWidget* window) {
    if (!widget || !widget->isVisible()) return false;
    QRect rect = widget->rect();
    for (const QWidget* w = widget; w != window; w = w->parentWidget()) {
        rect.translate(w->pos());
        if (!w->parentWidget()->rect().contains(rect)) return false;
    }
    return true;
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { window_ = test::openWindow(dir_); }
    void cleanup() { window_.reset(); }

    void layoutNames() {
        for (const char* name :
             {"topPanel1", "tcToolBar1", "toptoolbarPanel1", "leftPanel1", "mainSplitter1", "rightPanel1",
              "leftNotebook1", "leftPage0", "toolbarNotebook1", "mainNotebook1", "grid3Page0",
              "gridtitleNotebook1", "xzjslCheck1", "SGrid3", "jsPage1", "jsNotebook1", "kfPage0",
              "kfNotebook1", "tjyPage2", "tjyNotebook1", "jgPageControl1", "jgTabSheet1", "jg1", "jg1p",
              "tjtTabSheet1", "rightToolBar1", "qhToolButton1", "StatusBar1"})
            QVERIFY2(window_->findChild<QWidget*>(name), name);
        QCOMPARE(child<QStackedWidget>(window_.get(), "toolbarNotebook1")->count(), 34);
        QCOMPARE(child<QStackedWidget>(window_.get(), "gridtitleNotebook1")->count(), 34);
        // The five form pages of the textbook groups, then the sample-size forms.
        QCOMPARE(child<QStackedWidget>(window_.get(), "jsNotebook1")->count(), 6);
        QCOMPARE(child<QStackedWidget>(window_.get(), "kfNotebook1")->count(), 6);
        QCOMPARE(child<QStackedWidget>(window_.get(), "tjyNotebook1")->count(), 3);
        QVERIFY(!child<QWidget>(window_.get(), "jg1p")->isVisible());
        QCOMPARE(window_->windowTitle(), QString("VelmoraV5.1"));
    }

    // Every label needs a family that has the Chinese glyphs; the window's
    // font is the one its labels, buttons and edits are drawn in.
    void interfaceFontShowsChinese() {
        const QFont font = window_->font();
        QCOMPARE(font.pixelSize(), 13);
        QVERIFY2(QFontDatabase::families().contains(font.family()), qPrintable(font.family()));
        QVERIFY(QFontDatabase::writingSystems(font.family()).contains(QFontDatabase::SimplifiedChinese));
        for (const char* name : {"kfjyButton1", "StatusBar1Panel1", "jg1", "SGrid3", "jssgbgsbutton1"}) {
            const QFont shown = child<QWidget>(window_.get(), name)->font();
            QVERIFY2(shown.family() == font.family() && shown.pixelSize() == 13, name);
        }
    }

    // No widget and no report asks Qt for a family that is not installed,
    // or for one without the Chinese glyphs: the replacement Qt would look
    // for walks every installed font.
    void everyTextIsSetInAnInstalledChineseFamily() {
        const QStringList installed = QFontDatabase::families();
        const auto chinese = [&installed](const QString& family) {
            return installed.contains(family) &&
                   QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese);
        };
        for (auto* widget : window_->findChildren<QWidget*>())
            QVERIFY2(chinese(widget->font().family()),
                     qPrintable(widget->objectName() + ": " + widget->font().family()));
        QVERIFY(chinese(QApplication::font().family()));

        auto* report = child<ResultView>(window_.get(), "jg1");
        report->showReport(QString::fromStdString(report::htmlhead(report::Style{"微软雅黑", "85"})) +
                           "<p>卡方检验</p></body></html>");
        for (QTextBlock block = report->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QString family = it.fragment().charFormat().font().family();
                QVERIFY2(chinese(family), qPrintable(family));
            }
        QVERIFY(report->report().contains("微软雅黑"));

        // The chart of a calculation, in the report's family or its stand-in.
        child<QAction>(window_.get(), "sgb")->trigger();
        window_->runExample();
        window_->runAction(window_->currentPage(), "jssgbgs");
        QVERIFY(!chartViewOf(window_.get())->figure().empty());
        QVERIFY2(chinese(chartViewOf(window_.get())->fontFamily()), qPrintable(chartViewOf(window_.get())->fontFamily()));
    }

    void resizeGivesLeftThreeFifths_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("1200") << 1200;
        QTest::newRow("1601") << 1601;
        QTest::newRow("1333") << 1333;
    }
    void resizeGivesLeftThreeFifths() {
        QFETCH(int, width);
        window_->resize(width, 720);
        QCOMPARE(leftWidth(*window_), 3 * width / 5);
    }

    void collapseAndRestore() {
        MainWindow& w = *window_;
        w.resize(1200, 720);
        auto* collapse = child<QToolButton>(&w, "qhToolButton1");
        QCOMPARE(collapse->arrowType(), Qt::LeftArrow);
        collapse->click();
        QCOMPARE(leftWidth(w), 0);
        QVERIFY(child<QWidget>(&w, "rightPanel1")->width() > 1100);
        QCOMPARE(collapse->arrowType(), Qt::RightArrow);
        collapse->click();
        QCOMPARE(leftWidth(w), 720);
        QCOMPARE(collapse->arrowType(), Qt::LeftArrow);

        // Collapsed, then resized: the resize brings three fifths back.
        collapse->click();
        QCOMPARE(leftWidth(w), 0);
        w.resize(1400, 720);
        QCOMPARE(leftWidth(w), 840);
        QCOMPARE(collapse->arrowType(), Qt::LeftArrow);
    }

    // At 800 pixels every group button, 退出, every analysis and example
    // button of the group and both result tabs show whole, and the group's
    // strip leaves no gap where another group's needed a second row.
    void narrowWindowShowsEveryCommand() {
        MainWindow& w = *window_;
        w.resize(800, 600);
        auto* toolPages = child<QStackedWidget>(&w, "toolbarNotebook1");
        auto* tools = child<QToolBar>(&w, "tcToolBar1");
        auto* tabs = child<QTabWidget>(&w, "jgPageControl1")->tabBar();
        for (const nav::Group& group : nav::groups()) {
            w.runGroup(group);
            w.layout()->activate();
            QCoreApplication::processEvents();
            QCOMPARE(w.width(), 800);
            // As high as the group's own buttons need, no higher.
            QCOMPARE(toolPages->height(), toolPages->currentWidget()->heightForWidth(toolPages->width()));
            for (QWidget* strip : {child<QWidget>(&w, "toptoolbarPanel1"), toolPages->currentWidget()})
                for (auto* button : strip->findChildren<QToolButton*>())
                    if (button->isVisibleTo(&w))
                        QVERIFY2(shownWhole(button, &w), qPrintable(button->text()));
            for (QAction* action : tools->actions())
                QVERIFY2(shownWhole(tools->widgetForAction(action), &w), qPrintable(action->text()));
            for (int i = 0; i < tabs->count(); ++i)
                QVERIFY2(tabs->rect().contains(tabs->tabRect(i)), qPrintable(tabs->tabText(i)));
        }
    }

    // Read-only totals are for reading: Tab passes them by, on every page.
    void tabPassesTheTotalsBy() {
        MainWindow& w = *window_;
        for (const nav::Item& item : nav::items())
            if (item.main_page != nav::kNone) w.navigate(item);
        int totals = 0;
        for (auto* edit : child<QWidget>(&w, "mainNotebook1")->findChildren<QLineEdit*>()) {
            // A spinner's own edit is read-only, yet the spinner takes Tab.
            if (!edit->isReadOnly() || qobject_cast<QAbstractSpinBox*>(edit->parentWidget())) continue;
            ++totals;
            QVERIFY2(!(edit->focusPolicy() & Qt::TabFocus), qPrintable(edit->objectName()));
        }
        QVERIFY(totals > 0);
        child<QAction>(&w, "sgb")->trigger();
        QApplication::setActiveWindow(&w);
        if (!QTest::qWaitForWindowActive(&w)) QSKIP("no active window offscreen");
        child<QLineEdit>(&w, "sgbgsEdit1")->setFocus();
        QStringList reached;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(reached.mid(0, 3), (QStringList{"sgbgsEdit2", "sgbgsEdit4", "sgbgsEdit5"}));
    }

    // The keys the window answers stand beside their menu items.
    void menusShowTheirKeys() {
        MainWindow& w = *window_;
        const std::pair<const char*, QKeySequence> shown[] = {
            {"aopen_grid3", QKeySequence::Open},      {"asave_grid3", QKeySequence::Save},
            {"aundo_grid3", QKeySequence::Undo},      {"aredo_grid3", QKeySequence(Qt::CTRL | Qt::Key_Y)},
            {"aselall_grid3", QKeySequence::SelectAll}, {"acut_grid3", QKeySequence::Cut},
            {"acopy_grid3", QKeySequence::Copy},      {"apaste_grid3", QKeySequence::Paste},
            {"aclean_grid3", QKeySequence(Qt::Key_Delete)}, {"jg1_selectall", QKeySequence::SelectAll},
            {"jg1_copy", QKeySequence::Copy},
        };
        for (const auto& [name, keys] : shown) {
            auto* action = child<QAction>(&w, name);
            QCOMPARE(action->shortcut(), QKeySequence(keys));
            QVERIFY2(!action->associatedObjects().isEmpty(), name);
        }
    }

    // The "编辑" and "格式" commands act on SGrid3 and only while it shows.
    void gridCommandsFollowThePage_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("four-fold") << "sgb" << false;
        QTest::newRow("R×C") << "hcl" << false;
        QTest::newRow("t from summaries") << "dlybtjy" << false;
        QTest::newRow("z to P") << "zjypz" << false;
        QTest::newRow("raw t test") << "dlybtjyyszl" << true;
        QTest::newRow("descriptive") << "tjljbtj" << true;
        QTest::newRow("Kappa") << "kappajy" << true;
        QTest::newRow("random") << "ztfbsjs" << true;
    }
    void gridCommandsFollowThePage() {
        QFETCH(QString, action);
        QFETCH(bool, enabled);
        child<QAction>(window_.get(), enabled ? "hcl" : "tjljbtj")->trigger();
        child<QAction>(window_.get(), action.toUtf8().constData())->trigger();
        for (const char* name : kGridActions)
            QVERIFY2(child<QAction>(window_.get(), name)->isEnabled() == enabled, name);
    }

    // enableGridCommands: the focus entering the notebook decides, whatever
    // changed its page.
    void gridCommandsFollowTheFocus() {
        MainWindow& w = *window_;
        child<QAction>(&w, "tjljbtj")->trigger();
        QApplication::setActiveWindow(&w);
        if (!QTest::qWaitForWindowActive(&w)) QSKIP("no active window offscreen");
        child<QWidget>(&w, "jg1")->setFocus();
        child<QStackedWidget>(&w, "mainNotebook1")->setCurrentIndex(1);
        QVERIFY(child<QAction>(&w, "acopy_grid3")->isEnabled());
        child<QLineEdit>(&w, "sgbgsEdit1")->setFocus();
        QVERIFY(!child<QAction>(&w, "acopy_grid3")->isEnabled());
        child<QStackedWidget>(&w, "mainNotebook1")->setCurrentIndex(0);
        child<QWidget>(&w, "SGrid3")->setFocus();
        QVERIFY(child<QAction>(&w, "acopy_grid3")->isEnabled());
    }

    // Every calculate button, the batch window's included, names an action
    // the engine has and is enabled: a misspelt action leaves a dead button.
    void everyCalculateButtonReachesTheEngine() {
        // Pages are built when first shown: show every one.
        for (const nav::Item& item : nav::items())
            if (item.main_page != nav::kNone) window_->navigate(item);
        child<QAction>(window_.get(), "pljs")->trigger();
        QVERIFY(window_->findChild<QWidget*>("TForm6"));
        int buttons = 0;
        for (auto* button : window_->findChildren<QAbstractButton*>()) {
            const QVariant action = button->property(kActionProperty);
            if (!action.isValid()) continue;
            ++buttons;
            QVERIFY2(find_action(action.toString().toStdString()), qPrintable(action.toString()));
            QVERIFY2(button->isEnabled(), qPrintable(action.toString()));
        }
        QVERIFY(buttons >= 9);
    }

    // No page shows a grid's internal name ("SGrid1", "SGrid2") to the user.
    void noInternalNamesShow() {
        for (const nav::Item& item : nav::items())
            if (item.main_page != nav::kNone) window_->navigate(item);
        for (auto* label : window_->findChildren<QLabel*>())
            QVERIFY2(!label->text().contains("SGrid"), qPrintable(label->objectName()));
    }

    // A calculate button whose action the engine lacks is disabled by the
    // window, and its caption is drawn in silver (0xC0C0C0).
    void disabledCalculateButtonIsSilver() {
        QPushButton* silver = nullptr;
        for (auto* button : window_->findChildren<QPushButton*>())
            if (button->property(kActionProperty).isValid()) silver = button;
        QVERIFY(silver);
        silver->setEnabled(false);
        silver->setText("计算计算计算");
        silver->resize(160, 32);
        const QImage image = silver->grab().toImage();
        int darkest = 255;
        int inked = 0;
        for (int y = 8; y < image.height() - 8; ++y)
            for (int x = 12; x < image.width() - 12; ++x) {
                const int gray = qGray(image.pixel(x, y));
                darkest = std::min(darkest, gray);
                inked += gray < 0xF0 ? 1 : 0;
            }
        QVERIFY2(inked > 20, "the caption is drawn");
        // Pixels the strokes cover whole carry the pen's own colour; the
        // style's usual disabled grey is close to silver but not it.
        QCOMPARE(darkest, 0xC0);
    }

    void everyWindowIsBuilt() {
        for (const char* name : {"kfzb", "tzb", "fzb", "zhzb", "shz", "pljs"})
            QVERIFY2(child<QAction>(window_.get(), name)->isEnabled(), name);
    }

    void letterInAnEditField() {
        test::Messages messages;
        auto* edit = new QLineEdit("12", window_.get());
        edit->show();
        edit->setFocus();
        QApplication::setActiveWindow(window_.get());
        if (QApplication::focusWidget() != edit) QSKIP("no focus offscreen");
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, "k");
        QApplication::sendEvent(window_.get(), &letter);
        QCOMPARE(messages.texts, QStringList{"请输入数字。"});
        QVERIFY(edit->text().isEmpty());
        QKeyEvent digit(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
        edit->setText("3");
        QApplication::sendEvent(window_.get(), &digit);
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(edit->text(), QString("3"));
    }

    void serviceCommandsCannotConnect_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::newRow("检查更新") << "jcgx" << "不能连接服务器8";
        QTest::newRow("在线帮助") << "bzh" << "不能连接服务器6";
    }
    void serviceCommandsCannotConnect() {
        QFETCH(QString, action);
        QFETCH(QString, message);
        test::Messages messages;
        child<QAction>(window_.get(), action.toUtf8().constData())->trigger();
        QCOMPARE(messages.texts, QStringList{message});
    }

    void aboutBox() {
        test::Messages messages;
        AboutDialog about;
        QCOMPARE(about.windowTitle(), QString("关于..."));
        QVERIFY(about.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(child<QLabel>(&about, "gyPanel1")->text(), QString("VelmoraV5.1.2"));
        child<QPushButton>(&about, "gyButton1")->click();
        QCOMPARE(QApplication::clipboard()->text(), child<QLineEdit>(&about, "gyEdit1")->text());
        QCOMPARE(messages.texts, QStringList{"复制成功"});
        auto* site = child<QLabel>(&about, "gwLabel1");
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(site, &enter);
        QCOMPARE(site->font().pointSize(), 12);
        QCOMPARE(site->cursor().shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(site, &leave);
        QCOMPARE(site->font().pointSize(), 11);
        child<QPushButton>(&about, "Button1")->click();
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }

    // A box's icon tells what it says: a fault in the input warns, a file
    // that cannot be written is an error, news is information.
    void messageBoxesShowTheirKind() {
        child<QAction>(window_.get(), "sgb")->trigger();
        const auto [inputIcon, inputText] =
            boxOf([&] { child<QPushButton>(window_.get(), "jssgbgsbutton1")->click(); });
        QCOMPARE(inputText, QString("请输入有效数值"));
        QCOMPARE(inputIcon, QMessageBox::Warning);

        window_->showResult("<html><body>结果</body></html>");
        auto* files = window_->findChild<ReportFileCommands*>();
        const auto [fileIcon, fileText] = boxOf([&] { files->saveFile(dir_.filePath("none/结果.html")); });
        QCOMPARE(fileText, QString("无法写入文件“结果.html”（文件夹不存在），文件没有保存。"));
        QCOMPARE(fileIcon, QMessageBox::Critical);

        AboutDialog about;
        const auto [newsIcon, newsText] = boxOf([&] { child<QPushButton>(&about, "gyButton1")->click(); });
        QCOMPARE(newsText, QString("复制成功"));
        QCOMPARE(newsIcon, QMessageBox::Information);
    }

    // A click on the web site hands the address to the desktop's opener;
    // when no browser takes it (the opener fails, or there is none) an
    // error box says so instead of nothing happening.
    void siteLinkSaysWhenItCannotOpen_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("fails");
        QTest::newRow("a browser takes it") << "#!/bin/sh\nexit 0\n" << false;
        QTest::newRow("no browser") << "#!/bin/sh\nexit 3\n" << true;
        QTest::newRow("no opener") << "" << true;
    }
    void siteLinkSaysWhenItCannotOpen() {
        QFETCH(QString, opener);
        QFETCH(bool, fails);
        QTemporaryDir bin;
        if (!opener.isEmpty()) {
            QFile script(bin.filePath("xdg-open"));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(opener.toUtf8());
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toLocal8Bit());
        test::Messages messages;
        {
            AboutDialog about;
            auto* site = child<QLabel>(&about, "gwLabel1");
            QMouseEvent click(QEvent::MouseButtonRelease, QPointF(2, 2), site->mapToGlobal(QPointF(2, 2)),
                              Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(site, &click);
        }
        qputenv("PATH", path);
        if (fails)
            QTRY_COMPARE(messages.texts, QStringList{"无法打开网址：" + QString(AboutDialog::kSite)});
        else
            QTest::qWait(300);
        if (!fails) QCOMPARE(messages.texts, QStringList());
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
