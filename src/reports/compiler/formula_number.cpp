/*
 * Reads numbers out of formula text by packing it without blanks for basicVal, and narrows them to
 * whole numbers where needed.
 */
#include "reports/compiler/formula_number.h"

#include <cmath>
#include <string>

#include "common/basic_val.h"

namespace kv {

double formulaNumber(std::string_view text) {
    std::string packed;
    bool afterBlank = false;
    for (char c : text) {
        if (c == ' ') {
            afterBlank = true;
            continue;
        }
        // Only a blank before the letter ends the number: "1E5" keeps its exponent, "1 E5" stops
        // at 1.
        if (afterBlank && (c == 'D' || c == 'E' || c == 'd' || c == 'e')) break;
        packed += c;
        afterBlank = false;
    }
    return basicVal(packed);
}

std::optional<int> wholeNumberUpTo99(double value) {
    if (value < 1 || value > 99 || value != std::floor(value)) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace kv
