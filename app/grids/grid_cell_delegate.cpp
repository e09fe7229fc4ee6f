#include "app/grids/grid_cell_delegate.h"

#include <QApplication>
#include <QPainter>

namespace velmora {

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QVariant foreground = index.data(Qt::ForegroundRole);
    QColor colour = opt.palette.color(QPalette::Text);
    if (foreground.canConvert<QBrush>())
        colour = foreground.value<QBrush>().color();
    else if (opt.state & QStyle::State_Selected)
        colour = opt.palette.color(QPalette::HighlightedText);
    painter->save();
    painter->setPen(colour);
    painter->setFont(opt.font);
    painter->drawText(opt.rect.adjusted(2, 0, -2, 0), int(opt.displayAlignment), text);
    painter->restore();
}

}  // namespace velmora
