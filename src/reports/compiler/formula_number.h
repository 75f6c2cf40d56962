// The numeric value of a piece of formula text as the compiler reads it: blanks in the
// text are ignored (so "- 3" is minus three and "D 12" names data number 12), then the
// longest prefix that reads as a decimal number is the value, 0 when there is none. A
// "D" or "E" after a blank starts the next word, not an exponent: in "13  D14" the
// number is 13.
#pragma once

#include <optional>
#include <string_view>

namespace kv {

double formulaNumber(std::string_view text);

// `value` as a data number, cell count or similar whole number in 1..99; nothing when it
// is not a whole number in that range.
std::optional<int> wholeNumberUpTo99(double value);

}  // namespace kv
