/*
 * Drives one grid widget of one of three kinds: raw data, a table or a square table. Every user
 * edit runs inside a Step, which brackets the change with history_.begin and history_.end. Each
 * edit then ends in afterEdit: for raw data it re-marks the chooser for the touched columns, then
 * it tells the model which cells to redraw and emits gridChanged. Keys, the popup menu and editor
 * commits are routed to the same slots, and undo and redo restore both the grid and the chooser
 * from the history.
 */
#include "app/grids/grid_view.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <climits>

#include "app/grids/grid_cell_delegate.h"
#include "app/grids/grid_header.h"
#include "app/grids/grid_table_model.h"
#include "data/chooser.h"

namespace velmora {
namespace {

// Two rows on top of 150: grid row 0 for headers and row 1 for names, the same two rows
// setDataRowCount adds for raw data.
constexpr int kRawRows = 150 + 2;
constexpr int kRawColumns = 101;

GridModel initialGrid(GridKind kind) {
    if (kind == GridKind::RawData) return GridModel(kRawRows, kRawColumns);
    // Tables are 3 by 3 and square tables 4 by 4, with row 0 and column 0 as labels; in a table,
    // size 3 puts 变量1 and 变量2 across and 1 and 2 down, while a square table uses 变量 labels both
    // ways.
    const int size = kind == GridKind::Table ? 3 : 4;
    GridModel grid(size, size);
    for (int i = 1; i < size; ++i) {
        grid.setCell(0, i, "变量" + std::to_string(i));
        grid.setCell(i, 0, kind == GridKind::Table ? std::to_string(i) : "变量" + std::to_string(i));
    }
    return grid;
}

bool isEnter(const QKeyEvent* event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

}  // namespace

GridView::GridView(GridKind kind, QWidget* parent)
    : QTableView(parent),
      kind_(kind),
      model_(new GridTableModel(kind, this)),
      default_column_width_(kind == GridKind::RawData ? 70 : 80) {
    // The grid is set before reload so the model takes its counts from it.
    model_->grid() = initialGrid(kind);
    model_->reload();
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
    setModel(model_);
    setItemDelegate(new GridCellDelegate(this));
    setSelectionMode(ContiguousSelection);
    // AnyKeyPressed lets typing open an editor; keyPressEvent then accepts that key so it goes no
    // further.
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setHighlightSections(false);
        header->setSectionResizeMode(QHeaderView::Interactive);
    }
    horizontalHeader()->setDefaultSectionSize(default_column_width_);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    setPalette(colours);
    // setGridFont also sets the header fonts and the row height.
    setGridFont(font());
    connect(model_, &GridTableModel::cellEdited, this, [this](int row, int col) {
        // The chooser is copied as it stands before marking, so afterEdit emits chooserChanged
        // only if marking the typed cell's column changed it.
        afterEdit({row, col, row, col}, chooser_);
    });
    buildPopupMenu();
    setCurrentCell(1, 1);
}

GridModel& GridView::gridModel() { return model_->grid(); }

const GridModel& GridView::gridModel() const { return model_->grid(); }

// Begin and end of a history step are tied to scope, so every return path of an edit closes the
// step.
GridView::Step::Step(GridView& view) : view_(view) { view_.beginStep(); }

GridView::Step::~Step() { view_.endStep(); }

void GridView::beginStep() { history_.begin(gridModel(), chooser_); }

void GridView::endStep() { history_.end(gridModel(), chooser_); }

void GridView::undo() { restore(&GridHistory::undo); }

void GridView::redo() { restore(&GridHistory::redo); }

void GridView::restore(bool (GridHistory::*move)(GridModel&, ColumnChooser&)) {
    // The chooser is copied so the history can write the restored one into it, while the grid is
    // restored in place; if the history has nothing to move to, nothing changes and no signal is
    // sent.
    ColumnChooser chooser = chooser_;
    if (!(history_.*move)(gridModel(), chooser)) return;
    const GridModel& grid = gridModel();
    // The whole grid, header row and column included, is redrawn; cellsChanged also syncs the row
    // and column counts.
    model_->cellsChanged({0, 0, grid.rowCount() - 1, grid.columnCount() - 1});
    // Going through setChooser emits chooserChanged only if the restored chooser differs.
    setChooser(chooser);
    emit gridChanged();
    emit historyRestored();
}

void GridView::setGrid(const GridModel& grid) {
    // The overwrite and its redraw are one undo step.
    Step step(*this);
    gridModel().overwrite(grid);
    reloadGrid();
}

void GridView::reloadGrid() {
    GridModel& grid = model_->grid();
    afterEdit({0, 0, grid.rowCount() - 1, grid.columnCount() - 1}, chooser_);
}

void GridView::setDataRowCount(int rows) {
    GridModel& grid = model_->grid();
    // Keeps the requested data rows plus the header rows but never cuts off filled cells; raw data
    // asking for 10 rows with column 3 filled to row 40 gets 41 rows.
    int needed = rows + (kind_ == GridKind::RawData ? 2 : 1);
    for (int c = 0; c < grid.columnCount(); ++c) needed = std::max(needed, grid.lastFilledRow(c) + 1);
    grid.resize(needed, grid.columnCount());
    model_->syncSize();
}

void GridView::setChooser(const ColumnChooser& chooser) {
    // Equal choosers emit nothing, so listeners such as the strip rebuild only on a real change.
    if (chooser_ == chooser) return;
    chooser_ = chooser;
    emit chooserChanged();
}

void GridView::setColumnChecked(int column, bool checked) {
    ColumnChooser chooser = chooser_;
    velmora::setColumnChecked(chooser, column, checked);
    setChooser(chooser);
}

void GridView::resetChooser() {
    ColumnChooser chooser;
    restoreDefaultChooser(chooser);
    setChooser(chooser);
}

int GridView::currentGridRow() const { return currentIndex().isValid() ? currentIndex().row() + 1 : 1; }

int GridView::currentGridColumn() const { return currentIndex().isValid() ? currentIndex().column() + 1 : 1; }

void GridView::setCurrentCell(int row, int col) {
    // Clamps into grid rows and columns from 1 up, which are the Qt rows and columns from 0 up.
    row = std::clamp(row, 1, std::max(gridModel().rowCount() - 1, 1));
    col = std::clamp(col, 1, std::max(gridModel().columnCount() - 1, 1));
    const QModelIndex index = model_->index(row - 1, col - 1);
    // ClearAndSelect leaves exactly this one cell selected.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

GridRect GridView::selectionRect() const {
    const QItemSelection selection = selectionModel()->selection();
    // With no selection the current cell stands in as a one-cell rectangle.
    if (selection.isEmpty()) {
        const int row = currentGridRow(), col = currentGridColumn();
        return {row, col, row, col};
    }
    // The bounding box of all selected ranges, in grid coordinates.
    GridRect rect{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const QItemSelectionRange& range : selection) {
        rect.top = std::min(rect.top, range.top() + 1);
        rect.left = std::min(rect.left, range.left() + 1);
        rect.bottom = std::max(rect.bottom, range.bottom() + 1);
        rect.right = std::max(rect.right, range.right() + 1);
    }
    return rect;
}

void GridView::afterEdit(const GridRect& changed, ColumnChooser before) {
    GridRect redraw = changed;
    // For raw data each touched column from 1 is re-marked; the redraw grows from row 2 down to
    // that column's last filled row, because markColumn gets the grid and may change cells outside
    // the edit.
    if (kind_ == GridKind::RawData) {
        GridModel& grid = model_->grid();
        for (int c = std::max(changed.left, 1); c <= changed.right; ++c) {
            markColumn(grid, chooser_, c);
            redraw.top = std::min(redraw.top, 2);
            redraw.bottom = std::max(redraw.bottom, grid.lastFilledRow(c));
        }
        // before is the chooser from before the edit; a difference after marking is announced
        // once.
        if (chooser_ != before) emit chooserChanged();
    }
    model_->cellsChanged(redraw);
    emit gridChanged();
}

void GridView::selectAllCells() { selectAll(); }

void GridView::copySelection() {
    // Copies the cells of the selection rectangle as text.
    const std::string text = StringGridSelectText(gridModel(), selectionRect());
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void GridView::cutSelection() {
    copySelection();
    deleteSelection();
}

void GridView::pasteClipboard() {
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    // An empty clipboard is ignored before any history step opens.
    if (text.empty()) return;
    Step step(*this);
    if (kind_ != GridKind::RawData) {
        // Grids other than raw data take the clipboard as a whole table, with the square-table
        // flag and bounds_; then everything is redrawn and tablePasted emitted.
        const PasteOverflow dropped = pasteWholeTable(gridModel(), text, kind_ == GridKind::SquareTable, bounds_);
        afterEdit({0, 0, gridModel().rowCount() - 1, gridModel().columnCount() - 1}, chooser_);
        emit tablePasted();
        tellDropped(dropped);
        return;
    }
    const GridRect selection = selectionRect();
    const ColumnChooser before = chooser_;
    PasteOverflow dropped;
    // Raw grids paste a block at the selection's top-left corner; written is the rectangle
    // actually filled and dropped counts what did not fit.
    const GridRect written = pasteBlock(gridModel(), selection.top, selection.left, text, &dropped);
    // When nothing was written, nothing is redrawn; a dropped count is still reported.
    if (written.rows() > 0) afterEdit(written, before);
    tellDropped(dropped);
}

void GridView::pasteKeyForm() {
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    if (text.empty()) return;
    Step step(*this);
    const ColumnChooser before = chooser_;
    PasteOverflow dropped;
    // The key-form paste is given the selection and the current row.
    const GridRect written =
        velmora::pasteKeyForm(gridModel(), selectionRect(), currentGridRow(), text, &dropped);
    if (written.rows() > 0) afterEdit(written, before);
    tellDropped(dropped);
}

void GridView::tellDropped(const PasteOverflow& dropped) {
    const QString text = droppedNotice(dropped);
    if (!text.isEmpty()) emit notice(text);
}

void GridView::deleteSelection() {
    Step step(*this);
    const GridRect selection = selectionRect();
    const ColumnChooser before = chooser_;
    // Only raw grids hand over the chooser, so the deletion can change it.
    StringGridDelSelectText(gridModel(), selection, kind_ == GridKind::RawData ? &chooser_ : nullptr);
    // Redraws the selected columns from row 1 to the bottom, not only the selected rows.
    afterEdit({1, selection.left, gridModel().rowCount() - 1, selection.right}, before);
}

void GridView::cleanAll() {
    Step step(*this);
    // For raw grids cleanAll hands over to clearGrid, and for other kinds clearGrid hands over to
    // cleanAll, so each kind ends in one body; the inner call opens its own Step inside the outer
    // one.
    if (kind_ == GridKind::RawData) {
        clearGrid();
        return;
    }
    GridModel& grid = gridModel();
    // Clears every column from 1, starting at row 1, so row 0 and column 0 keep their labels.
    for (int c = 1; c < grid.columnCount(); ++c) grid.clearColumn(c, 1, grid.rowCount() - 1);
    afterEdit({1, 1, grid.rowCount() - 1, grid.columnCount() - 1}, chooser_);
}

void GridView::clearGrid() {
    Step step(*this);
    resetColumnWidths();
    if (kind_ != GridKind::RawData) {
        cleanAll();
        return;
    }
    GridModel& grid = gridModel();
    // Raw grids clear each column from 1 down from row 0, and the chooser goes back to its
    // default.
    for (int c = 1; c < grid.columnCount(); ++c) grid.clearColumn(c, 0, grid.rowCount() - 1);
    model_->cellsChanged({1, 1, grid.rowCount() - 1, grid.columnCount() - 1});
    resetChooser();
    emit gridChanged();
}

void GridView::resetColumnWidths() {
    for (int c = 0; c < model_->columnCount(); ++c) setColumnWidth(c, default_column_width_);
}

void GridView::chooseFont() {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font(), this, QStringLiteral("字体"));
    if (ok) setGridFont(chosen);
}

void GridView::increaseFont() {
    QFont bigger = font();
    // A font with no point size (pointSize() gives -1 for one set in pixels) becomes 2 points;
    // otherwise the size grows by one.
    bigger.setPointSize(std::max(bigger.pointSize(), 1) + 1);
    setGridFont(bigger);
}

void GridView::decreaseFont() {
    QFont smaller = font();
    // Never shrinks below 1 point.
    smaller.setPointSize(std::max(smaller.pointSize() - 1, 1));
    setGridFont(smaller);
}

void GridView::setGridFont(const QFont& font) {
    setFont(font);
    horizontalHeader()->setFont(font);
    verticalHeader()->setFont(font);
    // The row height follows the font: its line height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 6);
}

void GridView::addRows(int count) {
    GridModel& grid = gridModel();
    grid.resize(grid.rowCount() + count, grid.columnCount());
    model_->syncSize();
}

void GridView::addColumns(int count) {
    GridModel& grid = gridModel();
    grid.resize(grid.rowCount(), grid.columnCount() + count);
    model_->syncSize();
}

void GridView::moveDown() {
    const int row = currentGridRow();
    // On the last row a row is added first, so moving down can grow the grid without end.
    if (row >= gridModel().rowCount() - 1) addRows(1);
    setCurrentCell(row + 1, currentGridColumn());
}

std::pair<int, int> GridView::dataSize() const {
    // A callback, when set, decides the data size; otherwise a trailing 合计 row or column is left
    // out, so a 4-row grid with 合计 in row 3 gives 2 data rows.
    if (data_size_) return data_size_();
    const GridModel& grid = gridModel();
    int rows = grid.rowCount() - 1, cols = grid.columnCount() - 1;
    if (grid.cell(rows, 0) == "合计") --rows;
    if (grid.cell(0, cols) == "合计") --cols;
    return {rows, cols};
}

// Enter never leaves the counts for the totals a calculation wrote: what is
// typed there would be replaced by the next calculation.
void GridView::enterInTableGrid(bool ctrl) {
    // At the last data cell Enter asks for a calculation; at the last data column, or with Ctrl in
    // a Table, it moves to column 1 of the next row, and otherwise one column right. In a 3 by 3
    // table, Enter at (1, 2) goes to (2, 1) and at (2, 2) requests the calculation.
    const int row = currentGridRow(), col = currentGridColumn();
    const auto [last_row, last_col] = dataSize();
    const bool next_row = col >= last_col || (ctrl && kind_ == GridKind::Table);
    if (row >= last_row && col >= last_col)
        emit calculateRequested();
    else if (next_row && row < last_row)
        setCurrentCell(row + 1, 1);
    else if (!next_row)
        setCurrentCell(row, col + 1);
}

bool GridView::keyForRawGrid(QKeyEvent* event) {
    const GridModel& grid = gridModel();
    const int row = currentGridRow(), col = currentGridColumn();
    if (event->modifiers() == Qt::ControlModifier) {
        switch (event->key()) {
            // Ctrl jumps: Home to row 2, column 1; Up to row 2 and Left to column 1; Down and End
            // to row rowCount - 2; End and Right use the column counts shown.
            case Qt::Key_Home: setCurrentCell(2, 1); return true;
            case Qt::Key_End: setCurrentCell(grid.rowCount() - 2, grid.columnCount() - 1); return true;
            case Qt::Key_Up: setCurrentCell(2, col); return true;
            case Qt::Key_Down: setCurrentCell(grid.rowCount() - 2, col); return true;
            case Qt::Key_Left: setCurrentCell(row, 1); return true;
            case Qt::Key_Right: setCurrentCell(row, grid.columnCount() - 2); return true;
            default: break;
        }
    }
    // Paste in a raw grid uses the key-form paste, while the menu's 粘贴 uses pasteClipboard.
    if (event->matches(QKeySequence::Paste)) {
        pasteKeyForm();
        return true;
    }
    if (event->modifiers() == Qt::NoModifier) {
        // An arrow at the last row or column grows the grid by one and then falls through, so Qt's
        // own move has a cell to go to.
        if (event->key() == Qt::Key_Down && row == grid.rowCount() - 1) addRows(1);
        if (event->key() == Qt::Key_Right && col == grid.columnCount() - 1) addColumns(1);
        if (isEnter(event)) {
            moveDown();
            return true;
        }
    }
    return false;
}

bool GridView::keyForTableGrid(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        pasteClipboard();
        return true;
    }
    if (isEnter(event)) {
        enterInTableGrid(event->modifiers() & Qt::ControlModifier);
        return true;
    }
    return false;
}

void GridView::keyPressEvent(QKeyEvent* event) {
    // The line editor hands its Enter back to the view; closeEditor moves on.
    if (isEnter(event) && state() == EditingState) return;
    const bool handled = kind_ == GridKind::RawData ? keyForRawGrid(event) : keyForTableGrid(event);
    if (handled) return;
    if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo) ||
               (event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier)) {
        redo();
    } else if (event->matches(QKeySequence::Copy)) {
        copySelection();
    } else if (event->matches(QKeySequence::Cut)) {
        cutSelection();
    } else if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        deleteSelection();
    } else {
        const bool wasEditing = state() == EditingState;
        // Keys not handled above go to QTableView for cursor moves and for opening an editor.
        QTableView::keyPressEvent(event);
        // The key that opened the cell editor went to it; left ignored, it
        // would travel on to the window as if typed there.
        if (!wasEditing && state() == EditingState) event->accept();
    }
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableView::closeEditor(editor, hint);
    // Only a submitted edit moves the cursor on: raw grids go down and table grids act like Enter,
    // with Ctrl read from the keyboard state at this moment.
    if (hint != QAbstractItemDelegate::SubmitModelCache) return;
    if (kind_ == GridKind::RawData)
        moveDown();
    else
        enterInTableGrid(QGuiApplication::keyboardModifiers() & Qt::ControlModifier);
}

