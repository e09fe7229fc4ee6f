/*
 * Builds a strip of two buttons and a horizontally scrolling row of check boxes that mirror the
 * grid view's column chooser. The strip holds no chooser state of its own: clicks are forwarded to
 * the GridView, the view emits chooserChanged, and rebuild then refreshes the boxes from the
 * view's chooser. The choose-columns dialog is created on first use and reused after that.
 */
#include "app/grids/chooser_strip.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>

#include "app/grids/choose_columns_dialog.h"
#include "app/grids/grid_view.h"

namespace velmora {

ChooserStrip::ChooserStrip(GridView* grid, QWidget* parent)
    : QWidget(parent), grid_(grid), boxes_(new QHBoxLayout) {
    setObjectName(QStringLiteral("xzjslCheck1"));
    auto* choose = new QPushButton(QStringLiteral("选择"), this);
    choose->setObjectName(QStringLiteral("axzjslButton1"));
    auto* reset = new QPushButton(QStringLiteral("还原"), this);
    reset->setObjectName(QStringLiteral("ahyjslButton1"));
    connect(choose, &QPushButton::clicked, this, &ChooserStrip::chooseColumns);
    connect(reset, &QPushButton::clicked, this, &ChooserStrip::resetChooser);

    auto* inner = new QWidget;
    boxes_->setContentsMargins(2, 0, 2, 0);
    inner->setLayout(boxes_);
    // The stretch stays after the boxes, which rebuild inserts in front of it, so the boxes pack
    // to the left.
    boxes_->addStretch();
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Only the horizontal direction scrolls; a long row of boxes never makes the strip taller.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(choose);
    layout->addWidget(reset);
    layout->addWidget(scroll, 1);
    // The height is fixed at the button's height plus 12 pixels, whatever the check boxes would
    // ask for.
    setFixedHeight(choose->sizeHint().height() + 12);

    connect(grid_, &GridView::chooserChanged, this, &ChooserStrip::rebuild);
    rebuild();
}

const ColumnChooser& ChooserStrip::chooser() const { return grid_->chooser(); }

void ChooserStrip::resetChooser() { grid_->resetChooser(); }

void ChooserStrip::chooseColumns() {
    if (!dialog_) dialog_ = new ChooseColumnsDialog(this);
    // Offsets are written in 96-dpi pixels and scaled by the screen's logical DPI; at 144 dpi the
    // scale is 1.5 and the dialog lands 105 and 150 pixels from the window's frame corner.
    const qreal dpi_scale = screen() ? screen()->logicalDotsPerInch() / 96.0 : 1.0;
    const QPoint corner = window()->frameGeometry().topLeft();
    dialog_->move(corner.x() + int(70 * dpi_scale), corner.y() + int(100 * dpi_scale));
    dialog_->load(grid_->gridModel(), grid_->chooser());
    // Only an accepted dialog replaces the chooser; cancelling leaves it as it was.
    if (dialog_->exec() == QDialog::Accepted) grid_->setChooser(dialog_->chosen());
}

// Check boxes are reused and only their captions and marks refreshed, so
// typing into the grid does not rebuild widgets.
void ChooserStrip::rebuild() {
    const auto& entries = grid_->chooser().entries;
    while (checks_.size() < entries.size()) {
        auto* box = new QCheckBox(this);
        boxes_->insertWidget(int(checks_.size()), box);
        const std::size_t position = checks_.size();
        // The lambda captures the box's position, not a column, and reads the entry's column at
        // click time, so a reused box follows whichever entry now sits at that position.
        connect(box, &QCheckBox::clicked, this, [this, position](bool checked) {
            grid_->setColumnChecked(grid_->chooser().entries[position].column, checked);
        });
        checks_.push_back(box);
    }
    for (std::size_t i = 0; i < checks_.size(); ++i) {
        QCheckBox* box = checks_[i];
        // Boxes beyond the entry count are hidden rather than deleted, so they are reused when the
        // entries grow again.
        box->setVisible(i < entries.size());
        if (i >= entries.size()) continue;
        // Signals stay blocked while the caption and mark are set from the chooser, so refreshing
        // never reaches back into the grid.
        const QSignalBlocker quiet(box);
        box->setText(QStringLiteral("C%1").arg(entries[i].column));
        box->setChecked(entries[i].checked);
    }
}

}  // namespace velmora
