#pragma once
// The batch window's two grids: row 0 of the grid model is the title row,
// every other row and every column (the table numbers in column 0
// included) is shown as a cell. Only the count columns of the input grid
// can be typed into, pasted into or emptied: its table numbers and row
// labels stay, and Enter and Tab walk the count columns alone. Every change
// is one step of the grid's undo history, and cells draw and edit long
// texts as the main grids do.
#include <QTableView>
#include <set>

#include "data/grid_history.h"
#include "data/grid_model.h"
#include "data/grid_text.h"

class QMenu;

namespace velmora {

class BatchGridModel;

class BatchGridView : public QTableView {
    Q_OBJECT
public:
    // `typed` are the grid columns the user types into (none: every column
    // is the user's to paste into and empty); `lastSelected` the last column
    // "全选" takes, from column 1.
    BatchGridView(const GridModel& grid, std::set<int> typed, int lastSelected, QWidget* parent = nullptr);

    const GridModel& gridModel() const;
    // Takes an outcome's grid as one undoable step.
    void setGrid(const GridModel& grid);
    void setCurrentCell(int row, int col);  // grid coordinates
    int currentGridRow() const;
    int currentGridColumn() const;
    GridRect selectionRect() const;
    QMenu* popupMenu() const { return popup_; }

public slots:
    void copySelection();   // "复制"
    void pasteClipboard();  // "粘贴": the block at the current cell, the grid not enlarged
    void cleanSelection();  // "清除": the selected cells emptied
    void cutSelection();    // "剪切"
    void clearAll();        // "清空": every row as the grid was made
    void selectColumns();   // "全选": columns 1 to the last selectable, all rows
    void undo();            // "撤销"
    void redo();            // "重做"

signals:
    // A paste cut short at the grid's edge, for the status bar.
    void notice(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void commitData(QWidget* editor) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyboardSearch(const QString& search) override;

private:
    class Step;

    void moveRight();
    void restore(bool (GridHistory::*move)(GridModel&, ColumnChooser&));
    bool userColumn(int col) const { return typed_.empty() || typed_.contains(col); }
    int firstWalked() const { return typed_.empty() ? 1 : *typed_.begin(); }
    int lastWalked() const;

    BatchGridModel* model_;
    const GridModel made_;
    std::set<int> typed_;
    int last_selected_;
    QMenu* popup_;
    GridHistory history_;
};

}  // namespace velmora
