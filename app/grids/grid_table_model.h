#pragma once
// The Qt face of a GridModel: Qt row r, column c is grid cell (r + 1, c + 1);
// the grid's row 0 and column 0 become the header sections. Texts are
// converted only when a cell is shown, so large grids cost no Qt objects.
#include <QAbstractTableModel>

#include "data/grid_model.h"
#include "data/grid_text.h"

namespace velmora {

enum class GridKind;

class GridTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridTableModel(GridKind kind, QObject* parent = nullptr);

    GridModel& grid() { return grid_; }
    const GridModel& grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Tells the views how the grid changed after it was edited directly:
    // rows and columns added or removed, then the cells of `rect` redrawn.
    void syncSize();
    void cellsChanged(const GridRect& rect);
    void reload();

    // The header sections of the current cell are painted highlighted.
    void setCurrentCell(int qt_row, int qt_col);

    static bool isNegativeNumber(std::string_view text);

signals:
    // A cell was typed into (grid coordinates).
    void cellEdited(int row, int col);

private:
    QString headerText(int section, Qt::Orientation orientation) const;

    GridKind kind_;
    GridModel grid_;
    int shown_rows_ = 0;
    int shown_cols_ = 0;
    int current_row_ = -1;
    int current_col_ = -1;
};

}  // namespace velmora
