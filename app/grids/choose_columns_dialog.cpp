/*
 * Shows the column chooser as a checkable list and turns the ticks back into a chooser. load
 * stores the lines built from the grid and chooser in lines_ and adds one item per line in the
 * same order. chosen relies on that order and pairs list item i with line i, so load must run
 * before chosen.
 */
#include "app/grids/choose_columns_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/fonts.h"
#include "data/chooser.h"

namespace velmora {

ChooseColumnsDialog::ChooseColumnsDialog(QWidget* parent) : QDialog(parent), list_(new QListWidget(this)) {
    setWindowTitle(QStringLiteral("选择计算列"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(268, 435);
    // Goes through installedFamily so the captions still render on systems where 宋体 is missing.
    setFont(QFont(installedFamily(QStringLiteral("宋体"))));
    list_->setObjectName(QStringLiteral("xzjslCheckListBox1"));

    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QStringLiteral("xzjslButton1"));
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    cancel->setObjectName(QStringLiteral("xzjslButton2"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
}

void ChooseColumnsDialog::load(const GridModel& grid, const ColumnChooser& chooser) {
    // Clearing first keeps item positions in step with lines_, which is replaced on the next line.
    list_->clear();
    lines_ = chooserDialogLines(grid, chooser);
    for (const ChooserLine& line : lines_) {
        auto* item = new QListWidgetItem(QString::fromStdString(line.caption), list_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(line.ticked ? Qt::Checked : Qt::Unchecked);
    }
}

ColumnChooser ChooseColumnsDialog::chosen() const {
    // Starts from a copy of the loaded lines so each line keeps all its other fields; only the
    // tick is overwritten from the list.
    std::vector<ChooserLine> lines = lines_;
    for (int i = 0; i < list_->count(); ++i) lines[std::size_t(i)].ticked = list_->item(i)->checkState() == Qt::Checked;
    return chooserFromLines(lines);
}

}  // namespace velmora
