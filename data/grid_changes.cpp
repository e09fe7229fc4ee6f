/*
 * Records edits as a flat list of steps and replays that list in either direction. A cell step
 * points at its before and after texts, which are stored back to back in one string. A resize step
 * is marked by a negative row and indexes the list of sizes.
 */
#include "data/grid_changes.h"


#include "data/grid_model.h"

namespace velmora {

void GridChanges::cellWritten(int row, int col, std::string_view before, std::string_view after) {
    // The offset is taken before appending, so the before text starts there and the after text
    // follows it.
    steps_.push_back({row, col, static_cast<std::uint32_t>(texts_.size()),
                      static_cast<std::uint32_t>(before.size()), static_cast<std::uint32_t>(after.size())});
    texts_ += before;
    texts_ += after;
}

void GridChanges::resized(int rows_before, int cols_before, int rows_after, int cols_after) {
    steps_.push_back({-1, -1, static_cast<std::uint32_t>(sizes_.size()), 0, 0});
    sizes_.push_back({rows_before, cols_before, rows_after, cols_after});
}

void GridChanges::compact() {
    steps_.shrink_to_fit();
    sizes_.shrink_to_fit();
    texts_.shrink_to_fit();
}

std::size_t GridChanges::bytes() const {
    return steps_.capacity() * sizeof(Step) + sizes_.capacity() * sizeof(Sizes) + texts_.capacity();
}

void GridChanges::undo(GridModel& grid) const {
    // Steps run last to first because a shrink records its emptied cells before the resize. Undo
    // must restore the size first, since setCell ignores rows outside the grid and could not
    // refill them otherwise.
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
        const Step& step = *it;
        if (step.row < 0) {
            const Sizes& s = sizes_[step.offset];
            grid.resize(s.rows_before, s.cols_before);
        } else {
            grid.setCell(step.row, step.col, std::string_view(texts_).substr(step.offset, step.before_size));
        }
    }
}

void GridChanges::redo(GridModel& grid) const {
    for (const Step& step : steps_) {
        if (step.row < 0) {
            const Sizes& s = sizes_[step.offset];
            grid.resize(s.rows_after, s.cols_after);
        } else {
            grid.setCell(step.row, step.col,
                         std::string_view(texts_).substr(step.offset + step.before_size, step.after_size));
        }
    }
}

}  // namespace velmora
