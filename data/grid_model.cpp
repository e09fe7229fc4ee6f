/*
 * Stores a grid column by column in 16-byte slots: texts up to 15 bytes sit inline, longer ones go
 * to a per-column pool whose freed entries are reused. A column keeps slots only down to its last
 * written row, and caches its cells as numbers until the next write. While a GridChanges is
 * attached, resize, setCell and clearColumn report each change to it before applying it.
 */
#include "data/grid_model.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "data/cell_number.h"
#include "data/grid_changes.h"

namespace velmora {

GridModel::GridModel(int rows, int cols) { resize(rows, cols); }

int GridModel::rowCount() const { return rows_; }

int GridModel::columnCount() const { return static_cast<int>(columns_.size()); }

void GridModel::resize(int rows, int cols) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    if (GridChanges* changes = recorder_.changes) {
        if (rows == rows_ && cols == columnCount()) return;
        // Cells cut off are written down as emptied, before the new size.
        for (int c = 0; c < columnCount(); ++c) clearColumn(c, c < cols ? rows : 0, rows_ - 1);
        changes->resized(rows_, columnCount(), rows, cols);
    }
    rows_ = rows;
    columns_.resize(static_cast<std::size_t>(cols));
    for (Column& column : columns_) {
        // Only columns stored deeper than the new row count are trimmed, and their pooled texts
        // are returned first.
        if (static_cast<int>(column.cells.size()) <= rows_) continue;
        forgetNumbers(column);
        for (std::size_t r = rows_; r < column.cells.size(); ++r) release(column, column.cells[r]);
        column.cells.resize(static_cast<std::size_t>(rows_));
        column.cells.shrink_to_fit();
    }
}

std::string_view GridModel::text(const Column& column, const Slot& slot) {
    // The pool index fills the slot's first four bytes; memcpy reads it because the char array is
    // not aligned for an integer.
    if (slot.size == kPooled) {
        std::uint32_t index;
        std::memcpy(&index, slot.bytes, sizeof index);
        return column.pool[index];
    }
    return {slot.bytes, slot.size};
}

void GridModel::forgetNumbers(Column& column) {
    if (!column.numbers_ready) return;
    column.numbers_ready = false;
    column.numbers = std::vector<double>();
}

void GridModel::release(Column& column, Slot& slot) {
    if (slot.size == kPooled) {
        std::uint32_t index;
        std::memcpy(&index, slot.bytes, sizeof index);
        // The pool itself shrinks only when clearColumn empties the whole column.
        column.pool[index] = std::string();
        column.free_pool.push_back(index);
    }
    slot.size = 0;
}

std::string_view GridModel::cell(int row, int col) const {
    if (row < 0 || col < 0 || col >= columnCount()) return {};
    const Column& column = columns_[static_cast<std::size_t>(col)];
    if (row >= static_cast<int>(column.cells.size())) return {};
    return text(column, column.cells[static_cast<std::size_t>(row)]);
}

void GridModel::setCell(int row, int col, std::string_view value) {
    if (row < 0 || row >= rows_ || col < 0 || col >= columnCount()) return;
    if (GridChanges* changes = recorder_.changes) {
        const std::string_view before = cell(row, col);
        // When recording, an unchanged text returns here, with no step added and the number cache
        // kept.
        if (before == value) return;
        changes->cellWritten(row, col, before, value);
    }
    Column& column = columns_[static_cast<std::size_t>(col)];
    if (row >= static_cast<int>(column.cells.size())) {
        // An empty write below the stored slots never grows the column.
        if (value.empty()) return;
        column.cells.resize(static_cast<std::size_t>(row) + 1);
    }
    forgetNumbers(column);
    Slot& slot = column.cells[static_cast<std::size_t>(row)];
    // A long text written over a pooled one reuses that pool entry in place.
    if (slot.size == kPooled && value.size() > sizeof slot.bytes) {
        std::uint32_t index;
        std::memcpy(&index, slot.bytes, sizeof index);
        column.pool[index].assign(value);
        return;
    }
    release(column, slot);
    // Example: a 15-byte text stays inline with size 15, while a 16-byte one goes to the pool.
    if (value.size() <= sizeof slot.bytes) {
        // An empty view may have no data pointer at all, which memcpy must not get.
        if (!value.empty()) std::memcpy(slot.bytes, value.data(), value.size());
        slot.size = static_cast<std::uint8_t>(value.size());
        return;
    }
    std::uint32_t index;
    if (column.free_pool.empty()) {
        index = static_cast<std::uint32_t>(column.pool.size());
        column.pool.emplace_back(value);
    } else {
        index = column.free_pool.back();
        column.free_pool.pop_back();
        column.pool[index].assign(value);
    }
    std::memcpy(slot.bytes, &index, sizeof index);
    slot.size = kPooled;
}

