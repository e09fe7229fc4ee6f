/*
 * Finds the Tab stops of a part by walking its window's focus chain once around, and uses them
 * either to give the part's last stop or to chain its stops after an anchor widget.
 */
#include "app/tab_order.h"

#include <QWidget>
#include <vector>

namespace velmora {

namespace {

std::vector<QWidget*> tabStops(const QWidget* part) {
    std::vector<QWidget*> stops;
    QWidget* const start = part->window();
    QWidget* widget = start;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && part->isAncestorOf(widget)) stops.push_back(widget);
        // The focus chain is circular, so the walk ends back at the window, and the stops keep
        // their chain order.
        widget = widget->nextInFocusChain();
    } while (widget != start);
    return stops;
}

}  // namespace

QWidget* lastTabStop(const QWidget* part, QWidget* otherwise) {
    const std::vector<QWidget*> stops = tabStops(part);
    return stops.empty() ? otherwise : stops.back();
}

void tabAfter(QWidget* anchor, const QWidget* part) {
    for (QWidget* stop : tabStops(part)) {
        QWidget::setTabOrder(anchor, stop);
        anchor = stop;
    }
}

}  // namespace velmora
