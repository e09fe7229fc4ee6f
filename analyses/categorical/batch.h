#pragma once
// The batch window of four-fold tables: up to 100 tables typed two rows
// each into its input grid, and three calculations that list their results
// in its result grid instead of a report. Both grids use row 0 for their
// titles; column 0 is an ordinary read-only column holding the table numbers.
#include <array>
#include <string>

#include <optional>
#include <utility>

#include "analyses/action.h"
#include "analyses/categorical/fourfold.h"

namespace velmora {

inline constexpr const char* kBatchInputGrid = "StringGrid1";
inline constexpr const char* kBatchResultGrid = "StringGrid2";
inline constexpr int kBatchTables = 100;

// As the window opens: "组数", "", "变量1", "变量2" over 200 rows, table k
// numbered on row 2k − 1 and its rows labelled "1" and "2"; the counts go
// into columns 2 and 3.
GridModel batch_input_grid();
// As the window opens: "组数", "", "变量1", "变量2", "合计" over 300 empty rows
// (three for each table) and four result columns the calculations title.
GridModel batch_result_grid();

// The cell (row, column) of the count a calculation refuses, which its
// message names, for the cursor; nothing when every count can be held.
std::optional<std::pair<int, int>> batch_refused_cell(const GridModel& input);

// The three calculations: four-fold chi-square with Fisher's P, paired
// chi-square with Kappa, Fisher's exact test alone.
Outcome batch_fourfold(const ActionInput& input);
Outcome batch_paired_fourfold(const ActionInput& input);
Outcome batch_fisher(const ActionInput& input);

// The result columns 5 to 8 of one table, for each calculation. A result the
// table does not define reads "-（reason）".
using BatchResults = std::array<std::string, 4>;
BatchResults fourfold_batch_row(const FourfoldTable& table, const Decimals& dec);
BatchResults paired_fourfold_batch_row(const FourfoldTable& table, const Decimals& dec);
BatchResults fisher_batch_row(const FourfoldTable& table, const Decimals& dec);

}  // namespace velmora
