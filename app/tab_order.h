#pragma once
// Tab visits a window's widgets in the order they joined it, so a part built
// after its neighbours (after the first frame, or when first shown) would be
// visited last. These put such a part back where it stands among them.
class QWidget;

namespace velmora {

// The last widget of `part` that Tab stops at; `otherwise` when there is none.
QWidget* lastTabStop(const QWidget* part, QWidget* otherwise);

// Tab reaches the stops of `part`, in their order, right after `anchor`.
void tabAfter(QWidget* anchor, const QWidget* part);

}  // namespace velmora
