#include "app/batch_grid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <algorithm>
#include <climits>

#include "app/grids/grid_cell_delegate.h"
#include "app/grids/grid_view.h"

namespace velmora {

namespace {

// The batch grids have no column chooser: their history is handed the same
// one throughout, so only cells make a step.
const ColumnChooser kNoChooser;

}  // namespace

class BatchGridModel : public QAbstractTableModel {
public:
    BatchGridModel(const GridModel& grid, std::set<int> typed, QObject* parent)
        : QAbstractTableModel(parent), grid_(grid), typed_(std::move(typed)) {
        syncShape();
    }

    GridModel& grid() { return grid_; }
    // After the grid was written directly: a new shape resets the views,
    // otherwise every cell and title is drawn again.
    void redraw() {
        if (shownRows() != shown_rows_ || grid_.columnCount() != shown_cols_) {
            beginResetModel();
            syncShape();
            endResetModel();
            return;
        }
        if (shown_rows_ > 0 && shown_cols_ > 0)
            emit dataChanged(index(0, 0), index(shown_rows_ - 1, shown_cols_ - 1));
        if (shown_cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, shown_cols_ - 1);
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : shown_rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : shown_cols_; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const std::string_view text = grid_.cell(index.row() + 1, index.column());
        if (role == Qt::DisplayRole) return shownCellText(text);
        if (role == Qt::EditRole) return QString::fromUtf8(text.data(), qsizetype(text.size()));
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignVCenter |
                                       (index.column() >= 2 ? Qt::AlignRight : Qt::AlignHCenter));
        return {};
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid() || role != Qt::EditRole) return false;
        const QByteArray text = value.toString().toUtf8();
        grid_.setCell(index.row() + 1, index.column(), {text.constData(), std::size_t(text.size())});
        emit dataChanged(index, index);
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        const Qt::ItemFlags base = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        return typed_.contains(index.column()) ? base | Qt::ItemIsEditable : base;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Vertical) return section + 1;
        return shownCellText(grid_.cell(0, section));
    }

private:
    int shownRows() const { return std::max(grid_.rowCount() - 1, 0); }
    void syncShape() {
        shown_rows_ = shownRows();
        shown_cols_ = grid_.columnCount();
    }

    GridModel grid_;
    std::set<int> typed_;
    int shown_rows_ = 0;
    int shown_cols_ = 0;
};

// Everything written to the grid while a Step lives is one step of its
// history; the grid is drawn again when the step ends.
class BatchGridView::Step {
public:
    explicit Step(BatchGridView& view) : view_(view) { view_.history_.begin(grid(), kNoChooser); }
    ~Step() {
        view_.history_.end(grid(), kNoChooser);
        view_.model_->redraw();
    }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    GridModel& grid() { return view_.model_->grid(); }

private:
    BatchGridView& view_;
};

BatchGridView::BatchGridView(const GridModel& grid, std::set<int> typed, int lastSelected, QWidget* parent)
    : QTableView(parent),
      model_(new BatchGridModel(grid, typed, this)),
      made_(grid),
      typed_(std::move(typed)),
      last_selected_(lastSelected),
      popup_(new QMenu(this)) {
    setModel(model_);
    setItemDelegate(new GridCellDelegate(this));
    setSelectionMode(ContiguousSelection);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(72);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The number and row-label columns are narrow; results with their
    // remarks ("0.3759(校正)") are wide.
    setColumnWidth(0, 48);
    setColumnWidth(1, 40);
    for (int col = 5; col < model_->columnCount(); ++col) setColumnWidth(col, 110);
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int col = 0; col < model_->columnCount(); ++col) width += columnWidth(col);
    setMinimumWidth(std::min(width, 420));
}

const GridModel& BatchGridView::gridModel() const { return model_->grid(); }

void BatchGridView::setGrid(const GridModel& grid) {
    const int row = currentGridRow(), col = currentGridColumn();
    {
        Step step(*this);
        step.grid().overwrite(grid);
    }
    setCurrentCell(row, col);
}

void BatchGridView::setCurrentCell(int row, int col) {
    const QModelIndex index = model_->index(std::clamp(row, 1, model_->rowCount()) - 1,
                                            std::clamp(col, 0, model_->columnCount() - 1));
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

int BatchGridView::currentGridRow() const { return currentIndex().isValid() ? currentIndex().row() + 1 : 1; }

int BatchGridView::currentGridColumn() const { return currentIndex().isValid() ? currentIndex().column() : 0; }

GridRect BatchGridView::selectionRect() const {
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty()) return {currentGridRow(), currentGridColumn(), currentGridRow(), currentGridColumn()};
    GridRect rect{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const QItemSelectionRange& range : selection) {
        rect.top = std::min(rect.top, range.top() + 1);
        rect.left = std::min(rect.left, range.left());
        rect.bottom = std::max(rect.bottom, range.bottom() + 1);
        rect.right = std::max(rect.right, range.right());
    }
    return rect;
}

