/*
 * Paints cell text itself so it can be elided and drawn in the model's foreground colour, and
 * edits cells in a frameless line edit. setEditorData tags the editor with a property when the
 * text is too long to load. setModelData reads that tag and skips the write when the editor was
 * never typed into, so opening and closing an editor over a long text keeps that text.
 */
#include "app/grids/grid_cell_delegate.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <climits>

namespace velmora {

QString shownCellText(std::string_view text) {
    if (text.size() <= kShownCellBytes) return QString::fromUtf8(text.data(), qsizetype(text.size()));
    // Backs the cut up over UTF-8 continuation bytes (10xxxxxx) until it sits on a lead byte; a
    // three-byte character starting at byte 3999 gives cut 3999, and the whole character is
    // dropped.
    std::size_t cut = kShownCellBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    // Ends the prefix with U+2026, the horizontal ellipsis.
    return QString::fromUtf8(text.data(), qsizetype(cut)) + QChar(0x2026);
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // The style draws background, focus and selection with the text removed; the text is drawn
    // afterwards so its colour can be chosen here.
    opt.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QVariant foreground = index.data(Qt::ForegroundRole);
    QColor colour = opt.palette.color(QPalette::Text);
    // A foreground from the model wins even on selected cells; only cells without one switch to
    // the highlighted-text colour when selected.
    if (foreground.canConvert<QBrush>())
        colour = foreground.value<QBrush>().color();
    else if (opt.state & QStyle::State_Selected)
        colour = opt.palette.color(QPalette::HighlightedText);
    painter->save();
    painter->setPen(colour);
    painter->setFont(opt.font);
    // The text is elided to the width left after the 2-pixel margins on both sides.
    const QRect area = opt.rect.adjusted(2, 0, -2, 0);
    painter->drawText(area, int(opt.displayAlignment), opt.fontMetrics.elidedText(text, Qt::ElideRight, area.width()));
    painter->restore();
}

namespace {

// Marks an editor opened empty over a long text.
constexpr const char* kReplacesLongText = "replacesLongText";

}  // namespace

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // Committing must never cut a cell short.
    editor->setMaxLength(INT_MAX);
    return editor;
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* edit = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // Compares in UTF-16 code units (QString size), not in the bytes shownCellText counts.
    const bool tooLong = text.size() > kLongText;
    edit->setProperty(kReplacesLongText, tooLong);
    if (tooLong) {
        edit->clear();
        edit->setPlaceholderText(QStringLiteral("长文本（%1字），输入即替换，Esc保留原文").arg(text.size()));
    } else {
        edit->setText(text);
    }
    // Resetting the flag means a later isModified() is true only if the user typed.
    edit->setModified(false);
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* edit = static_cast<QLineEdit*>(editor);
    // An empty editor over a long text that was never typed into writes nothing, so the original
    // text stays.
    if (edit->property(kReplacesLongText).toBool() && !edit->isModified()) return;
    model->setData(index, edit->text(), Qt::EditRole);
}

}  // namespace velmora
