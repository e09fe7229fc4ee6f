// Letters typed as a user types them, into every grid and every edit of every
// page, with the real message boxes answered by Enter: the window's letter
// check must never reach a grid's cell editor, and no box may leave the
// window touching a widget its own dialog destroyed.
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "app/batch_grid.h"
#include "app/batch_window.h"
#include "app/grids/grid_view.h"
#include "app/navigator.h"
#include "app/pages/page.h"
#include "form_pages_fixture.h"

using namespace velmora;
using velmora::test::child;

namespace {

// Answers every message box that opens with Enter, as the user did, and
// counts them. Polls, because a box opens inside the key press being sent.
class BoxAnswerer : public QObject {
public:
    BoxAnswerer() {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        timer_.start();
    }
    QStringList texts;

private:
    QTimer timer_;
};

// The editable edits the current page shows.
QList<QLineEdit*> shownEdits(QWidget* page) {
    QList<QLineEdit*> edits;
    for (auto* edit : page->findChildren<QLineEdit*>())
        if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly() &&
            !qobject_cast<QAbstractItemView*>(edit->parentWidget()->parentWidget()))
            edits << edit;
    return edits;
}

}  // namespace

class TypingTest : public QObject, public test::FormPagesFixture {
    Q_OBJECT

private slots:
    void init() {
        setMessageSink({});
        openActiveWindow();
    }
    void cleanup() { window_.reset(); }

private:
    // A closed box leaves no window active offscreen.
    void reactivate() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

private slots:

    // Item: a Latin letter typed into a cell of the raw-data grid, its name
    // row or a data row, then Enter; the letters stay and the window lives.
    void lettersStayInTheRawGrid_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::newRow("name row") << "dlybtjyyszl" << 1 << "W";
        QTest::newRow("data cell") << "dlybtjyyszl" << 3 << "a";
        QTest::newRow("word") << "tjljbtj" << 1 << "Weight";
        QTest::newRow("marker") << "pdybtjy" << 2 << "*";
    }
    void lettersStayInTheRawGrid() {
        QFETCH(QString, item);
        QFETCH(int, row);
        QFETCH(QString, text);
        BoxAnswerer boxes;
        child<QAction>(window_.get(), item.toUtf8().constData())->trigger();
        auto* grid = child<GridView>(window_.get(), "SGrid3");
        grid->setFocus();
        grid->setCurrentCell(row, 2);
        QTest::keyClicks(grid, text.left(1));
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor != grid);
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(100);
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(QString::fromStdString(std::string(grid->gridModel().cell(row, 2))), text);
    }

    // Every navigation item, every edit and grid its page shows: a letter
    // and Enter. Whatever the page answers, the window survives it.
    void lettersEverywhere() {
        BoxAnswerer boxes;
        for (const nav::Item& item : nav::items()) {
            if (item.main_page == nav::kNone) continue;
            window_->navigate(item);
            Page* page = window_->currentPage();
            QVERIFY(page);
            for (QLineEdit* edit : shownEdits(page)) {
                reactivate();
                edit->setFocus();
                QTest::keyClick(edit, Qt::Key_A);
                QTest::keyClick(edit, Qt::Key_Return);
                QTest::qWait(30);
            }
            for (auto* grid : window_->findChildren<GridView*>()) {
                if (!grid->isVisible()) continue;
                reactivate();
                grid->setFocus();
                grid->setCurrentCell(2, 1);
                QTest::keyClick(grid, Qt::Key_Q);
                QWidget* editor = QApplication::focusWidget();
                QVERIFY2(editor && editor != grid, std::string(item.action).c_str());
                QTest::keyClick(editor, Qt::Key_Return);
                QTest::qWait(30);
                QCOMPARE(std::string(grid->gridModel().cell(2, 1)), std::string("q"));
            }
        }
    }

    // The batch window's input grid, opened by its menu item: a letter and
    // Enter in each typed column stay in the cell.
    void lettersStayInTheBatchGrid() {
        BoxAnswerer boxes;
        child<QAction>(window_.get(), "pljs")->trigger();
        auto* batch = window_->findChild<BatchWindow*>();
        QVERIFY(batch);
        QVERIFY(QTest::qWaitForWindowExposed(batch));
        BatchGridView* grid = batch->inputGrid();
        for (int col : {2, 3}) {
            batch->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(batch));
            grid->setFocus();
            grid->setCurrentCell(1, col);
            QTest::keyClick(grid, Qt::Key_X);
            QWidget* editor = QApplication::focusWidget();
            QVERIFY(editor && editor != grid);
            QTest::keyClick(editor, Qt::Key_Return);
            QTest::qWait(30);
            QCOMPARE(std::string(grid->gridModel().cell(1, col)), std::string("x"));
        }
        QCOMPARE(boxes.texts, QStringList());
        batch->close();
    }

    // The box of the letter check runs an event loop of its own; an edit
    // that is gone when it returns is left alone.
    void editGoneWhileTheBoxIsOpen() {
        QPointer<QLineEdit> edit = new QLineEdit("12", window_.get());
        edit->show();
        edit->setFocus();
        QCOMPARE(QApplication::focusWidget(), edit.data());
        const MessageSink previous = setMessageSink([&edit](QWidget*, const QString&) { delete edit; });
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, "k");
        QApplication::sendEvent(window_.get(), &letter);
        setMessageSink(previous);
        QVERIFY(edit.isNull());
    }
};

QTEST_MAIN(TypingTest)
#include "typing_test.moc"
