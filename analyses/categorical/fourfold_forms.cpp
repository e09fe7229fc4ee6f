// The three tabs of the four-fold table: the table itself, events out of
// sample sizes, and rates in percent. Each turns its inputs into the four
// cells, writes the derived edits back and shows fourfold_report's report.
#include <array>

#include "analyses/charts/figures.h"
#include "analyses/common/action_kit.h"
#include "analyses/common/inputs.h"
#include "analyses/categorical/fourfold.h"
#include "numeric/rounding.h"

namespace velmora {

namespace {

// This is the shared ending of the three tabs. fourfold_report gets a copy of the example note,
// since it empties what it is given and input is read-only. The chart shows the row percentages of
// {a, b} and {c, d}. The derived edits and the focus on the tab's first input go back with the
// outcome.
Outcome report_table(const ActionInput& input, const FourfoldTable& table,
                     std::map<std::string, std::string> edits, std::string first_input) {
    std::string note = input.example_note;
    Outcome out = charts::with_figure(show(fourfold_report(table, input.dec, input.style, note), input),
                                      charts::figure_of(charts::table_percentages({{table.a, table.b}, {table.c, table.d}})));
    out.edits = std::move(edits);
    out.focus = std::move(first_input);
    return out;
}

}  // namespace

// The table tab validates before touching the view, so a typing slip keeps
// the last report.
Outcome fourfold_from_cells(const ActionInput& input) {
    const Inputs in(input, "jssgbgs");
    if (!in.ok()) return stop_keeping_view(in.message());
    const FourfoldTable t{in.real("sgbgsEdit1"), in.real("sgbgsEdit2"), in.real("sgbgsEdit4"),
                          in.real("sgbgsEdit5")};
    if (const auto problem = count_problem(std::array{t.a, t.b, t.c, t.d})) return stop_keeping_view(*problem);
    // Edit1, Edit2 and Edit4, Edit5 are the typed cells of a three-by-three form. The row totals
    // go back to Edit3 and Edit6, the column totals to Edit7 and Edit8, and n to Edit9.
    return report_table(input, t,
                        {{"sgbgsEdit3", FloatToStr(t.a + t.b)},
                         {"sgbgsEdit6", FloatToStr(t.c + t.d)},
                         {"sgbgsEdit7", FloatToStr(t.a + t.c)},
                         {"sgbgsEdit8", FloatToStr(t.b + t.d)},
                         {"sgbgsEdit9", FloatToStr(t.a + t.b + t.c + t.d)}},
                        "sgbgsEdit1");
}

Outcome fourfold_from_events(const ActionInput& input) {
    const Inputs in(input, "jsfssgs");
    if (!in.ok()) return stop(in.message());
    const long double n1 = in.real("fssgsEdit1"), n2 = in.real("fssgsEdit4");
    const long double x1 = in.real("fssgsEdit2"), x2 = in.real("fssgsEdit5");
    if (const auto problem = count_problem(std::array{n1, n2, x1, x2})) return stop(*problem);
    // This is checked after count_problem, so the events must also be valid counts. Equal values
    // are allowed and leave an empty non-event cell, b = 0 or d = 0.
    if (x1 > n1 || x2 > n2) return stop("发生数大于样本数");
    // Events become a and c, and non-events become b = n1 − x1 and d = n2 − x2: n1 = 50 and x1 =
    // 12 give a = 12, b = 38. The edits return the non-events and the totals of samples, events
    // and non-events.
    return report_table(input, {x1, n1 - x1, x2, n2 - x2},
                        {{"fssgsEdit3", FloatToStr(n1 - x1)},
                         {"fssgsEdit6", FloatToStr(n2 - x2)},
                         {"fssgsEdit7", FloatToStr(n1 + n2)},
                         {"fssgsEdit8", FloatToStr(x1 + x2)},
                         {"fssgsEdit9", FloatToStr((n1 - x1) + (n2 - x2))}},
                        "fssgsEdit1");
}

Outcome fourfold_from_rates(const ActionInput& input) {
    const Inputs in(input, "jsfslgs");
    if (!in.ok()) return stop(in.message());
    const long double n1 = in.real("fslgsEdit1"), n2 = in.real("fslgsEdit5");
    const long double rate1 = in.real("fslgsEdit2"), rate2 = in.real("fslgsEdit6");
    // The typed rates are checked before rounding; 100% is allowed and makes the non-event cell 0.
    if (rate1 > 100 || rate2 > 100) return stop("发生率大于100%");
    // Events are whole subjects: 33.3% of 10 is 3, 45% of 11 is 5.
    const long double x1 = RoundFloat(0, rate1 * n1 / 100);
    const long double x2 = RoundFloat(0, rate2 * n2 / 100);
    // A negative rate gives negative events.
    if (const auto problem = count_problem(std::array{n1, n2, x1, x2})) return stop(*problem);
    // Unlike the events tab, this one also writes back the rounded event counts, Edit3 and Edit7,
    // beside the non-events and the three totals.
    return report_table(input, {x1, n1 - x1, x2, n2 - x2},
                        {{"fslgsEdit3", FloatToStr(x1)},
                         {"fslgsEdit7", FloatToStr(x2)},
                         {"fslgsEdit4", FloatToStr(n1 - x1)},
                         {"fslgsEdit8", FloatToStr(n2 - x2)},
                         {"fslgsEdit9", FloatToStr(n1 + n2)},
                         {"fslgsEdit10", FloatToStr(x1 + x2)},
                         {"fslgsEdit11", FloatToStr((n1 - x1) + (n2 - x2))}},
                        "fslgsEdit1");
}

}  // namespace velmora
