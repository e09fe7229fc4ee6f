/*
 * Replaces the styled header section with a flat fill from the model's BackgroundRole, right and
 * bottom divider lines in the palette's mid colour, and the DisplayRole text centred inside
 * 2-pixel margins.
 */
#include "app/grids/grid_header.h"

#include <QPainter>

namespace velmora {

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid() || !model()) return;
    const QVariant background = model()->headerData(logicalIndex, orientation(), Qt::BackgroundRole);
    painter->save();
    // Without a brush from the model the section falls back to the palette's button brush.
    painter->fillRect(rect, background.canConvert<QBrush>() ? background.value<QBrush>() : palette().button());
    painter->setPen(palette().color(QPalette::Mid));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->setFont(font());
    painter->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignCenter,
                      model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString());
    painter->restore();
}

}  // namespace velmora
