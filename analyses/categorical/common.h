#pragma once
// What the chi-square family shares: its messages, the number texts of its
// reports and the chi-square block.
#include <string>
#include <string_view>

#include "analyses/common/action_kit.h"

namespace velmora::categorical {

inline constexpr const char* kInvalidNumber = "请输入有效数值";
inline constexpr const char* kInvalidInteger = "请输入有效整数";

// Why a value of a table is not defined; each reads after "-" in its cell.
inline constexpr const char* kZeroMargin = "有边际合计为0";
inline constexpr const char* kZeroCell = "有格子为0";
inline constexpr const char* kNotComputable = "无法计算";
inline constexpr const char* kOverflow = "数值溢出";

// `value` rounded to `decimals` and written without trailing zeros, or
// report::undefined(reason).
std::string rounded_plain(int decimals, long double value, std::string_view reason);

// A chi-square with one degree of freedom: its title row, "自由度", "卡方值",
// "P(双侧)" and the significance rows of the unrounded P. A chi-square the
// table does not define reads undefined(reason) and has no significance rows.
std::string chisq_block(std::string_view title, long double chi2, const Decimals& dec,
                        std::string_view reason);
inline constexpr const char* kPearsonTitle = "卡方检验";
inline constexpr const char* kCorrectedTitle = "卡方检验(校正)";

}  // namespace velmora::categorical
