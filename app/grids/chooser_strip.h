#pragma once
// The column chooser xzjslCheck1: one check box "C<c>" per chooser entry,
// beside the raw-data grid, kept in step with the grid's chooser.
#include <QWidget>
#include <vector>

#include "data/grid_model.h"

class QCheckBox;
class QHBoxLayout;

namespace velmora {

class GridView;
class ChooseColumnsDialog;

class ChooserStrip : public QWidget {
    Q_OBJECT
public:
    explicit ChooserStrip(GridView* grid, QWidget* parent = nullptr);

    const ColumnChooser& chooser() const;

public slots:
    void chooseColumns();  // axzjsl "选择": the choose-columns dialog
    void resetChooser();   // restoreDefaultChooser "还原"

private:
    void rebuild();

    GridView* grid_;
    QHBoxLayout* boxes_;
    std::vector<QCheckBox*> checks_;
    ChooseColumnsDialog* dialog_ = nullptr;
};

}  // namespace velmora
