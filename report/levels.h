#pragma once
// What a P value is judged by, and when there is none. A level that is not
// one of the round ones, Bonferroni's α' = 0.05/m, printed at the test
// decimals alone would read "0.0000" and the verdicts beside it "P<0.0000",
// so a level always shows at least two significant digits.
#include <string>
#include <string_view>

namespace velmora::report {

// Why a P value is "-" when its test has no degrees of freedom left: the
// distribution routines answer 0 there, which would read as highly
// significant.
inline constexpr std::string_view kNoDegreesOfFreedom = "自由度须≥1";

inline constexpr int kLevelSignificantDigits = 2;

// The decimals `level` is printed with: `decimals`, or more where those
// would show fewer than kLevelSignificantDigits significant digits, but
// never more than the level itself has (0.05 at one decimal prints "0.05").
int level_decimals(int decimals, long double level);
// The level with level_decimals(decimals, level) decimals.
std::string level_text(int decimals, long double level);

}  // namespace velmora::report
