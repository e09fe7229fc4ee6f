#pragma once
// The editable string grids: SGrid3 (raw data), SGrid1 (R×C counts) and
// SGrid2 (R×R counts). A QTableView over an adapter of the engine's
// GridModel; the model's row 0 and column 0 are shown as the headers.
#include <QTableView>
#include <functional>
#include <utility>

#include "data/grid_history.h"
#include "data/grid_model.h"
#include "data/grid_text.h"

class QAction;
class QKeySequence;
class QMenu;

namespace velmora {

enum class GridKind { RawData, Table, SquareTable };

class GridTableModel;

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(GridKind kind, QWidget* parent = nullptr);

    // Everything written to the grid while a Step lives, by the view or
    // straight into gridModel(), is one step of the grid's undo history.
    class Step {
    public:
        explicit Step(GridView& view);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        GridView& view_;
    };

    GridKind kind() const { return kind_; }
    GridModel& gridModel();
    const GridModel& gridModel() const;
    // Replaces the contents (e.g. with an outcome's grid) as one undoable
    // step, writing only the cells that differ, and redraws.
    void setGrid(const GridModel& grid);
    // After writing into gridModel() directly: redraw, and in the raw grid
    // mark the gaps of every column.
    void reloadGrid();
    // The raw grid gets rows + 2 rows; it never shrinks below its data.
    void setDataRowCount(int rows);

    // The raw grid's column chooser (the chooser strip shows it).
    const ColumnChooser& chooser() const { return chooser_; }
    void setChooser(const ColumnChooser& chooser);
    void setColumnChecked(int column, bool checked);

    // The current cell and selection in grid coordinates.
    int currentGridRow() const;
    int currentGridColumn() const;
    void setCurrentCell(int row, int col);
    GridRect selectionRect() const;

    // grid3Pop1, hclPopupMenu1 or rrPopupMenu1 by kind.
    QMenu* popupMenu() const { return popup_; }

    // The count grids: the sizes a pasted table is brought within.
    void setTableBounds(const TableBounds& bounds) { bounds_ = bounds; }
    // The count grids: how many rows and columns, from (1, 1), hold the
    // counts typed in, without the totals and derived columns a calculation
    // writes beside them. Enter walks these. Without one, the rows and
    // columns before a trailing "合计" row and column.
    using DataSize = std::function<std::pair<int, int>()>;
    void setDataSize(DataSize size) { data_size_ = std::move(size); }

public slots:
    void selectAllCells();   // "全选"
    void cutSelection();     // "剪切"
    void copySelection();    // "复制"
    void pasteClipboard();   // "粘贴": block form, whole table in the count grids
    void deleteSelection();  // "删除" / "清除"
    void cleanAll();         // "清空" of the count grids; in the raw grid clearGrid()
    void clearGrid();        // aclear_grid3: widths back, all cells emptied, chooser restored
    void chooseFont();
    void increaseFont();
    void decreaseFont();
    void resetChooser();     // restoreDefaultChooser "还原"
    void undo();             // "撤销"
    void redo();             // "重做"

signals:
    void gridChanged();
    void chooserChanged();
    // Enter in the bottom-right cell of a count grid.
    void calculateRequested();
    // Something the user should know that needs no box (a paste cut short).
    void notice(const QString& text);
    // A count grid took a table pasted whole, which sets its size.
    void tablePasted();
    // Ctrl+Z or Ctrl+Y put back an earlier state of the grid, its size too.
    void historyRestored();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void commitData(QWidget* editor) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyboardSearch(const QString& search) override;

private:
    void buildPopupMenu();
    bool keyForRawGrid(QKeyEvent* event);
    bool keyForTableGrid(QKeyEvent* event);
    void pasteKeyForm();
    void moveDown();
    void enterInTableGrid(bool ctrl);
    void moveTo(int row, int col);
    void addRows(int count);
    void addColumns(int count);
    void afterEdit(const GridRect& changed, ColumnChooser before);
    void resetColumnWidths();
    void setGridFont(const QFont& font);
    void beginStep();
    void endStep();
    void restore(bool (GridHistory::*move)(GridModel&, ColumnChooser&));
    void tellDropped(const PasteOverflow& dropped);
    std::pair<int, int> dataSize() const;

    GridKind kind_;
    GridTableModel* model_;
    ColumnChooser chooser_;
    QMenu* popup_ = nullptr;
    int default_column_width_;
    GridHistory history_;
    TableBounds bounds_;
    DataSize data_size_;
};

// What the status bar says of a paste cut short at the grid's edge; empty
// when nothing was dropped.
QString droppedNotice(const PasteOverflow& dropped);

// Shows `keys` beside a menu item that the grid's own key handling serves:
// the item's shortcut acts only in the menu itself, never in the grid.
void showShortcut(QAction* action, const QKeySequence& keys);

}  // namespace velmora
