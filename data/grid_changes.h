#pragma once
// What edits did to a grid, written down while they happen, so that they can
// be taken back and done again. Only the cells written are kept, each with
// its text before and after, never a copy of the grid: a step costs what the
// edit touched.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class GridModel;

class GridChanges {
public:
    // Called by a GridModel that records into this (GridModel::record).
    void cellWritten(int row, int col, std::string_view before, std::string_view after);
    void resized(int rows_before, int cols_before, int rows_after, int cols_after);

    bool empty() const { return steps_.empty(); }
    // Gives back the room kept for further steps once recording is over.
    void compact();
    // Bytes held, for bounding a history of steps.
    std::size_t bytes() const;

    // The grid as it was before the recorded edits, and after them again.
    void undo(GridModel& grid) const;
    void redo(GridModel& grid) const;

private:
    // A written cell, its two texts side by side in texts_ from `offset`; or
    // a resize (row < 0), its sizes in sizes_[offset].
    struct Step {
        std::int32_t row, col;
        std::uint32_t offset, before_size, after_size;
    };
    struct Sizes {
        int rows_before, cols_before, rows_after, cols_after;
    };
    std::vector<Step> steps_;
    std::vector<Sizes> sizes_;
    std::string texts_;
};

}  // namespace velmora
