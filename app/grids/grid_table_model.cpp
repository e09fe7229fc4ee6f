/*
 * Adapts a GridModel to QAbstractTableModel, shifting every index by one so grid row 0 and column
 * 0 serve as header text. shown_rows_ and shown_cols_ hold the counts the views were last told;
 * syncSize compares them with the grid and emits the matching insert or remove notifications, so
 * code that resizes the grid directly must call syncSize, cellsChanged or reload afterwards. Edits
 * through setData write the grid and emit cellEdited in grid coordinates. current_row_ and
 * current_col_ pick the header sections painted in the button colour.
 */
#include "app/grids/grid_table_model.h"

#include <QBrush>
#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include "app/grids/grid_cell_delegate.h"
#include "app/grids/grid_view.h"
#include "numeric/rounding.h"

namespace velmora {
namespace {

// 0xFCEEDE as the program's colour value (blue, green, red from the top).
const QColor kNameRowColour(0xDE, 0xEE, 0xFC);
const QColor kNegativeColour(0xFF, 0x00, 0x00);

// A byte view over the array's data; it is valid only while the QByteArray lives.
std::string_view view(const QByteArray& bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

}  // namespace

GridTableModel::GridTableModel(GridKind kind, QObject* parent)
    : QAbstractTableModel(parent), kind_(kind) {}

// Any valid parent has zero rows, which keeps the model flat.
int GridTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_rows_; }

int GridTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shown_cols_; }

bool GridTableModel::isNegativeNumber(std::string_view text) {
    // A text too long to show whole is no number the grid colours.
    if (text.empty() || text.size() > kShownCellBytes) return false;
    // A parsed negative zero is not below zero, so "-0" stays uncoloured.
    const auto value = TryStrToFloat(text);
    return value && *value < 0;
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // Qt row 0 is grid row 1; in a raw-data grid that row holds the names and is centred and
    // tinted.
    const int row = index.row() + 1;
    const std::string_view text = grid_.cell(row, index.column() + 1);
    const bool name_row = kind_ == GridKind::RawData && row == 1;
    switch (role) {
        case Qt::DisplayRole:
            // Display gets the shortened text and editing the full one, so painting never handles
            // more than kShownCellBytes bytes of a cell.
            return shownCellText(text);
        case Qt::EditRole:
            return QString::fromUtf8(text.data(), qsizetype(text.size()));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignVCenter | (name_row ? Qt::AlignHCenter : Qt::AlignRight));
        case Qt::ForegroundRole:
            if (isNegativeNumber(text)) return QBrush(kNegativeColour);
            return {};
        case Qt::BackgroundRole:
            if (name_row) return QBrush(kNameRowColour);
            return {};
        default:
            return {};
    }
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    // The UTF-8 bytes live in text for as long as setCell reads the view made from them.
    const QByteArray text = value.toString().toUtf8();
    grid_.setCell(index.row() + 1, index.column() + 1, view(text));
    emit dataChanged(index, index);
    // cellEdited reports grid coordinates, one more than the Qt row and column.
    emit cellEdited(index.row() + 1, index.column() + 1);
    return true;
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

QString GridTableModel::headerText(int section, Qt::Orientation orientation) const {
    const int number = section + 1;
    if (kind_ != GridKind::RawData) {
        // Grids other than raw data take their header texts from grid row 0 and column 0.
        return shownCellText(orientation == Qt::Horizontal ? grid_.cell(0, number) : grid_.cell(number, 0));
    }
    // Raw-data headers are generated: columns C1, C2 and so on; the first row reads 变量 and later
    // rows count from 1, so Qt row 1 reads 1.
    if (orientation == Qt::Horizontal) return QStringLiteral("C%1").arg(number);
    if (number == 1) return QStringLiteral("变量");
    return QString::number(number - 1);
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    switch (role) {
        case Qt::DisplayRole:
            return headerText(section, orientation);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignCenter);
        case Qt::BackgroundRole: {
            const int current = orientation == Qt::Horizontal ? current_col_ : current_row_;
            const QPalette palette = QGuiApplication::palette();
            // The current section uses the palette's button colour and every other section the
            // base colour, from the application palette.
            return QBrush(section == current ? palette.color(QPalette::Button) : palette.color(QPalette::Base));
        }
        default:
            return {};
    }
}

void GridTableModel::syncSize() {
    // A grid of R rows shows R - 1 Qt rows, since row 0 is the header; the max keeps an empty grid
    // at zero.
    const int rows = std::max(grid_.rowCount() - 1, 0);
    const int cols = std::max(grid_.columnCount() - 1, 0);
    // Only the rows gained or lost are announced; growing from 5 to 8 shown rows inserts Qt rows 5
    // to 7.
    if (rows > shown_rows_) {
        beginInsertRows({}, shown_rows_, rows - 1);
        // The count changes between begin and end, so views see the old size before and the new
        // one after.
        shown_rows_ = rows;
        endInsertRows();
    } else if (rows < shown_rows_) {
        beginRemoveRows({}, rows, shown_rows_ - 1);
        shown_rows_ = rows;
        endRemoveRows();
    }
    if (cols > shown_cols_) {
        beginInsertColumns({}, shown_cols_, cols - 1);
        shown_cols_ = cols;
        endInsertColumns();
    } else if (cols < shown_cols_) {
        beginRemoveColumns({}, cols, shown_cols_ - 1);
        shown_cols_ = cols;
        endRemoveColumns();
    }
}

void GridTableModel::cellsChanged(const GridRect& rect) {
    syncSize();
    // Converts the grid rectangle to Qt indices and clips it to the shown area; grid rows 0 to 3
    // become Qt rows 0 to 2.
    const int top = std::max(rect.top - 1, 0);
    const int left = std::max(rect.left - 1, 0);
    const int bottom = std::min(rect.bottom - 1, shown_rows_ - 1);
    const int right = std::min(rect.right - 1, shown_cols_ - 1);
    if (top <= bottom && left <= right) emit dataChanged(index(top, left), index(bottom, right));
    // A rectangle reaching row 0 touched header text, so every horizontal section is refreshed; a
    // rectangle reaching column 0 does the same for the vertical header.
    if (rect.top <= 0 && shown_cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, shown_cols_ - 1);
    if (rect.left <= 0 && shown_rows_ > 0) emit headerDataChanged(Qt::Vertical, 0, shown_rows_ - 1);
}

void GridTableModel::reload() {
    beginResetModel();
    // A full reset for wholesale replacements; the counts are set between begin and end, as with
    // the incremental changes.
    shown_rows_ = std::max(grid_.rowCount() - 1, 0);
    shown_cols_ = std::max(grid_.columnCount() - 1, 0);
    endResetModel();
}

void GridTableModel::setCurrentCell(int qt_row, int qt_col) {
    // Both the old and the new sections are refreshed so the old highlight is cleared; indices
    // outside the shown range, such as the initial -1, are skipped.
    const int old_row = std::exchange(current_row_, qt_row);
    const int old_col = std::exchange(current_col_, qt_col);
    for (int section : {old_row, qt_row})
        if (section >= 0 && section < shown_rows_) emit headerDataChanged(Qt::Vertical, section, section);
    for (int section : {old_col, qt_col})
        if (section >= 0 && section < shown_cols_) emit headerDataChanged(Qt::Horizontal, section, section);
}

}  // namespace velmora
