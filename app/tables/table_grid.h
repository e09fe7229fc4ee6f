#pragma once
// A read-only grid of one printed critical-value table: whole rows are
// selected, the header rows and the key column are drawn like fixed cells,
// and those in the current row and column stand out in the active-caption
// colour. Ctrl+C copies the selected row.
#include <QAbstractTableModel>
#include <QTableView>

#include "tools/critical_tables.h"

namespace velmora {

class TableGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TableGridModel(const CriticalTable& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool isHeader(int row, int column) const;
    // The header cells of the old and the new current row and column are
    // repainted.
    void setCurrentCell(int row, int column);
    // The row as the clipboard takes it: cells tab-separated, CR LF after.
    QString rowText(int row) const;

    // The Windows active-caption colour that marks the current row's and
    // column's header cells.
    static QColor activeCaptionColour();

private:
    void repaintHeaders(int row, int column);

    const CriticalTable& table_;
    int current_row_ = -1;
    int current_column_ = -1;
};

class TableGrid : public QTableView {
    Q_OBJECT
public:
    TableGrid(const CriticalTable& table, QWidget* parent = nullptr);

    TableGridModel* tableModel() const { return model_; }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;

private:
    TableGridModel* model_;
};

}  // namespace velmora
