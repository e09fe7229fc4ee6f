#pragma once
// "选择计算列": ticks the grid's data columns to analyse.
#include <QDialog>
#include <vector>

#include "data/chooser.h"

class QListWidget;

namespace velmora {

class ChooseColumnsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ChooseColumnsDialog(QWidget* parent = nullptr);

    // Fills the list from the grid and ticks the chooser's checked columns.
    void load(const GridModel& grid, const ColumnChooser& chooser);
    // The chooser "确定" builds: the ticked columns, in column order.
    ColumnChooser chosen() const;

private:
    QListWidget* list_;
    std::vector<ChooserLine> lines_;
};

}  // namespace velmora
