/*
 * Builds the items of a grid-column combo box: the optional leading item, then C1 to C10, so
 * columnItems("无") gives 11 items and an empty first gives 10.
 */
#include "app/pages/raw/title_pages.h"

namespace velmora {

QStringList columnItems(const QString& first) {
    QStringList items;
    if (!first.isEmpty()) items << first;
    for (int c = 1; c <= 10; ++c) items << QString("C%1").arg(c);
    return items;
}

}  // namespace velmora
