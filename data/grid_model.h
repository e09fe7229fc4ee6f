#pragma once
// A grid of text cells, laid out as the program's grids are: row 0 and
// column 0 are the fixed headers; in the raw-data grid row 1 holds the
// variable names and rows 2.. the values. Storage is per column and compact,
// so a million pasted cells stay small.
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class GridChanges;

class GridModel {
public:
    GridModel() = default;
    GridModel(int rows, int cols);

    int rowCount() const;
    int columnCount() const;
    void resize(int rows, int cols);

    // Out-of-range reads give an empty text. The view stays valid until
    // the cell or its column is written or resized.
    std::string_view cell(int row, int col) const;
    // Out-of-range writes are ignored.
    void setCell(int row, int col, std::string_view text);
    // Empties rows [first, last] of a column.
    void clearColumn(int col, int first, int last);
    // Rows below this one are empty in the column (0 when it is all empty).
    int lastFilledRow(int col) const;
    // Room for a column's cells down to row `rows` - 1, so that a long fill
    // grows its storage once.
    void reserveRows(int col, int rows);

    // The column's cells as numbers (data/cell_number.h), NaN where a cell
    // holds none, one entry per row down to the last written one. Parsed on
    // the first call after the column changed, so analyses that read a
    // column several times parse it once. Valid until the column is written
    // or the grid resized.
    std::span<const double> numbers(int col) const;

    // Becomes equal to `other` through writes and resizes, so that a
    // recording grid writes down only the cells that differ.
    void overwrite(const GridModel& other);

    // Bytes held by the cells, for the memory budget of large pastes.
    std::size_t storageBytes() const;

    // From now on every write and resize is also written down in `changes`
    // (null: no longer). A copy of the grid records nothing.
    void record(GridChanges* changes) { recorder_.changes = changes; }

    bool operator==(const GridModel&) const;

private:
    // Texts up to 15 bytes live inside the slot; longer ones in the
    // column's pool, with the pool index in the slot.
    struct Slot {
        char bytes[15] = {};
        std::uint8_t size = 0;  // kPooled marks a pooled text
    };
    static constexpr std::uint8_t kPooled = 0xFF;
    struct Column {
        std::vector<Slot> cells;  // only up to the last written row
        std::vector<std::string> pool;
        std::vector<std::uint32_t> free_pool;
        mutable std::vector<double> numbers;  // parsed cells, while numbers_ready
        mutable bool numbers_ready = false;
    };
    static void release(Column& column, Slot& slot);
    static void forgetNumbers(Column& column);
    static std::string_view text(const Column& column, const Slot& slot);

    struct Recorder {
        GridChanges* changes = nullptr;
        Recorder() = default;
        Recorder(const Recorder&) {}
        Recorder& operator=(const Recorder&) { return *this; }
    };

    // Parsing on first read changes the cache inside a const grid, which
    // readers on other threads may share.
    struct CacheLock {
        std::mutex mutex;
        CacheLock() = default;
        CacheLock(const CacheLock&) {}
        CacheLock& operator=(const CacheLock&) { return *this; }
    };

    int rows_ = 0;
    std::vector<Column> columns_;
    Recorder recorder_;
    mutable CacheLock cache_lock_;
};

// The column chooser beside the raw-data grid: entries "C<column>", kept
// sorted by column and never naming a column twice (data/chooser.h).
struct ColumnChooser {
    struct Entry {
        int column = 0;
        bool checked = false;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries{{1, true}, {2, true}, {3, false}, {4, false}};
    bool operator==(const ColumnChooser&) const = default;
};

}  // namespace velmora