void GridView::commitData(QWidget* editor) {
    // The typed text and the gaps it marks are one step.
    Step step(*this);
    // The model write and any marking it causes happen inside this step.
    QTableView::commitData(editor);
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // Passes Qt coordinates so the model highlights the matching header sections; an invalid index
    // passes -1, which matches no section.
    model_->setCurrentCell(current.row(), current.column());
}

void GridView::contextMenuEvent(QContextMenuEvent* event) { popup_->exec(event->globalPos()); }

// Qt's search by typing would jump the cursor to a row starting with the
// keys typed where no editor opens, and the next value would land there.
void GridView::keyboardSearch(const QString&) {}

void GridView::buildPopupMenu() {
    popup_ = new QMenu(this);
    struct Item {
        const char* caption;
        void (GridView::*slot)();
        QKeySequence keys;
    };
    const bool raw = kind_ == GridKind::RawData;
    const Item items[] = {
        {"全选", &GridView::selectAllCells, QKeySequence::SelectAll},
        {"剪切", &GridView::cutSelection, QKeySequence::Cut},
        {"复制", &GridView::copySelection, QKeySequence::Copy},
        {"粘贴", &GridView::pasteClipboard, QKeySequence::Paste},
        {raw ? "删除" : "清除", &GridView::deleteSelection, QKeySequence(Qt::Key_Delete)},
        {"清空", raw ? &GridView::clearGrid : &GridView::cleanAll, {}},
    };
    const auto add = [this](const Item& item) {
        // Each item calls a GridView slot; its keys are shown in the menu but set as
        // WidgetShortcut, so they act only while the menu has focus.
        QAction* action = popup_->addAction(QString::fromUtf8(item.caption), this, item.slot);
        showShortcut(action, item.keys);
        return action;
    };
    // Menus of other kinds name their six items MenuItem21 to MenuItem26 for a Table and
    // MenuItem27 to MenuItem32 for a square table.
    const int first_item = kind_ == GridKind::Table ? 21 : 27;
    for (std::size_t i = 0; i < std::size(items); ++i) {
        QAction* action = add(items[i]);
        if (!raw) action->setObjectName(QStringLiteral("MenuItem%1").arg(first_item + int(i)));
    }
    if (raw) {
        popup_->setObjectName(QStringLiteral("grid3Pop1"));
        popup_->addSeparator();
        popup_->addAction(QStringLiteral("字体"), this, &GridView::chooseFont);
        popup_->addAction(QStringLiteral("增大字号"), this, &GridView::increaseFont);
        popup_->addAction(QStringLiteral("减小字号"), this, &GridView::decreaseFont);
    } else {
        popup_->setObjectName(kind_ == GridKind::Table ? QStringLiteral("hclPopupMenu1")
                                                        : QStringLiteral("rrPopupMenu1"));
    }
    popup_->addSeparator();
    // Undo and redo come after the last separator and get no object name.
    add({"撤销", &GridView::undo, QKeySequence::Undo});
    add({"重做", &GridView::redo, QKeySequence(Qt::CTRL | Qt::Key_Y)});
}

QString droppedNotice(const PasteOverflow& dropped) {
    QStringList parts;
    // Two dropped columns and three dropped rows give 粘贴的数据超出表格，右侧2列、下方3行未粘贴; with nothing dropped
    // the result is empty and tellDropped emits no notice.
    if (dropped.columns > 0) parts << QStringLiteral("右侧%1列").arg(dropped.columns);
    if (dropped.rows > 0) parts << QStringLiteral("下方%1行").arg(dropped.rows);
    return parts.isEmpty() ? QString() : QStringLiteral("粘贴的数据超出表格，%1未粘贴").arg(parts.join("、"));
}

void showShortcut(QAction* action, const QKeySequence& keys) {
    action->setShortcut(keys);
    // WidgetShortcut limits the keys to the widget that holds the action.
    action->setShortcutContext(Qt::WidgetShortcut);
}

}  // namespace velmora
