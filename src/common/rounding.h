// The suite's one rounding rule for turning a fractional value into a whole number:
// to the nearest, an exact half away from zero (2.5 gives 3, -2.5 gives -3). And the one
// way a value read from a file or typed by the operator becomes an int: checked, so that
// a number no int holds (or not a number, or an infinity) never wraps into another one.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

#include "platform/run_error.h"

namespace kv {

inline double roundHalfAway(double v) { return std::round(v); }

// The integer part: the fraction dropped toward zero (3.9 gives 3, -2.7 gives -2).
inline double integerPart(double v) { return std::trunc(v); }

// A whole number as an int; nothing when it lies outside the int range or is no number.
// `whole` must have no fraction (it is rounded or an integer part).
inline std::optional<int> wholeAsInt(double whole) {
    constexpr double Lowest = std::numeric_limits<int>::min(), Highest = std::numeric_limits<int>::max();
    if (!(whole >= Lowest && whole <= Highest)) return std::nullopt;
    return static_cast<int>(whole);
}

// `v` rounded to a whole number, as an int when one holds it. Where the number indexes
// something (a record, a line), nothing is an invalid reference.
inline std::optional<int> roundedInt(double v) { return wholeAsInt(roundHalfAway(v)); }
// The integer part of `v`, as an int when one holds it.
inline std::optional<int> integerPartInt(double v) { return wholeAsInt(integerPart(v)); }

// `v` rounded to a whole number, for values an int holds by their nature (a column, a
// colour, a function code of the block): one that does not is an overflow, RunError 6,
// reported at `where`.
inline int roundToInt(double v, SourcePlace where = SourcePlace::current()) {
    if (auto n = roundedInt(v)) return *n;
    throw RunError(failure::Overflow, "a number does not fit a whole-number field", where);
}

// The integer part of `v` for values an int must hold; RunError 6 at `where` otherwise.
inline int integerPartToInt(double v, SourcePlace where = SourcePlace::current()) {
    if (auto n = integerPartInt(v)) return *n;
    throw RunError(failure::Overflow, "a number does not fit a whole-number field", where);
}

// A typed or computed double as a single: a value beyond the single's range becomes the
// infinity of its sign, as the processor's own conversion gives (a plain cast of such a
// value is undefined), so that the single's range checks refuse it.
inline float singleOf(double v) {
    constexpr double Largest = std::numeric_limits<float>::max();
    if (v > Largest) return std::numeric_limits<float>::infinity();
    if (v < -Largest) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

}  // namespace kv
