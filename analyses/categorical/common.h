#pragma once
// What the chi-square family shares: reading the typed cells, the number
// texts of its reports, the chi-square block and how an action ends.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analyses/action.h"

namespace velmora::categorical {

inline constexpr const char* kInvalidNumber = "请输入有效数值";
inline constexpr const char* kInvalidInteger = "请输入有效整数";

// Why a value of a table is not defined; each reads after "-" in its cell.
inline constexpr const char* kZeroMargin = "有边际合计为0";
inline constexpr const char* kZeroCell = "有格子为0";
inline constexpr const char* kNotComputable = "无法计算";

// The controls' texts as finite numbers, read in the given order; nothing
// as soon as one does not convert.
std::optional<std::vector<long double>> read_numbers(const ActionInput& input,
                                                     std::initializer_list<const char*> controls);

// The same for whole numbers (64-bit).
std::optional<std::vector<long long>> read_integers(const ActionInput& input,
                                                    std::initializer_list<const char*> controls);

// An action that ends on a message. `cleared` tells whether the result view
// was emptied before it (it then stays empty); otherwise the report stays.
Outcome stop(std::string message, bool cleared);
// The report becomes the view's document, with the pending example note.
void show(Outcome& out, report::Document& document, int breaks, const ActionInput& input);

// `value` with exactly `decimals` decimals, or report::undefined(reason).
std::string fixed(int decimals, long double value, std::string_view reason);
// `value` rounded to `decimals` and written without trailing zeros, or
// report::undefined(reason).
std::string rounded_plain(int decimals, long double value, std::string_view reason);
// A P value rounded to `decimals` first and then printed with them.
std::string rounded_p(int decimals, long double p);

// A chi-square with one degree of freedom: its title row, "自由度", "卡方值",
// "P(双侧)" and the significance rows of the unrounded P. A chi-square the
// table does not define reads undefined(reason) and has no significance rows.
std::string chisq_block(std::string_view title, long double chi2, const Decimals& dec,
                        std::string_view reason);
inline constexpr const char* kPearsonTitle = "卡方检验";
inline constexpr const char* kCorrectedTitle = "卡方检验(校正)";

}  // namespace velmora::categorical
