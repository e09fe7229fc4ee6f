#pragma once
// The command line of one action run:
//   ACTION [CONTROL=TEXT ...] [--grid FILE [--sheet NAME]] [--select 1,2,...] [--sub N]
//   [--test-dec N] [--p-dec N] [--proc-dec N] [--seed N] [--text] [--pdf FILE]
//   [--plot FILE]
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora::cli {

struct Request {
    std::string action;
    std::map<std::string, std::string> controls;  // CONTROL=TEXT, last one wins
    std::optional<std::string> grid_file;
    std::optional<std::string> sheet;             // of a workbook --grid reads
    std::optional<std::vector<int>> select;       // chooser columns to tick
    std::optional<int> sub;
    std::optional<int> test_dec, p_dec, proc_dec;
    std::optional<std::uint64_t> seed;  // repeats a run that draws random numbers
    bool text = false;  // the copy text instead of the report document
    std::optional<std::string> pdf_file;  // the report also written there as PDF
    // Where to write the action's chart, a .png or .svg file.
    std::optional<std::string> plot_file;
};

// Throws CliError for an unknown option, a missing or bad option value, or
// an argument that is neither an option nor CONTROL=TEXT. Control names are
// checked against the action later, when its inputs are known.
Request parse_request(const std::vector<std::string>& args);

}  // namespace velmora::cli
