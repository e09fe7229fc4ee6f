// The help inside the program: every registered analysis has its page with
// the four sections, and F1 or "使用帮助" shows the page of the analysis the
// window shows.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <functional>

#include "analyses/registry.h"
#include "app/help_dialog.h"
#include "window_fixture.h"

using namespace velmora;
using velmora::test::child;

namespace {

const char* const kSections[] = {"<h2>何时使用</h2>", "<h2>前提条件</h2>", "<h2>如何阅读结果</h2>", "<h2>示例</h2>"};

// The sub values an action has pages for: each sub-analysis it serves, or 0.
std::vector<int> pageSubs(const ActionInfo& action) {
    std::vector<int> subs;
    for (const SubAnalysis& sub : action.subs) subs.push_back(sub.sub);
    if (subs.empty()) subs.push_back(0);
    return subs;
}

QString pageText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The plain text of the help dialog that `show` opens; the dialog is then
// closed. Empty when none opened.
QString helpShownBy(const std::function<void()>& show) {
    QString seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* help = qobject_cast<HelpDialog*>(QApplication::activeModalWidget());
        if (!help) return;
        seen = help->browser()->toPlainText();
        help->done(0);
    });
    poll.start(20);
    show();
    return seen;
}

QString plainTextOf(const QString& path) {
    QTextDocument document;
    document.setHtml(pageText(path));
    return document.toPlainText();
}

}  // namespace

class HelpPagesTest : public QObject {
    Q_OBJECT

private slots:
    // Lists every page that is missing or lacks a section, so that one run
    // names all that is left to write.
    void everyAnalysisHasItsPage() {
        QStringList problems;
        for (const ActionInfo& action : all_actions())
            for (int sub : pageSubs(action)) {
                const QString path = helpPagePath(action.name, sub);
                const QString text = pageText(path);
                if (text.isEmpty()) {
                    problems << "missing " + path;
                    continue;
                }
                for (const char* section : kSections)
                    if (!text.contains(QString::fromUtf8(section)))
                        problems << path + " lacks " + QString::fromUtf8(section);
            }
        QVERIFY2(problems.isEmpty(), qPrintable("\n" + problems.join("\n")));
    }

    // A navigator row, and a tab of a page that serves several
    // sub-analyses, each bring up their own page.
    void helpShowsTheCurrentAnalysis_data() {
        QTest::addColumn<QString>("navigation");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("page");
        QTest::newRow("R×C") << "hcl" << -1 << ":/help/jshcl-4.html";
        QTest::newRow("发生数格式 tab") << "sgb" << 1 << ":/help/jsfssgs-2.html";
        QTest::newRow("单样本t原始资料") << "dybtjyyszl" << -1 << ":/help/jstjy-5.html";
        QTest::newRow("配对t") << "pdybtjy" << -1 << ":/help/jstjy-3.html";
        QTest::newRow("重复测量") << "cfcl" << -1 << ":/help/jsfcfx-3.html";
        QTest::newRow("Cochran Q") << "eflkklqjy" << -1 << ":/help/jskklqjy-1.html";
    }
    void helpShowsTheCurrentAnalysis() {
        QFETCH(QString, navigation);
        QFETCH(int, tab);
        QFETCH(QString, page);
        QTemporaryDir dir;
        auto window = test::openWindow(dir);
        child<QAction>(window.get(), qPrintable(navigation))->trigger();
        if (tab >= 0) child<QTabWidget>(window.get(), "kfPageControl1")->setCurrentIndex(tab);
        const QString expected = plainTextOf(page);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(helpShownBy([&] { child<QAction>(window.get(), "sybz")->trigger(); }), expected);
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) QSKIP("no active window offscreen");
        QCOMPARE(helpShownBy([&] { QTest::keyClick(window.get(), Qt::Key_F1); }), expected);
    }

    // The new entry stands first in "帮助"; the online help stays beside it.
    void helpMenuHoldsBothHelps() {
        QTemporaryDir dir;
        auto window = test::openWindow(dir);
        QStringList names;
        for (QAction* action : window->menuBar()->actions())
            if (action->text() == "帮助")
                for (QAction* item : action->menu()->actions()) names << item->objectName();
        QCOMPARE(names, (QStringList{"sybz", "bzh", "gy"}));
        QCOMPARE(child<QAction>(window.get(), "sybz")->shortcut(), QKeySequence(Qt::Key_F1));
    }
};

QTEST_MAIN(HelpPagesTest)
#include "help_pages_test.moc"
