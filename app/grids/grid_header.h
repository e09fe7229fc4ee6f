#pragma once
// A flat header: each section filled with the colour the model gives it, so
// the current row's and column's headers stand out in the button-face colour.
#include <QHeaderView>

namespace velmora {

class GridHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

}  // namespace velmora
