#pragma once
// What the grid tests do to a grid as a user would: read a cell, drag a
// selection, type into a cell.
#include <QApplication>
#include <QTest>
#include <string>

#include "app/grids/grid_view.h"

namespace velmora {

inline std::string cellText(const GridView& view, int row, int col) {
    return std::string(view.gridModel().cell(row, col));
}

// Selects grid cells (top, left) .. (bottom, right) as a drag from the
// top-left leaves them: the cursor at the bottom-right corner.
inline void selectCells(GridView& view, int top, int left, int bottom, int right) {
    view.setCurrentCell(top, left);
    const QModelIndex from = view.model()->index(top - 1, left - 1);
    const QModelIndex to = view.model()->index(bottom - 1, right - 1);
    view.selectionModel()->setCurrentIndex(to, QItemSelectionModel::NoUpdate);
    view.selectionModel()->select(QItemSelection(from, to), QItemSelectionModel::ClearAndSelect);
}

// The first key opens the cell's editor, the rest go to it, Enter ends it.
// Any grid with setCurrentCell: the main grids and the batch window's.
template <class View>
void typeInto(View& view, int row, int col, const QString& text) {
    view.setFocus();
    view.setCurrentCell(row, col);
    QTest::keyClicks(&view, text.left(1));
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && editor != &view);
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text over once the event loop runs.
    QCoreApplication::processEvents();
}

}  // namespace velmora
