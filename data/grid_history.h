#pragma once
// The undo and redo stacks of one grid. Each step holds what one edit did to
// the cells and the column chooser. The history is bounded in steps and in
// bytes; the oldest steps are forgotten first.
#include <cstddef>
#include <deque>
#include <vector>

#include "data/grid_changes.h"
#include "data/grid_model.h"

namespace velmora {

class GridHistory {
public:
    struct Step {
        GridChanges changes;
        ColumnChooser chooser_before;
        ColumnChooser chooser_after;
    };

    static constexpr std::size_t kMaxSteps = 100;
    static constexpr std::size_t kMaxBytes = std::size_t(64) << 20;

    explicit GridHistory(std::size_t max_steps = kMaxSteps, std::size_t max_bytes = kMaxBytes);

    // Everything written to `grid` from begin to the matching end is one
    // step, pushed at the end when it changed anything; a pair nested inside
    // another joins the outer one. The chooser is taken at both ends (a grid
    // without one passes the same chooser each time).
    void begin(GridModel& grid, const ColumnChooser& chooser);
    void end(GridModel& grid, const ColumnChooser& chooser);

    // A new edit: it can be undone, and nothing undone can be redone any more.
    // A step larger than the whole budget cannot be kept; the steps before it
    // would no longer fit the grid either, so the history starts afresh.
    void push(Step step);

    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // The last step taken back (or the last undone done again) on the grid
    // and its chooser; false when there is none.
    bool undo(GridModel& grid, ColumnChooser& chooser);
    bool redo(GridModel& grid, ColumnChooser& chooser);

private:
    void forgetOldest();

    std::size_t max_steps_;
    std::size_t max_bytes_;
    std::size_t bytes_ = 0;
    std::deque<Step> done_;
    std::vector<Step> undone_;
    Step pending_;
    int depth_ = 0;
};

}  // namespace velmora
