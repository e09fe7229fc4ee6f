// The raw-data grid driven through its keyboard, clipboard and commands.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "app/grids/grid_table_model.h"
#include "app/grids/grid_view.h"
#include "data/chooser.h"
#include "grid_test_kit.h"

using namespace velmora;

// Each test builds a fresh raw-data GridView, shows it and gives it focus, since the key and
// editor tests need a live window; cleanup deletes it. Grid coordinates count from 1, and grid row
// r, column c is view index (r - 1, c - 1), as selectCells uses.
class RawGridTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        view_ = new GridView(GridKind::RawData);
        view_->resize(600, 400);
        view_->show();
        // Waits until the window is exposed, so that key clicks and editors reach a shown widget.
        QVERIFY(QTest::qWaitForWindowExposed(view_));
        view_->setFocus();
    }
    void cleanup() { delete view_; }

    void startsWithTheRawLayout() {
        // gridModel reports one more row and column than the view model (8 against 7 in
        // keyPasteAddsRowsAtTheBottom): the view shows 151 rows and 100 columns.
        QCOMPARE(view_->gridModel().rowCount(), 152);
        QCOMPARE(view_->gridModel().columnCount(), 101);
        QCOMPARE(view_->model()->headerData(0, Qt::Horizontal).toString(), QString("C1"));
        QCOMPARE(view_->model()->headerData(99, Qt::Horizontal).toString(), QString("C100"));
        // View row 0 is the names row, labelled 变量, and data rows are numbered from 1, so grid row
        // 2 is headed "1".
        QCOMPARE(view_->model()->headerData(0, Qt::Vertical).toString(), QString("变量"));
        QCOMPARE(view_->model()->headerData(1, Qt::Vertical).toString(), QString("1"));
        QCOMPARE(view_->columnWidth(0), 70);
    }

    void typingBelowAGapMarksItAndMovesDown() {
        QSignalSpy changed(view_, &GridView::gridChanged);
        // A name alone is no value: nothing below it is a gap yet.
        typeInto(*view_, 1, 3, "Weight");
        // The name went into row 1 of column 3; the rows below stay empty and the column stays
        // unticked.
        QCOMPARE(cellText(*view_, 2, 3), std::string());
        QCOMPARE(cellText(*view_, 3, 3), std::string());
        QVERIFY(!isChecked(view_->chooser(), 3));
        // A value at row 6 fills rows 2 to 5 of the same column with "*" and ticks column 3.
        typeInto(*view_, 6, 3, "5");
        QCOMPARE(cellText(*view_, 6, 3), std::string("5"));
        for (int r = 2; r <= 5; ++r) QCOMPARE(cellText(*view_, r, 3), std::string("*"));
        QCOMPARE(cellText(*view_, 7, 3), std::string());
        QVERIFY(isChecked(view_->chooser(), 3));
        // Return commits the value and moves the cursor one row down, from 6 to 7.
        QCOMPARE(view_->currentGridRow(), 7);
        QCOMPARE(view_->currentGridColumn(), 3);
        QVERIFY(changed.count() >= 1);
    }

    void negativeNumbersAreRedAndNamesSitOnTheirColour() {
        view_->gridModel().setCell(2, 1, "-3.5");
        view_->gridModel().setCell(3, 1, "-abc");
        view_->gridModel().setCell(4, 1, "0");
        view_->gridModel().setCell(1, 1, "体重");
        // setCell writes to the model without refreshing the view, so reloadGrid is needed before
        // the roles are read.
        view_->reloadGrid();
        const QAbstractItemModel* model = view_->model();
        // View (1, 0) is grid (2, 1), which holds "-3.5" and shows red; "-abc" is not a number and
        // "0" is not negative, so neither gets a foreground.
        QCOMPARE(model->index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
        QVERIFY(!model->index(2, 0).data(Qt::ForegroundRole).isValid());
        QVERIFY(!model->index(3, 0).data(Qt::ForegroundRole).isValid());
        // The names row has its own background and centred text, while data cells are
        // right-aligned.
        QCOMPARE(model->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0xDE, 0xEE, 0xFC));
        QVERIFY(model->index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHCenter);
        QVERIFY(model->index(1, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    }

    void headersOfTheCurrentCellAreHighlighted() {
        view_->setCurrentCell(4, 3);
        const QAbstractItemModel* model = view_->model();
        const QColor face = QGuiApplication::palette().color(QPalette::Button);
        // Grid cell (4, 3) lights up horizontal header 2 and vertical header 3 in the palette's
        // button colour.
        QCOMPARE(model->headerData(2, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(), face);
        QCOMPARE(model->headerData(3, Qt::Vertical, Qt::BackgroundRole).value<QBrush>().color(), face);
        QVERIFY(model->headerData(1, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color() != face);
        view_->setCurrentCell(5, 5);
        // Moving to (5, 5) takes the highlight off the old column header.
        QVERIFY(model->headerData(2, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color() != face);
    }

    void pastesABlockCopiedFromASpreadsheet() {
        // Tab-separated cells and CRLF-ended lines, as a spreadsheet copies them; the last CRLF
        // adds no row, so row 4 stays empty.
        QApplication::clipboard()->setText("身高\t体重\r\n170\t-60.5\r\n165\t55\r\n");
        view_->setCurrentCell(1, 2);
        QTest::keyClick(view_, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(cellText(*view_, 1, 2), std::string("身高"));
        QCOMPARE(cellText(*view_, 1, 3), std::string("体重"));
        QCOMPARE(cellText(*view_, 2, 3), std::string("-60.5"));
        QCOMPARE(cellText(*view_, 3, 2), std::string("165"));
        QCOMPARE(cellText(*view_, 4, 2), std::string());
        // The pasted values tick column 3 just as typed ones do.
        QVERIFY(isChecked(view_->chooser(), 3));
    }

    void keyPasteFollowsTheSelectionShape_data() {
        QTest::addColumn<QString>("clipboard");
        // For QRect(1, 2, 2, 3), bottom() and right() are inclusive: rows 2 to 4 and columns 1 to
        // 2.
        QTest::addColumn<QRect>("selection");  // x = column, y = row
        QTest::addColumn<QStringList>("column1");  // rows 2..8 of C1
        // A single value fills every selected cell, rows 2 to 4 here, and leaves rows 5 to 8
        // alone.
        QTest::newRow("one value over 3x2") << "9\r\n" << QRect(1, 2, 2, 3)
                                            << QStringList{"9", "9", "9", "", "", "", ""};
        // Three lines over seven selected rows repeat in turn: 1, 2, 3, 1, 2, 3, 1.
        QTest::newRow("three lines down seven rows") << "1\r\n2\r\n3\r\n" << QRect(1, 2, 1, 7)
                                                     << QStringList{"1", "2", "3", "1", "2", "3", "1"};
    }
    void keyPasteFollowsTheSelectionShape() {
        QFETCH(QString, clipboard);
        QFETCH(QRect, selection);
        QFETCH(QStringList, column1);
        QApplication::clipboard()->setText(clipboard);
        selectCells(*view_, selection.top(), selection.left(), selection.bottom(), selection.right());
        QTest::keyClick(view_, Qt::Key_V, Qt::ControlModifier);
        QStringList got;
        for (int r = 2; r <= 8; ++r) got << QString::fromStdString(cellText(*view_, r, 1));
        QCOMPARE(got, column1);
    }

    // The first columns are kept as before, and the user is told the rest
    // did not fit.
    void pasteWiderThanTheGridSaysWhatWasDropped() {
        QSignalSpy notices(view_, &GridView::notice);
        // Five values wide from column 98: columns 98 to 100 take 1, 2 and 3, and 4 and 5 are
        // dropped, hence "2列"; the second line puts 6 and 7 in columns 98 and 99.
        QApplication::clipboard()->setText("1\t2\t3\t4\t5\r\n6\t7\r\n");
        view_->setCurrentCell(2, 98);
        QTest::keyClick(view_, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(cellText(*view_, 2, 100), std::string("3"));
        QCOMPARE(cellText(*view_, 3, 99), std::string("7"));
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0][0].toString(), QString("粘贴的数据超出表格，右侧2列未粘贴"));

        // The menu's block paste also drops rows at the bottom.
        view_->setCurrentCell(view_->gridModel().rowCount() - 1, 99);
        // From the last grid row (151) at column 99, only columns 99 and 100 fit, so 3 columns are
        // dropped, and the second line finds no row; this paste drops rows instead of adding them
        // as the key paste does.
        view_->pasteClipboard();
        QCOMPARE(notices.size(), 2);
        QCOMPARE(notices[1][0].toString(), QString("粘贴的数据超出表格，右侧3列、下方1行未粘贴"));

        // The block fits entirely at (5, 1), so no new notice is sent.
        view_->setCurrentCell(5, 1);
        view_->pasteClipboard();
        QCOMPARE(notices.size(), 2);
    }

    // A cell of megabytes shows a bounded prefix, and its editor does not
    // take the whole text: what is typed replaces it, an untouched editor
    // keeps it.
    void longCellShowsAPrefixAndEditsByReplacing() {
        const std::string huge(5'000'000, 'w');
        QApplication::clipboard()->setText(QString::fromStdString(huge));
        view_->setCurrentCell(2, 1);
        QTest::keyClick(view_, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(view_->gridModel().cell(2, 1).size(), huge.size());
        const QString shown = view_->model()->index(1, 0).data(Qt::DisplayRole).toString();
        // The shown text is at most 4001 characters and ends in an ellipsis, U+2026, while the
        // model keeps all 5,000,000 characters.
        QVERIFY2(shown.size() <= 4001 && shown.endsWith(QChar(0x2026)), qPrintable(QString::number(shown.size())));

        const auto openEditor = [this] {
            view_->setCurrentCell(2, 1);
            QTest::keyClick(view_, Qt::Key_F2);
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            return editor;
        };
        QLineEdit* editor = openEditor();
        QVERIFY(editor);
        // The editor opens empty, with a placeholder that gives the length; Return on an untouched
        // editor leaves the cell as it was.
        QVERIFY(editor->text().isEmpty());
        QVERIFY(editor->placeholderText().contains("5000000"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(view_->gridModel().cell(2, 1).size(), huge.size());

        editor = openEditor();
        // Typing into the empty editor replaces the whole long text.
        QTest::keyClicks(editor, "12");
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(cellText(*view_, 2, 1), std::string("12"));

        // Below the bound the editor holds the whole text, past QLineEdit's
        // usual limit of 32767 when it is typed or pasted there.
        const std::string longer(40000, 'v');
        // setText is bound by the editor's maxLength, so getting all 40000 characters back shows
        // the limit was raised past 32767.
        editor = openEditor();
        editor->setText(QString::fromStdString(longer));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(cellText(*view_, 2, 1), longer);
    }

    void keyPasteAddsRowsAtTheBottom() {
        // With three data rows, four pasted lines from row 4 fill rows 4 to 7 and grow the view to
        // 7 rows.
        view_->setDataRowCount(3);
        QApplication::clipboard()->setText("1\n2\n3\n4\n");
        view_->setCurrentCell(4, 1);
        QTest::keyClick(view_, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(view_->gridModel().rowCount(), 8);
        QCOMPARE(view_->model()->rowCount(), 7);
        QCOMPARE(cellText(*view_, 7, 1), std::string("4"));
    }

    void copiesTheSelectionAsTabsAndCrLf() {
        view_->gridModel().setCell(2, 1, "1");
        view_->gridModel().setCell(3, 3, "x");
        selectCells(*view_, 2, 1, 3, 3);
        QTest::keyClick(view_, Qt::Key_C, Qt::ControlModifier);
        // Each selected row gives three tab-joined fields and every line, the last one too, ends
        // in CRLF; empty cells leave empty fields.
        QCOMPARE(QApplication::clipboard()->text(), QString("1\t\t\r\n\t\tx\r\n"));
    }

    void deletingAColumnsValuesRemovesMarkersAndUnchecks() {
        // The value at row 5 marks rows 2 to 4 of column 3, and the one at row 4 marks rows 2 to 3
        // of column 1.
        typeInto(*view_, 5, 3, "4");
        typeInto(*view_, 4, 1, "7");
        QVERIFY(isChecked(view_->chooser(), 3));
        for (int col : {3, 1}) {
            selectCells(*view_, 2, col, 5, col);
            QTest::keyClick(view_, Qt::Key_Delete);
            for (int r = 2; r <= 5; ++r) QCOMPARE(cellText(*view_, r, col), std::string());
        }
        // Clearing column 3 unticks it, while column 1 stays ticked, as in the starting chooser.
        QVERIFY(!isChecked(view_->chooser(), 3));
        QVERIFY(isChecked(view_->chooser(), 1));
    }

    void cutCopiesThenDeletes() {
        view_->gridModel().setCell(2, 2, "8");
        view_->reloadGrid();
        selectCells(*view_, 2, 2, 2, 2);
        QTest::keyClick(view_, Qt::Key_X, Qt::ControlModifier);
        // The clipboard gets the value with a CRLF, and then the cell is cleared.
        QCOMPARE(QApplication::clipboard()->text(), QString("8\r\n"));
        QCOMPARE(cellText(*view_, 2, 2), std::string());
    }

    void controlKeysJumpAndEdgesGrow_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        // From (40, 5): Ctrl+Home and Ctrl+Up stop at row 2, below the names row; Ctrl+End reaches
        // (150, 100); Ctrl+Down stops at 150 and Ctrl+Right at 99.
        QTest::newRow("Ctrl+Home") << int(Qt::Key_Home) << 2 << 1;
        QTest::newRow("Ctrl+End") << int(Qt::Key_End) << 150 << 100;
        QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << 2 << 5;
        QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << 150 << 5;
        QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << 40 << 1;
        QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << 40 << 99;
    }
    void controlKeysJumpAndEdgesGrow() {
        QFETCH(int, key);
        QFETCH(int, row);
        QFETCH(int, col);
        view_->setCurrentCell(40, 5);
        QTest::keyClick(view_, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(view_->currentGridRow(), row);
        QCOMPARE(view_->currentGridColumn(), col);
    }

    void arrowsPastTheEdgeAddRowsAndColumns() {
        // (151, 100) is the last cell; Down adds a row, taking gridModel to 153, and Right adds a
        // column headed C101.
        view_->setCurrentCell(151, 100);
        QTest::keyClick(view_, Qt::Key_Down);
        QCOMPARE(view_->gridModel().rowCount(), 153);
        QCOMPARE(view_->currentGridRow(), 152);
        QTest::keyClick(view_, Qt::Key_Right);
        QCOMPARE(view_->gridModel().columnCount(), 102);
        QCOMPARE(view_->currentGridColumn(), 101);
        QCOMPARE(view_->model()->headerData(100, Qt::Horizontal).toString(), QString("C101"));
    }

    void selectAllCoversNamesAndData() {
        view_->selectAllCells();
        // Select-all covers the names row as well, starting from row 1.
        QCOMPARE(view_->selectionRect(), (GridRect{1, 1, 151, 100}));
    }

    void clearGridEmptiesEverythingAndRestoresTheChooser() {
        typeInto(*view_, 1, 6, "Wt");
        typeInto(*view_, 3, 6, "-2.5");
        QCOMPARE(cellText(*view_, 1, 6), std::string("Wt"));
        QCOMPARE(cellText(*view_, 3, 6), std::string("-2.5"));
        view_->setColumnWidth(5, 200);
        QVERIFY(isChecked(view_->chooser(), 6));
        view_->clearGrid();
        QCOMPARE(cellText(*view_, 1, 6), std::string());
        QCOMPARE(cellText(*view_, 3, 6), std::string());
        // clearGrid also sets changed widths back to the default 70.
        QCOMPARE(view_->columnWidth(5), 70);
        // The chooser goes back to the default one, unticking column 6.
        QCOMPARE(view_->chooser(), ColumnChooser{});
    }

    void rowCountNeverCutsData() {
        view_->gridModel().setCell(100, 1, "1");
        view_->setDataRowCount(20);
        // Shrinking stops at the last row that holds data: asking for 20 still leaves data row
        // 100, so gridModel keeps 101 rows.
        QCOMPARE(view_->gridModel().rowCount(), 101);
        QCOMPARE(cellText(*view_, 100, 1), std::string("1"));
        view_->setDataRowCount(300);
        // 300 data rows plus the names row give 301 view rows.
        QCOMPARE(view_->model()->rowCount(), 301);
    }

    void fontCommandsChangeTheSize() {
        QFont font = view_->font();
        font.setPointSize(10);
        view_->setFont(font);
        view_->increaseFont();
        // Each step is one point: 10 goes up to 11, then down twice to 9.
        QCOMPARE(view_->font().pointSize(), 11);
        view_->decreaseFont();
        view_->decreaseFont();
        QCOMPARE(view_->font().pointSize(), 9);
    }

    void popupMenuListsTheGridCommands() {
        QCOMPARE(view_->popupMenu()->objectName(), QString("grid3Pop1"));
        QStringList captions;
        for (QAction* action : view_->popupMenu()->actions())
            if (!action->isSeparator()) captions << action->text();
        // Separators are skipped, so there are eleven captions in menu order.
        QCOMPARE(captions, (QStringList{"全选", "剪切", "复制", "粘贴", "删除", "清空", "字体", "增大字号", "减小字号",
                                        "撤销", "重做"}));
    }

    void largePasteStaysLinearAndMarked() {
        QString block;
        // Line r is "r", an empty cell, and "-1", except when r is a multiple of 7, whose third
        // cell is empty; column 2 is always empty.
        for (int r = 0; r < 20000; ++r) block += QString("%1\t\t%2\r\n").arg(r).arg(r % 7 == 0 ? "" : "-1");
        QApplication::clipboard()->setText(block);
        view_->setCurrentCell(2, 1);
        QTest::keyClick(view_, Qt::Key_V, Qt::ControlModifier);
        // 20000 pasted lines from row 2 give 20001 view rows, and the last line (19999) lands in
        // grid row 20001.
        QCOMPARE(view_->model()->rowCount(), 20001);
        QCOMPARE(cellText(*view_, 20001, 1), std::string("19999"));
        // Row 2 comes from r = 0, so its third cell is empty and is marked "*" because values
        // follow below it.
        QCOMPARE(cellText(*view_, 2, 3), std::string("*"));
        QCOMPARE(cellText(*view_, 2, 2), std::string());  // an empty column gets no markers
        QVERIFY(isChecked(view_->chooser(), 3));
    }

private:
    GridView* view_ = nullptr;
};

QTEST_MAIN(RawGridTest)
#include "raw_grid_test.moc"
