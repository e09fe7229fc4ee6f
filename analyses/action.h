#pragma once
// What a calculate action reads and what it returns. Every calculate action
// of the program is one engine function `Outcome name(const ActionInput&)`;
// the window and the command line only fill the input and apply the outcome.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/grid_model.h"
#include "report/chart.h"
#include "report/html.h"
#include "settings/decimals.h"

namespace velmora {

struct ActionInput {
    // Texts of the page's controls by control name. Edits give their text;
    // check boxes and radio buttons "1" (checked) or "0"; combo boxes and
    // radio groups their item index as text.
    std::map<std::string, std::string> texts;
    // Grids by control name ("SGrid3" raw data, "SGrid1", "SGrid2", ...).
    std::map<std::string, const GridModel*> grids;
    const ColumnChooser* chooser = nullptr;  // for SGrid3
    int sub = 0;                             // the group's current sub-analysis
    Decimals dec;
    report::Style style;
    std::string example_note;  // pending example note, appended once
    // Seed of the random-number generator; without one an action that draws
    // random numbers seeds from the clock.
    std::optional<std::uint64_t> seed;

    // Convenience: the text of a control, empty when absent.
    const std::string& text(const std::string& control) const;
    const GridModel* grid(const std::string& control) const;
};

struct Outcome {
    enum class View { Keep, Clear, Show };

    // The view was cleared before any message was shown.
    bool cleared_first = false;
    // Message boxes, in order.
    std::vector<std::string> messages;
    // Edit texts to write back, by control name.
    std::map<std::string, std::string> edits;
    // Grids to replace, by control name (count grids with "0" and "合计"),
    // at the size they have here, which may be larger than the grid's.
    std::map<std::string, GridModel> grids;
    // The column chooser to put in place of SGrid3's, after the grids.
    std::optional<ColumnChooser> chooser;
    // What becomes of the result view after the messages.
    View view = View::Keep;
    std::string document;  // the report, when view == Show
    // The chart of the "统计图" tab. Applied whenever the view is cleared or
    // shown: an outcome that ends on a message or without a report carries
    // none and so clears the tab.
    report::Figure figure;
    // The calculators' result value (also written back as an edit).
    std::string value;
    // The pending example note was appended and must be emptied.
    bool example_note_used = false;
    // Control to receive the focus afterwards; empty leaves it.
    std::string focus;
    // Why the action ended with neither report nor message, in plain words
    // for the status bar, so that a click is never left unanswered.
    std::string status;
};

}  // namespace velmora
