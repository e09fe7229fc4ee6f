/*
 * Checks the two selected columns of the two-sample raw-data tests, and closes every test report
 * with the two-sided P row and its significance before showing the document.
 */
#include "analyses/means/mean_tests_common.h"

#include "analyses/common/action_kit.h"

namespace velmora::means {

std::variant<RawData, Outcome> two_columns(const ActionInput& input, ReadMode mode,
                                           const std::string& constant_message) {
    auto data = raw_columns(input, mode);
    if (!data) return too_few_values(mode);
    const auto& columns = data->summary.columns;
    if (columns.size() != 2) return stop("请选择两个计算列");
    // One constant column is accepted; the action stops only when both are constant.
    if (constant(columns[0]) && constant(columns[1])) return stop(constant_message);
    return std::move(*data);
}

Outcome p_report(report::Table& table, long double p, const ActionInput& input, bool opening_break,
                 const report::Table* after) {
    // The P row is added before the document is built, so it always ends the test's table even
    // when an effect-size table follows.
    table.row("P(双侧)", report::p_text(input.dec.p_dec, p)).significance(p);
    report::Document doc(input.style);
    if (opening_break) doc << report::line_break;
    if (after != nullptr) {
        doc << table.closed(2) << *after;
    } else {
        doc << table;
    }
    return show(doc, 2, input);
}

}  // namespace velmora::means
