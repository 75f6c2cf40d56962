// Numbers written without a picture, as the suite's BASIC wrote them: a blank in place
// of a plus sign, no leading zero before the point (".25"), at most 7 significant digits
// for a single (16 for a double), and E notation ("1E+07", "1.5E-07") where the plain
// form would need more digit positions than that.
#pragma once

#include <concepts>
#include <string>

namespace kv {

// The text of a number with its sign position and nothing after it (" 1.5", "-.25",
// " 0", " 1E+07"). A single shows the shortest digits that read back as the same single,
// rounded to 7 significant digits when it needs more (halves away from zero); a double
// the same with 16 and "D" for its exponent. Not-a-number and infinities, which no rule
// of the suite should produce, are written " NAN", " INF" and "-INF".
std::string numberText(float value);
std::string numberText(double value);
// Whole numbers show all their digits.
std::string numberText(long long value);
template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
std::string numberText(T value) {
    return numberText(static_cast<long long>(value));
}

// The screen's number style: numberText followed by one blank (" 1.5 ", "-.25 ").
template <class T>
std::string printedNumber(T value) {
    return numberText(value) + " ";
}

}  // namespace kv
