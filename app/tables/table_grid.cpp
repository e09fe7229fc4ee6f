/*
 * Shows a CriticalTable read-only in a table view. TableGridModel gives each cell's text,
 * alignment and colours, and treats the first header_rows rows and column 0 as headers. TableGrid
 * selects single whole rows and passes its current cell to the model. The model then highlights
 * the header cells of that row and column and repaints both the old and the new ones. Copy puts
 * the current row on the clipboard as tab-separated text.
 */
#include "app/tables/table_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

#include "numeric/rounding.h"

namespace velmora {

TableGridModel::TableGridModel(const CriticalTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

int TableGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : table_.rows; }

int TableGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.columns;
}

// With header_rows 2, the cells (0,3), (1,3) and (5,0) are headers, and (2,3) is not.
bool TableGridModel::isHeader(int row, int column) const { return row < table_.header_rows || column == 0; }

QColor TableGridModel::activeCaptionColour() { return QColor(0x99, 0xB4, 0xD1); }

QVariant TableGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row(), column = index.column();
    const std::string_view text = table_.cell(row, column);
    const bool header = isHeader(row, column);
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    case Qt::TextAlignmentRole:
        return header ? int(Qt::AlignCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole: {
        if (!header) return {};
        // Highlighted are the row header of the current data row and the column headers above the
        // current column; the header corner at column 0 and the top rows is never highlighted,
        // since the first test needs a data row and the second needs column > 0.
        const bool current = (column == 0 && row == current_row_ && row >= table_.header_rows) ||
                             (row < table_.header_rows && column == current_column_ && column > 0);
        return current ? activeCaptionColour() : QApplication::palette().color(QPalette::Button);
    }
    case Qt::ForegroundRole: {
        // Only data cells that parse as a negative number turn red; headers and cells that are not
        // numbers keep the window text colour.
        const auto value = TryStrToFloat(text);
        return !header && value && *value < 0 ? QColor(Qt::red)
                                              : QApplication::palette().color(QPalette::WindowText);
    }
    default:
        return {};
    }
}

// Header cells are neither selectable nor reachable, as fixed cells are.
Qt::ItemFlags TableGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || isHeader(index.row(), index.column())) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void TableGridModel::setCurrentCell(int row, int column) {
    // Both positions are repainted, so the old headers lose the highlight and the new ones gain
    // it; a -1 repaints nothing on that axis.
    const int old_row = current_row_, old_column = current_column_;
    current_row_ = row;
    current_column_ = column;
    repaintHeaders(old_row, old_column);
    repaintHeaders(row, column);
}

void TableGridModel::repaintHeaders(int row, int column) {
    if (row >= 0) emit dataChanged(index(row, 0), index(row, 0), {Qt::BackgroundRole});
    // With no header rows there are no column headers, and index(-1, column) is never asked for.
    if (column >= 0 && table_.header_rows > 0)
        emit dataChanged(index(0, column), index(table_.header_rows - 1, column), {Qt::BackgroundRole});
}

QString TableGridModel::rowText(int row) const {
    QStringList cells;
    // Every column, key column 0 included, is joined by tabs and ended with CRLF.
    for (int column = 0; column < table_.columns; ++column) cells << data(index(row, column), Qt::DisplayRole).toString();
    return cells.join('\t') + "\r\n";
}

TableGrid::TableGrid(const CriticalTable& table, QWidget* parent)
    : QTableView(parent), model_(new TableGridModel(table, this)) {
    setObjectName(QString::fromUtf8(table.grid.data(), qsizetype(table.grid.size())));
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The header stays hidden but still sets the row height, here 22 pixels.
    verticalHeader()->setDefaultSectionSize(22);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    resizeColumnsToContents();
}

void TableGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // When there is no current cell the model gets -1, -1, which clears the highlight.
    model_->setCurrentCell(current.isValid() ? current.row() : -1, current.isValid() ? current.column() : -1);
}

// The selected row, key included, so a pasted row says which degrees of
// freedom it holds.
void TableGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        const QModelIndex current = currentIndex();
        // With no current cell the clipboard is set to empty text.
        QApplication::clipboard()->setText(current.isValid() ? model_->rowText(current.row()) : QString());
        return;
    }
    QTableView::keyPressEvent(event);
}

// A key typed by mistake leaves the cursor where it is, as in every grid
// of the program: Qt's search by typing would jump to another row.
void TableGrid::keyboardSearch(const QString&) {}

}  // namespace velmora
