/*
 * Closing markup and the note tables. The paired form has a two-row header: the row variable spans
 * two columns and two rows, the column variable spans one column per level, and "合计" spans both
 * rows. Below the header come the levels and then the data rows, each of which opens with a label
 * cell two columns wide.
 */
#include "report/cell_text.h"
#include "report/html.h"

namespace velmora::report {

// A `breaks` of zero or less adds no "<br>".
std::string table_close(int breaks) {
    std::string close = "</table>";
    for (int i = 0; i < breaks; ++i) close += "<br>";
    return close;
}

// The note tables close with "</table></tr>", the shape the example notes
// have always had.
std::string note_table(const std::vector<std::vector<std::string>>& rows) {
    std::string table = table_open_99;
    for (const auto& cells : rows) table += row(cells);
    return table + "</table></tr>";
}

std::string paired_note_table(std::string_view row_variable, std::string_view column_variable,
                              const std::vector<std::string>& levels,
                              const std::vector<std::vector<std::string>>& rows) {
    // Three levels give colspan="3" over the column variable.
    const std::string span = std::to_string(levels.size());
    std::string table = table_open_99;
    table += "<tr><td colspan=\"2\" rowspan=\"2\">";
    table += cell_text(row_variable);
    table += "</td><td colspan=\"" + span + "\">";
    table += cell_text(column_variable);
    table += "</td><td rowspan=\"2\">合计</td></tr>";
    table += row(levels);
    for (const auto& cells : rows) {
        // Each row needs at least one cell: front() is its label and begin() + 1 starts its
        // counts.
        table += "<tr><td colspan=\"2\">" + cell_text(cells.front()) + "</td>";
        for (auto cell = cells.begin() + 1; cell != cells.end(); ++cell)
            table += "<td>" + cell_text(*cell) + "</td>";
        table += "</tr>";
    }
    return table + "</table></tr>";
}

}  // namespace velmora::report
