#pragma once
// Draws a grid cell's text inside 2-pixel margins, in the colour the model
// gives it (red for negative numbers) even when the cell is selected.
#include <QStyledItemDelegate>

namespace velmora {

class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace velmora
