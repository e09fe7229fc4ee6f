// The three tabs of the four-fold table: the table itself, events out of
// sample sizes, and rates in percent. Each turns its inputs into the four
// cells, writes the derived edits back and shows sgbkf's report.
#include <array>

#include "analyses/categorical/common.h"
#include "analyses/categorical/fourfold.h"
#include "numeric/rounding.h"

namespace velmora {

namespace {

using namespace categorical;

Outcome report_table(const ActionInput& input, const FourfoldTable& table,
                     std::map<std::string, std::string> edits, std::string first_input) {
    std::string note = input.example_note;
    Outcome out = show(sgbkf(table, input.dec, input.style, note), input);
    out.edits = std::move(edits);
    out.focus = std::move(first_input);
    return out;
}

}  // namespace

// The table tab validates before touching the view, so a typing slip keeps
// the last report.
Outcome jssgbgs(const ActionInput& input) {
    const auto cells =
        read_reals(input, {"sgbgsEdit1", "sgbgsEdit2", "sgbgsEdit4", "sgbgsEdit5"});
    if (!cells) return stop_keeping_view(kInvalidNumber);
    if (const auto problem = count_problem(*cells)) return stop_keeping_view(*problem);
    const FourfoldTable t{(*cells)[0], (*cells)[1], (*cells)[2], (*cells)[3]};
    return report_table(input, t,
                        {{"sgbgsEdit3", FloatToStr(t.a + t.b)},
                         {"sgbgsEdit6", FloatToStr(t.c + t.d)},
                         {"sgbgsEdit7", FloatToStr(t.a + t.c)},
                         {"sgbgsEdit8", FloatToStr(t.b + t.d)},
                         {"sgbgsEdit9", FloatToStr(t.a + t.b + t.c + t.d)}},
                        "sgbgsEdit1");
}

Outcome jsfssgs(const ActionInput& input) {
    const auto values =
        read_reals(input, {"fssgsEdit1", "fssgsEdit4", "fssgsEdit2", "fssgsEdit5"});
    if (!values) return stop(kInvalidNumber);
    if (const auto problem = count_problem(*values)) return stop(*problem);
    const long double n1 = (*values)[0], n2 = (*values)[1], x1 = (*values)[2], x2 = (*values)[3];
    if (x1 > n1 || x2 > n2) return stop("发生数大于样本数");
    return report_table(input, {x1, n1 - x1, x2, n2 - x2},
                        {{"fssgsEdit3", FloatToStr(n1 - x1)},
                         {"fssgsEdit6", FloatToStr(n2 - x2)},
                         {"fssgsEdit7", FloatToStr(n1 + n2)},
                         {"fssgsEdit8", FloatToStr(x1 + x2)},
                         {"fssgsEdit9", FloatToStr((n1 - x1) + (n2 - x2))}},
                        "fssgsEdit1");
}

Outcome jsfslgs(const ActionInput& input) {
    const auto values =
        read_reals(input, {"fslgsEdit1", "fslgsEdit5", "fslgsEdit2", "fslgsEdit6"});
    if (!values) return stop(kInvalidNumber);
    const long double n1 = (*values)[0], n2 = (*values)[1];
    const long double rate1 = (*values)[2], rate2 = (*values)[3];
    if (rate1 > 100 || rate2 > 100) return stop("发生率大于100%");
    // Events are whole subjects: 33.3% of 10 is 3, 45% of 11 is 5.
    const long double x1 = RoundFloat(0, rate1 * n1 / 100);
    const long double x2 = RoundFloat(0, rate2 * n2 / 100);
    // A negative rate gives negative events.
    if (const auto problem = count_problem(std::array{n1, n2, x1, x2})) return stop(*problem);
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
