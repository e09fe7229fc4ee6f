// The chooser strip follows the raw grid, its clicks and the dialog.
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "app/grids/choose_columns_dialog.h"
#include "app/grids/chooser_strip.h"
#include "app/grids/grid_view.h"

using namespace velmora;

namespace {

using Entries = std::vector<ColumnChooser::Entry>;

// Gives each visible box as its text plus "+" when ticked and "-" when not, in findChildren order,
// e.g. "C1+"; hidden boxes are skipped, so the strip can keep spare boxes around.
QStringList shownBoxes(const ChooserStrip& strip) {
    QStringList boxes;
    for (const QCheckBox* box : strip.findChildren<QCheckBox*>())
        if (!box->isHidden()) boxes << box->text() + (box->isChecked() ? "+" : "-");
    return boxes;
}

void type(GridView& view, int row, int col, const char* text) {
    view.activateWindow();
    view.setFocus();
    view.setCurrentCell(row, col);
    // The first key opens the editor; the rest go to it.
    QTest::keyClicks(&view, QString(text).left(1));
    // The editor has taken focus by now, so the remaining keys and Return go to it, and
    // processEvents lets the committed text reach the grid and the strip.
    QTest::keyClicks(QApplication::focusWidget(), QString(text).mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Ticks exactly `columns` in the open dialog and presses the button.
void answerDialog(QList<int> columns, const char* button) {
    // chooseColumns blocks in the modal dialog's own event loop, and this zero timer fires inside
    // that loop once the dialog is the active modal widget, so it has to be queued before
    // chooseColumns is called.
    QTimer::singleShot(0, [columns, button] {
        auto* dialog = qobject_cast<ChooseColumnsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* list = dialog->findChild<QListWidget*>("xzjslCheckListBox1");
        // List item i stands for column i + 1, so {1, 3} ticks the first and third lines and
        // unticks all the others.
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(columns.contains(i + 1) ? Qt::Checked : Qt::Unchecked);
        dialog->findChild<QPushButton*>(button)->click();
    });
}

}  // namespace

// Each test gets a fresh page with the strip above a raw-data grid; init waits until the page is
// active, because the typed keys need focus.
class ChooserStripTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        page_ = new QWidget;
        grid_ = new GridView(GridKind::RawData, page_);
        strip_ = new ChooserStrip(grid_, page_);
        auto* layout = new QVBoxLayout(page_);
        layout->addWidget(strip_);
        layout->addWidget(grid_);
        page_->resize(700, 500);
        page_->show();
        page_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page_));
        grid_->setFocus();
    }
    void cleanup() { delete page_; }

    void showsTheStartingChooser() {
        QCOMPARE(strip_->objectName(), QString("xzjslCheck1"));
        // The starting chooser is C1 and C2 ticked and C3 and C4 unticked.
        QCOMPARE(shownBoxes(*strip_), (QStringList{"C1+", "C2+", "C3-", "C4-"}));
    }

    void followsValuesTypedIntoTheGrid() {
        type(*grid_, 4, 6, "3");
        // A value in column 6 adds boxes up to C6: C6 ticked and C5 added unticked to fill the
        // gap.
        QCOMPARE(shownBoxes(*strip_), (QStringList{"C1+", "C2+", "C3-", "C4-", "C5-", "C6+"}));
        QCOMPARE(strip_->chooser(), grid_->chooser());
    }

    void clickingABoxChangesTheChooser() {
        strip_->findChildren<QCheckBox*>()[2]->click();
        // The third box is C3; a click ticks it in the chooser itself, not only on screen.
        QCOMPARE(strip_->chooser().entries, (Entries{{1, true}, {2, true}, {3, true}, {4, false}}));
        strip_->findChildren<QCheckBox*>()[0]->click();
        QCOMPARE(shownBoxes(*strip_), (QStringList{"C1-", "C2+", "C3+", "C4-"}));
    }

    void dialogKeepsTheTickedColumnsAndMarkingNeverDuplicates() {
        grid_->gridModel().setCell(1, 3, "体重");
        answerDialog({1, 3}, "xzjslButton1");
        // After OK with columns 1 and 3 ticked, the strip shows just those two boxes, C3 included
        // even though it only holds a name.
        strip_->chooseColumns();
        QCOMPARE(shownBoxes(*strip_), (QStringList{"C1+", "C3+"}));

        type(*grid_, 2, 5, "7");
        type(*grid_, 2, 3, "8");
        type(*grid_, 2, 2, "9");
        // Typing into columns 5, 3 and 2 adds C2 and C5 ticked, fills C4 unticked, and leaves a
        // single C3.
        QCOMPARE(shownBoxes(*strip_), (QStringList{"C1+", "C2+", "C3+", "C4-", "C5+"}));
    }

    void dialogLinesNameColumnsAndCancelKeepsTheChooser() {
        grid_->gridModel().setCell(1, 3, "体重");
        QStringList captions;
        QTimer::singleShot(0, [&captions] {
            auto* dialog = qobject_cast<ChooseColumnsDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("选择计算列"));
            auto* list = dialog->findChild<QListWidget*>("xzjslCheckListBox1");
            for (int i = 0; i < 4; ++i)
                captions << list->item(i)->text() + (list->item(i)->checkState() == Qt::Checked ? "+" : "-");
            // The list offers one line per column, 100 in all, whatever the chooser holds.
            QCOMPARE(list->count(), 100);
        });
        // Queued after the captions timer, so the lines are read before the dialog is cancelled
        // with everything unticked.
        answerDialog({}, "xzjslButton2");
        strip_->chooseColumns();
        // A column with a name in row 1 shows it in parentheses after the column label.
        QCOMPARE(captions, (QStringList{"C1+", "C2+", "C3(体重)-", "C4-"}));
        // The unticked lines were not applied: the chooser is still the default one, which is the
        // starting chooser.
        QCOMPARE(strip_->chooser(), ColumnChooser{});
    }

    void resetRestoresTheFourEntries() {
        // A value in column 7 grows the chooser past four entries, which reset then drops.
        type(*grid_, 2, 7, "1");
        strip_->resetChooser();
        QCOMPARE(shownBoxes(*strip_), (QStringList{"C1+", "C2+", "C3-", "C4-"}));
    }

private:
    // The grid and the strip are children of the page, so deleting the page in cleanup deletes all
    // three.
    QWidget* page_ = nullptr;
    GridView* grid_ = nullptr;
    ChooserStrip* strip_ = nullptr;
};

QTEST_MAIN(ChooserStripTest)
#include "chooser_strip_test.moc"
