#include "common/number_style.h"

#include <cmath>
#include <cstdlib>

#include "common/decimal_digits.h"

namespace kv {
namespace {

std::string nonFinite(double value) {
    if (std::isnan(value)) return " NAN";
    return value < 0 ? "-INF" : " INF";
}

// The plain form: digits with the point where it falls, no leading zero.
std::string plainForm(const DecimalDigits& d) {
    const auto n = static_cast<int>(d.digits.size());
    if (d.pointPos <= 0) return "." + std::string(static_cast<size_t>(-d.pointPos), '0') + d.digits;
    if (d.pointPos >= n) return d.digits + std::string(static_cast<size_t>(d.pointPos - n), '0');
    return d.digits.substr(0, static_cast<size_t>(d.pointPos)) + "." + d.digits.substr(static_cast<size_t>(d.pointPos));
}

// The scaled form: one digit, the point and the others, the exponent letter, its sign
// and at least two digits.
std::string scaledForm(const DecimalDigits& d, char letter) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    int exponent = d.pointPos - 1;
    std::string e = std::to_string(std::abs(exponent));
    if (e.size() < 2) e.insert(0, "0");
    return text + letter + (exponent < 0 ? "-" : "+") + e;
}

std::string format(DecimalDigits d, int significant, char letter) {
    roundToSignificant(d, significant);
    if (d.isZero()) return " 0";
    const auto n = static_cast<int>(d.digits.size());
    // Digit positions the plain form needs: the whole digits, or the zeros after the
    // point and the digits.
    int positions = d.pointPos > 0 ? std::max(n, d.pointPos) : -d.pointPos + n;
    std::string body = positions <= significant ? plainForm(d) : scaledForm(d, letter);
    return (d.negative ? "-" : " ") + body;
}

}  // namespace

std::string numberText(float value) {
    if (!std::isfinite(value)) return nonFinite(value);
    return format(shortestDigits(value), 7, 'E');
}

std::string numberText(double value) {
    if (!std::isfinite(value)) return nonFinite(value);
    return format(shortestDigits(value), 16, 'D');
}

std::string numberText(long long value) {
    return (value < 0 ? "" : " ") + std::to_string(value);
}

}  // namespace kv