void GridModel::clearColumn(int col, int first, int last) {
    if (col < 0 || col >= columnCount()) return;
    Column& column = columns_[static_cast<std::size_t>(col)];
    const int stored = static_cast<int>(column.cells.size());
    // Rows past the stored slots are already empty, so the range is cut down to the stored ones.
    first = std::max(first, 0);
    last = std::min(last, stored - 1);
    if (GridChanges* changes = recorder_.changes)
        for (int r = first; r <= last; ++r)
            if (const std::string_view before = cell(r, col); !before.empty())
                changes->cellWritten(r, col, before, {});
    if (first <= last) forgetNumbers(column);
    for (int r = first; r <= last; ++r) release(column, column.cells[static_cast<std::size_t>(r)]);
    // A range that reaches the last stored slot trims the column to `first`. Clearing from row 0
    // drops the pool too, since every entry was just released.
    if (last == stored - 1 && first <= last) {
        column.cells.resize(static_cast<std::size_t>(first));
        if (first == 0) {
            column.cells.shrink_to_fit();
            column.pool.clear();
            column.free_pool.clear();
        }
    }
}

int GridModel::lastFilledRow(int col) const {
    if (col < 0 || col >= columnCount()) return 0;
    const Column& column = columns_[static_cast<std::size_t>(col)];
    // The scan stops above row 0, so a column with only a header counts as empty. Example: slots
    // for rows 0 to 5, with rows 4 and 5 empty, give 3.
    for (int r = static_cast<int>(column.cells.size()) - 1; r > 0; --r)
        if (column.cells[static_cast<std::size_t>(r)].size != 0) return r;
    return 0;
}

void GridModel::reserveRows(int col, int rows) {
    if (col < 0 || col >= columnCount()) return;
    columns_[static_cast<std::size_t>(col)].cells.reserve(static_cast<std::size_t>(std::clamp(rows, 0, rows_)));
}

std::span<const double> GridModel::numbers(int col) const {
    if (col < 0 || col >= columnCount()) return {};
    const Column& column = columns_[static_cast<std::size_t>(col)];
    const std::lock_guard lock(cache_lock_.mutex);
    if (!column.numbers_ready) {
        // There is one entry per stored slot, indexed by row, with the header and names rows
        // included.
        column.numbers.reserve(column.cells.size());
        for (const Slot& slot : column.cells)
            column.numbers.push_back(cell_number(text(column, slot)).value_or(std::numeric_limits<double>::quiet_NaN()));
        column.numbers_ready = true;
    }
    return column.numbers;
}

std::size_t GridModel::storageBytes() const {
    std::size_t bytes = columns_.capacity() * sizeof(Column);
    for (const Column& column : columns_) {
        bytes += column.cells.capacity() * sizeof(Slot);
        bytes += column.pool.capacity() * sizeof(std::string);
        bytes += column.free_pool.capacity() * sizeof(std::uint32_t);
        bytes += column.numbers.capacity() * sizeof(double);
        for (const std::string& s : column.pool)
            if (s.capacity() > 15) bytes += s.capacity() + 1;
    }
    return bytes;
}

void GridModel::overwrite(const GridModel& other) {
    // The grid first grows to cover both sizes, so each of other's cells can be written. The
    // closing resize then cuts it to other's size; the cells outside that size have already been
    // emptied.
    resize(std::max(rows_, other.rows_), std::max(columnCount(), other.columnCount()));
    for (int c = 0; c < columnCount(); ++c)
        for (int r = 0; r < rows_; ++r) setCell(r, c, other.cell(r, c));
    resize(other.rows_, other.columnCount());
}

bool GridModel::operator==(const GridModel& other) const {
    // Only sizes and texts are compared, not the slot or pool layout.
    if (rows_ != other.rows_ || columnCount() != other.columnCount()) return false;
    for (int c = 0; c < columnCount(); ++c)
        for (int r = 0; r < rows_; ++r)
            if (cell(r, c) != other.cell(r, c)) return false;
    return true;
}

}  // namespace velmora
