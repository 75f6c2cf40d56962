/*
 * Takes the shortest decimal text of a binary number apart into sign, digits and point position,
 * then rounds and reads out those digits as text. Rounding works on the decimal digits and not on
 * the binary value, so 1.005 to two places gives 1.01 although the double lies slightly below the
 * half. Round before calling fractionDigits, which simply cuts off what does not fit.
 */
#include "common/decimal_digits.h"

#include <charconv>
#include <cstdlib>

namespace kv {
namespace {

// Parses to_chars' shortest scientific form, "-d.ddde+XX".
template <class T>
DecimalDigits parseScientific(T value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    DecimalDigits d;
    size_t i = 0;
    if (!text.empty() && text[0] == '-') {
        d.negative = true;
        i = 1;
    }
    size_t e = text.find('e');
    for (; i < e; ++i)
        if (text[i] != '.') d.digits += text[i];
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so the plus is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // The text has one digit before its point, the struct none: 1250 is "1.25e+03", giving digits
    // "125" and pointPos 4.
    d.pointPos = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.pointPos = 0;
    return d;
}

// Keeps the first `keep` digits, rounding the magnitude up when the first dropped digit
// is 5 or more (an exact half goes away from zero).
void roundKeeping(DecimalDigits& d, long keep) {
    if (keep >= static_cast<long>(d.digits.size())) return;
    // The first digit lies beyond the first dropped place, so the value is under half a unit:
    // 0.004 to one place becomes zero.
    if (keep < 0) {
        d.digits.clear();
        d.pointPos = 0;
        return;
    }
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        long i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<size_t>(i)];
        } else {
            // The carry ran out of the front: 9.96 to one place goes from "99" to "00", then "100"
            // with pointPos 2, which is 10. With no digit kept, 0.06 becomes 0.1 the same way.
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.pointPos = 0;
}

}  // namespace

std::string DecimalDigits::wholeDigits() const {
    if (pointPos <= 0) return {};
    std::string whole = digits.substr(0, static_cast<size_t>(pointPos));
    // Restores the zeros that were stripped from the end: "125" with pointPos 4 gives "1250".
    whole.append(static_cast<size_t>(pointPos) - whole.size(), '0');
    return whole;
}

std::string DecimalDigits::fractionDigits(int places) const {
    std::string fraction;
    for (int k = 0; k < places; ++k) {
        // Negative for the zeros between the point and the first digit: 0.05 has pointPos -1, so
        // two places read indexes -1 and 0, giving "05".
        long index = static_cast<long>(pointPos) + k;
        fraction += index >= 0 && index < static_cast<long>(digits.size()) ? digits[static_cast<size_t>(index)] : '0';
    }
    return fraction;
}

DecimalDigits shortestDigits(float value) { return parseScientific(value); }
DecimalDigits shortestDigits(double value) { return parseScientific(value); }

void roundToPlaces(DecimalDigits& d, int places) {
    if (!d.isZero()) roundKeeping(d, static_cast<long>(d.pointPos) + places);
}

void roundToSignificant(DecimalDigits& d, int count) {
    if (!d.isZero()) roundKeeping(d, count);
}

}  // namespace kv
