#pragma once
// Draws a grid cell's text inside 2-pixel margins, elided to the cell, in the
// colour the model gives it (red for negative numbers) even when the cell is
// selected. Edits a cell in a line edit that keeps texts of any length; a
// text too long to edit briskly is not loaded into it: the editor opens
// empty, what is typed replaces the text, and an untouched editor keeps it.
#include <QStyledItemDelegate>
#include <string_view>

namespace velmora {

// What a cell shows of a long text: a prefix no cell is wide enough to show
// whole, cut on a character boundary and ended with "…", so that drawing and
// measuring never walk a pasted text of megabytes. Models give it as the
// display text and the full text only for editing.
inline constexpr std::size_t kShownCellBytes = 4000;
QString shownCellText(std::string_view text);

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
