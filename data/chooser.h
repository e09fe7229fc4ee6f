#pragma once
// Keeping the column chooser. Entries are addressed by column number, so a
// dialog that kept C1 and C3 followed by automatic marking of C5 gives
// C1, C3, C4, C5 and never lists a column twice.
#include <optional>
#include <string>
#include <vector>

#include "data/grid_model.h"

namespace velmora {

// Columns of the checked entries, in list (= column) order.
std::vector<int> checkedColumns(const ColumnChooser& chooser);
bool isChecked(const ColumnChooser& chooser, int column);

// Makes sure the chooser lists columns up to `column` (appending the missing
// ones unchecked) and the column itself, then checks it.
void tickColumn(ColumnChooser& chooser, int column);
// A user's click on an entry's check box; checking an unlisted column adds it.
void setColumnChecked(ColumnChooser& chooser, int column, bool checked);
// The restore command "还原": C1 and C2 checked, C3 and C4 not.
void restoreDefaultChooser(ColumnChooser& chooser);

// The choose-columns dialog: one line per data column of the grid,
// "C<c>" or "C<c>(<name>)", ticked as the chooser has it.
struct ChooserLine {
    int column = 0;
    std::string caption;
    bool ticked = false;
};
std::vector<ChooserLine> chooserDialogLines(const GridModel& grid, const ColumnChooser& chooser);
// "确定": one checked entry per ticked line, in column order.
ColumnChooser chooserFromLines(const std::vector<ChooserLine>& lines);

}  // namespace velmora
