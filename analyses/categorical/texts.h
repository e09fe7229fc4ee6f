#pragma once
// The chi-square family's messages, the reasons its cells give for an
// undefined value, and the titles of its chi-square blocks.
namespace velmora::categorical {

inline constexpr const char* kInvalidNumber = "请输入有效数值";
inline constexpr const char* kInvalidInteger = "请输入有效整数";

// Why a value of a table is not defined; each reads after "-" in its cell.
inline constexpr const char* kZeroMargin = "有边际合计为0";
inline constexpr const char* kZeroCell = "有格子为0";
inline constexpr const char* kNotComputable = "无法计算";
inline constexpr const char* kOverflow = "数值溢出";

inline constexpr const char* kPearsonTitle = "卡方检验";
inline constexpr const char* kCorrectedTitle = "卡方检验(校正)";

}  // namespace velmora::categorical
