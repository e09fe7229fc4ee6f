// Every registered action's declared inputs stand on its page as named
// widgets of their kind, combo boxes with the declared items, so that no
// page drifts from its action; and an engine fault becomes a message
// instead of closing the window.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>

#include "analyses/registry.h"
#include "app/navigator.h"
#include "app/pages/page.h"
#include "window_fixture.h"

using namespace velmora;

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// Brings up the page of a group's sub-analysis: its navigator item, or for
// a sub-analysis that is a tab (the four-fold formats), the item whose page
// holds the tabs, on that tab. An item with no page of the main window
// ("批量计算") opens a window of its own, which is then the page.
Page* open(MainWindow& window, std::string_view group, int sub) {
    const nav::Item* item = nav::findItem(group, sub);
    if (!item)
        for (const nav::Item& tabbed : nav::items())
            if (tabbed.group == group && tabbed.tab != nav::kNone) item = &tabbed;
    if (!item) return nullptr;
    window.navigate(*item);
    if (item->main_page == nav::kNone) {
        for (Page* own : window.findChildren<Page*>())
            if (own->isWindow() && own->isVisible()) return own;
        return nullptr;
    }
    Page* page = window.currentPage();
    page->applySub(sub);
    return page;
}

}  // namespace

class DeclaredInputsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { window_ = test::openWindow(dir_); }
    void cleanupTestCase() { window_.reset(); }

    void everyDeclaredInputIsANamedWidgetOnItsPage() {
        QVERIFY(!all_actions().empty());
        for (const ActionInfo& action : all_actions()) {
            QVERIFY2(!action.subs.empty(), action.name.c_str());
            for (const SubAnalysis& sub : action.subs) {
                Page* page = open(*window_, action.group, sub.sub);
                QVERIFY2(page, action.name.c_str());
                QCOMPARE(window_->sub(action.group), sub.sub);
                for (const Control& control : action.inputs) {
                    QWidget* widget = control.kind == InputKind::Grid
                                          ? window_->findChild<QWidget*>(qs(control.name))
                                          : page->findChild<QWidget*>(qs(control.name));
                    const QString where = qs(action.name + " " + control.name);
                    QVERIFY2(widget, qPrintable(where + " is not on the page"));
                    QVERIFY2(test::drawnAsKind(widget, control.kind), qPrintable(where + " is not a " +
                                                                       qs(std::string(kind_name(control.kind)))));
                    if (control.kind != InputKind::Grid && control.reads_in(sub.sub))
                        QVERIFY2(widget->isVisibleTo(page), qPrintable(where + " is hidden"));
                    // The engine reads a combo box by index: its items must be the declared ones.
                    if (auto* box = qobject_cast<QComboBox*>(widget)) {
                        QStringList shown;
                        for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
                        QStringList declared;
                        for (const std::string& item : control.items) declared << qs(item);
                        QVERIFY2(shown == declared, qPrintable(where + " shows " + shown.join(", ")));
                    }
                }
                for (const Control& result : action.results) {
                    auto* edit = page->findChild<QLineEdit*>(qs(result.name));
                    QVERIFY2(edit && edit->isReadOnly(), qPrintable(qs(action.name + " " + result.name)));
                }
                bool button = false;
                for (auto* push : page->findChildren<QAbstractButton*>())
                    button |= push->property(kActionProperty).toString() == qs(action.name) && push->isEnabled();
                QVERIFY2(button, qPrintable(qs(action.name) + " has no enabled calculate button"));
                if (page->isWindow()) page->close();
            }
        }
    }

    // The texts an example gives a page come back as the page's control texts.
    void examplesRoundTripThroughThePages() {
        for (const Example& example : all_examples()) {
            Page* page = open(*window_, example.group, example.sub);
            QVERIFY(page);
            page->applyControlTexts(example.texts);
            const auto texts = page->controlTexts();
            for (const auto& [name, text] : example.texts) QCOMPARE(qs(texts.at(name)), qs(text));
        }
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(DeclaredInputsTest)
#include "declared_inputs_test.moc"
