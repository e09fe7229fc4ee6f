#pragma once
// Draws a grid cell's text inside 2-pixel margins, elided to the cell, in the
// colour the model gives it (red for negative numbers) even when the cell is
// selected. Edits a cell in a line edit that keeps texts of any length; a
// text too long to edit briskly is not loaded into it: the editor opens
// empty, what is typed replaces the text, and an untouched editor keeps it.
#include <QStyledItemDelegate>

namespace velmora {

class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // Texts longer than this (in characters) open an empty editor.
    static constexpr qsizetype kLongText = 10000;
};

}  // namespace velmora
