#include <QPushButton>

#include "app/pages/raw/title_pages.h"

namespace velmora {

QPushButton* calculateButton(Page* page, const QString& name, const QString& action,
                             const QString& caption) {
    auto* button = new QPushButton(caption, page);
    button->setObjectName(name);
    button->setProperty(kActionProperty, action);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, page,
                     [page, action] { emit page->calculateRequested(action); });
    return button;
}

QStringList columnItems(const QString& first) {
    QStringList items;
    if (!first.isEmpty()) items << first;
    for (int c = 1; c <= 10; ++c) items << QString("C%1").arg(c);
    return items;
}

}  // namespace velmora
