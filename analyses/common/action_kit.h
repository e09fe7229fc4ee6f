#pragma once
// How every calculate action reads its controls and ends, so that the
// families agree on what a valid entry is and on what the view does.
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "analyses/action.h"
#include "numeric/rounding.h"

namespace velmora {

// A control's text as a finite real number; nothing when it does not
// convert strictly or names an infinity.
std::optional<long double> read_real(const ActionInput& input, const std::string& control);

// A control's text as a whole number within the range of Int; nothing
// otherwise, so an entry too large for the calculation is refused like a
// typing slip.
template <class Int>
std::optional<Int> read_integer(const ActionInput& input, const std::string& control) {
    const auto value = TryStrToInt(input.text(control));
    if (!value || !std::in_range<Int>(*value)) return std::nullopt;
    return static_cast<Int>(*value);
}

// Several controls read in the given order; nothing as soon as one fails.
std::optional<std::vector<long double>> read_reals(const ActionInput& input,
                                                   std::initializer_list<const char*> controls);
std::optional<std::vector<long long>> read_integers(const ActionInput& input,
                                                    std::initializer_list<const char*> controls);

// Counts of a table: never negative, and no larger than kLargestCount,
// beyond which the products of the margins stop being exact.
inline constexpr const char* kNegativeCount = "频数不能为负数";
inline constexpr const char* kCountTooLarge = "数值过大";
inline constexpr long double kLargestCount = 1e15L;

// The message refusing `count` as a count of a table; nothing when it can be
// one.
std::optional<std::string> count_problem(long double count);
// The message refusing the first value that cannot be a count of a table;
// nothing when every value can.
std::optional<std::string> count_problem(std::span<const long double> counts);

// An action that ends on a message after emptying the result view, which
// then stays empty.
Outcome stop(std::string message);
// An action that ends on a message before touching the view: a typing slip
// keeps the last report.
Outcome stop_keeping_view(std::string message);
// An action that ends without a message on the view it emptied first: there
// was nothing to calculate.
Outcome cleared_silently();

// An action that ends with neither report nor message; `why` goes to the
// status bar.
Outcome end_silently(std::string why);

// An action that ends with its report, the view emptied first. `document`
// already holds the pending example note, which is therefore used up.
Outcome show(std::string document, const ActionInput& input);
// The same for a report still open: it is finished with `breaks` line
// breaks and the pending example note.
Outcome show(report::Document& document, int breaks, const ActionInput& input);
// The same with `before` line breaks, the pending example note, then `after`
// line breaks.
Outcome finish(report::Document& document, int before, int after, const ActionInput& input);

}  // namespace velmora
