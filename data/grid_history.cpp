/*
 * Groups recorded grid edits into steps, kept on a done deque and an undone vector, bounded both
 * in count and in bytes. begin and end attach the pending step's changes to the grid. push
 * compacts the step, drops the redo stack and evicts steps from the front.
 */
#include "data/grid_history.h"

#include <utility>

namespace velmora {

GridHistory::GridHistory(std::size_t max_steps, std::size_t max_bytes)
    : max_steps_(max_steps), max_bytes_(max_bytes) {}

void GridHistory::begin(GridModel& grid, const ColumnChooser& chooser) {
    // Only the outermost begin starts a fresh step and turns recording on.
    if (depth_++ > 0) return;
    pending_ = {};
    pending_.chooser_before = chooser;
    grid.record(&pending_.changes);
}

void GridHistory::end(GridModel& grid, const ColumnChooser& chooser) {
    if (--depth_ > 0) return;
    grid.record(nullptr);
    pending_.chooser_after = chooser;
    // An edit that changed no cell and left the chooser alone adds no step.
    if (!pending_.changes.empty() || pending_.chooser_after != pending_.chooser_before) push(std::move(pending_));
    pending_ = {};
}

void GridHistory::push(Step step) {
    // bytes_ counts both stacks, because undo and redo move steps between them without recounting.
    for (const Step& dropped : undone_) bytes_ -= dropped.changes.bytes();
    undone_.clear();
    // The step is compacted before it is measured, so the budget sees no spare capacity.
    step.changes.compact();
    const std::size_t size = step.changes.bytes();
    if (size > max_bytes_) {
        done_.clear();
        bytes_ = 0;
        return;
    }
    bytes_ += size;
    done_.push_back(std::move(step));
    while (done_.size() > max_steps_ || bytes_ > max_bytes_) forgetOldest();
}

void GridHistory::forgetOldest() {
    bytes_ -= done_.front().changes.bytes();
    done_.pop_front();
}

bool GridHistory::undo(GridModel& grid, ColumnChooser& chooser) {
    if (done_.empty()) return false;
    Step step = std::move(done_.back());
    done_.pop_back();
    step.changes.undo(grid);
    chooser = step.chooser_before;
    undone_.push_back(std::move(step));
    return true;
}

bool GridHistory::redo(GridModel& grid, ColumnChooser& chooser) {
    if (undone_.empty()) return false;
    Step step = std::move(undone_.back());
    undone_.pop_back();
    step.changes.redo(grid);
    chooser = step.chooser_after;
    done_.push_back(std::move(step));
    return true;
}

}  // namespace velmora
