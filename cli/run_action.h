#pragma once
// One action run: the page filled from the request, the engine's outcome
// turned into what the shell sees.
#include <string>
#include <vector>

#include "analyses/registry.h"
#include "cli/args.h"

namespace velmora::cli {

inline constexpr char kRawGrid[] = "SGrid3";
// --grid - reads the file from standard input.
inline constexpr char kStandardInput[] = "-";

// What the action's page holds when its calculate button is pressed: every
// input's text, the grids it reads (the raw-data grid from --grid, a table
// grid pasted whole from --grid), the column chooser, the sub-analysis, the
// decimals and the report font. Owns the grids and chooser the input points into.
class Page {
public:
    // Throws CliError for a control the action does not read, or an
    // option or file it cannot use.
    Page(const ActionInfo& action, const Request& request, const Decimals& dec,
         const report::Style& style = {});
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    const ActionInput& input() const { return input_; }

private:
    std::map<std::string, GridModel> grids_;
    ColumnChooser chooser_;
    ActionInput input_;
};

// The decimals the run uses: the flags where given, else `defaults`.
Decimals decimals_for(const Request& request, const Decimals& defaults);

// The sub-analysis when --sub is absent: the first one the action serves,
// as the navigator opens the group there; else 0.
int default_sub(const ActionInfo& action);

// What the shell gets from an outcome: standard output, the messages (one
// line each) and the exit status (0 a report or value, 2 a message only,
// 1 nothing).
struct Shown {
    std::string out;
    std::vector<std::string> messages;
    int status = 1;
};
Shown show(const Outcome& outcome, bool as_text);

}  // namespace velmora::cli
