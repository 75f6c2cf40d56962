// The suite's one rounding rule for turning a fractional value into a whole number:
// to the nearest, an exact half away from zero (2.5 gives 3, -2.5 gives -3).
#pragma once

#include <cmath>

namespace kv {

inline double roundHalfAway(double v) { return std::round(v); }
inline int roundToInt(double v) { return static_cast<int>(std::lround(v)); }

// The integer part: the fraction dropped toward zero (3.9 gives 3, -2.7 gives -2).
inline double integerPart(double v) { return std::trunc(v); }

}  // namespace kv
