// The numeric value of a typed text, read the way the original did everywhere: leading
// blanks skipped, the longest prefix that reads as a decimal number (sign, digits, one
// point, an exponent "E" or "D" with its sign and digits) is the value; 0 when there is none.
#pragma once

#include <string_view>

namespace kv {

double basicVal(std::string_view text);

}  // namespace kv
