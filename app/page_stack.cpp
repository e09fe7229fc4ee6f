/*
 * Reports the current page's size hints instead of the largest page's, and asks the layout to
 * measure again on each page change.
 */
#include "app/page_stack.h"

namespace velmora {

PageStack::PageStack(QWidget* parent) : QStackedWidget(parent) {
    connect(this, &QStackedWidget::currentChanged, this, &QWidget::updateGeometry);
}

QSize PageStack::sizeHint() const { return currentWidget() ? currentWidget()->sizeHint() : QSize(); }

QSize PageStack::minimumSizeHint() const {
    return currentWidget() ? currentWidget()->minimumSizeHint() : QSize();
}

}  // namespace velmora