void BatchGridView::copySelection() {
    QApplication::clipboard()->setText(QString::fromStdString(StringGridSelectText(gridModel(), selectionRect())));
}

// A block no wider than the count columns, pasted on a label, goes to the
// first count column: the counts copied from elsewhere land where they
// belong. A wider one (a copy that took the labels along) keeps its place.
// Either way the labels are never written over.
void BatchGridView::pasteClipboard() {
    const std::string text = QApplication::clipboard()->text().toStdString();
    if (text.empty()) return;
    int col = currentGridColumn();
    if (!userColumn(col) && col < firstWalked()) {
        std::size_t width = 0;
        for (const auto& line : parseClipboardText(text)) width = std::max(width, line.size());
        if (width <= typed_.size()) col = firstWalked();
    }
    PasteOverflow dropped;
    {
        Step step(*this);
        GridModel pasted = step.grid();
        const GridRect written = pasteBlock(pasted, currentGridRow(), col, text, &dropped);
        for (int c = written.left; c <= written.right; ++c)
            if (userColumn(c))
                for (int r = written.top; r <= written.bottom; ++r) step.grid().setCell(r, c, pasted.cell(r, c));
    }
    if (const QString told = droppedNotice(dropped); !told.isEmpty()) emit notice(told);
}

void BatchGridView::cleanSelection() {
    const GridRect rect = selectionRect();
    Step step(*this);
    for (int col = rect.left; col <= rect.right; ++col)
        if (userColumn(col))
            for (int row = rect.top; row <= rect.bottom; ++row) step.grid().setCell(row, col, "");
}

void BatchGridView::cutSelection() {
    copySelection();
    cleanSelection();
}

// The grid as the window opened it: the counts emptied, the table numbers
// and row labels as they were made, whatever became of them.
void BatchGridView::clearAll() {
    Step step(*this);
    GridModel& grid = step.grid();
    for (int col = 0; col < grid.columnCount(); ++col)
        for (int row = 1; row < grid.rowCount(); ++row)
            if (grid.cell(row, col) != made_.cell(row, col)) grid.setCell(row, col, made_.cell(row, col));
}

void BatchGridView::undo() { restore(&GridHistory::undo); }

void BatchGridView::redo() { restore(&GridHistory::redo); }

void BatchGridView::restore(bool (GridHistory::*move)(GridModel&, ColumnChooser&)) {
    ColumnChooser unused = kNoChooser;
    if ((history_.*move)(model_->grid(), unused)) model_->redraw();
}

void BatchGridView::selectColumns() {
    selectionModel()->select(QItemSelection(model_->index(0, 1), model_->index(model_->rowCount() - 1, last_selected_)),
                             QItemSelectionModel::ClearAndSelect);
}

int BatchGridView::lastWalked() const { return typed_.empty() ? model_->columnCount() - 1 : *typed_.rbegin(); }

void BatchGridView::moveRight() {
    const QModelIndex next = moveCursor(MoveNext, Qt::NoModifier);
    if (next.isValid()) setCurrentCell(next.row() + 1, next.column());
}

// Enter and Tab go on to the next cell to be typed in, from the last count
// column to the first of the next row; the labels between are passed over.
QModelIndex BatchGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action != MoveNext && action != MovePrevious) return QTableView::moveCursor(action, modifiers);
    int row = currentGridRow(), col = currentGridColumn();
    if (action == MoveNext) {
        do {
            if (col < lastWalked()) {
                ++col;
            } else if (row < model_->rowCount()) {
                ++row;
                col = firstWalked();
            } else {
                return currentIndex();
            }
        } while (!userColumn(col));
    } else {
        do {
            if (col > firstWalked()) {
                --col;
            } else if (row > 1) {
                --row;
                col = lastWalked();
            } else {
                return currentIndex();
            }
        } while (!userColumn(col));
    }
    return model_->index(row - 1, col);
}

// Keys typed where no editor opens stay there: Qt's search by typing would
// move the cursor to another row, and the next value typed with it.
void BatchGridView::keyboardSearch(const QString&) {}

void BatchGridView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && state() == EditingState) return;
    if (enter) {
        moveRight();
        return;
    }
    QTableView::keyPressEvent(event);
}

void BatchGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableView::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::SubmitModelCache) moveRight();
}

void BatchGridView::commitData(QWidget* editor) {
    Step step(*this);
    QTableView::commitData(editor);
}

void BatchGridView::contextMenuEvent(QContextMenuEvent* event) { popup_->exec(event->globalPos()); }

}  // namespace velmora
