// The decimal digits of a binary number, for the routines that write numbers as text:
// the shortest digits that read back as the same value (a single read as a single, a
// double as a double), and rounding of those digits with halves away from zero, the
// suite's one rounding rule (see rounding.h).
#pragma once

#include <string>

namespace kv {

// value = (negative ? -1 : 1) x 0.d1d2d3... x 10^pointPos. `digits` has no leading or
// trailing zeros; it is empty for zero.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int pointPos = 0;

    bool isZero() const { return digits.empty(); }
    // The digits before the decimal point ("" when the value is below 1).
    std::string wholeDigits() const;
    // Exactly `places` digits after the decimal point, zeros added.
    std::string fractionDigits(int places) const;
};

// Requires a finite value.
DecimalDigits shortestDigits(float value);
DecimalDigits shortestDigits(double value);

// Rounds to `places` digits after the decimal point (places >= 0), halves away from zero.
void roundToPlaces(DecimalDigits& d, int places);
// Rounds to at most `count` significant digits (count >= 1), halves away from zero.
void roundToSignificant(DecimalDigits& d, int count);

}  // namespace kv
