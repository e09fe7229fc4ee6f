#pragma once
// Limits of IEEE double arithmetic shared by the special functions, and the
// limits of the 80-bit extended format the functions compute in internally.
#include <cfloat>
#include <limits>

namespace velmora::numeric_constants {

inline constexpr double kMaxDouble = DBL_MAX;
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kMaxLog = 709.782712893384;
inline constexpr double kMinLog = -708.3964185322641;
inline constexpr double kMaxGam = 171.624376956302;
inline constexpr long double kBig = 4503599627370496.0L;  // 2^52
inline constexpr long double kBigInv = 2.220446049250313080847e-16L;

inline constexpr long double kPi = 3.14159265358979323846264338327950288L;
inline constexpr long double kSqrt2Pi = 2.50662827463100050241576528481104525L;
inline constexpr long double kLnSqrt2Pi = 0.918938533204672741780329736405617640L;
inline constexpr long double kLnPi = 1.14472988584940017414342735135305871L;

// Series and continued fractions stop once a relative change falls below
// this: a few units in the last place of the extended format, far below
// what survives the final rounding to double.
inline constexpr long double kTolerance = 0x1p-60L;

// exp() of anything below this is zero even in extended precision.
inline constexpr long double kMinLogExtended = -11355.0L;

}  // namespace velmora::numeric_constants
