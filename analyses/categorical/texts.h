#pragma once
// The chi-square family's messages, the reasons its cells give for an
// undefined value, and the titles of its chi-square blocks.
namespace velmora::categorical {

inline constexpr const char* kInvalidNumber = "请输入有效数值";
inline constexpr const char* kInvalidInteger = "请输入有效整数";

// Counts of a table are refused before anything is computed when they are
// negative, or so large that the products of the margins stop being exact.
inline constexpr const char* kNegativeCount = "频数不能为负数";
inline constexpr const char* kCountTooLarge = "数值过大";
inline constexpr long double kCountLimit = 1e15L;

// Why a value of a table is not defined; each reads after "-" in its cell.
inline constexpr const char* kZeroMargin = "有边际合计为0";
inline constexpr const char* kZeroCell = "有格子为0";
inline constexpr const char* kNotComputable = "无法计算";

inline constexpr const char* kPearsonTitle = "卡方检验";
inline constexpr const char* kCorrectedTitle = "卡方检验(校正)";

}  // namespace velmora::categorical
