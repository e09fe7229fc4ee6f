#pragma once
// How the rank tests word their exact P values.
#include "analyses/common/exact_rows.h"

namespace velmora::rank {

inline constexpr PermutationWords kRankSumWords{
    "精确P按秩和的条件置换分布递推计算（相同值取平均秩）",
    "随机置换",
    "样本量大，正态近似已足够，未计算精确P",
    "有一组例数为0",
};

inline constexpr PermutationWords kSignedRankWords{
    "精确P按符号秩和的条件置换分布递推计算（差值为0者剔除，相同值取平均秩）",
    "随机符号",
    "样本量大，正态近似已足够，未计算精确P",
    "差值全为0",
};

// The reason ranked data with counts that are not whole numbers have no
// exact P.
inline constexpr const char* kCountsNotWhole = "频数不是整数";

}  // namespace velmora::rank
