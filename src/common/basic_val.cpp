/*
 * Copies the numeric prefix of a text into a clean string that strtod can read whole, so "1.5D3x"
 * becomes "1.5e3" and gives 1500.
 */
#include "common/basic_val.h"

#include <cstdlib>
#include <string>

namespace kv {

double basicVal(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool digits = false, point = false;
    while (i < text.size()) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        number += c;
        ++i;
    }
    // A sign or a point alone is no number.
    if (!digits) return 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        size_t start = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') exponent += text[j++];
        // The exponent is kept only when it has a digit: "12E+" reads as 12.
        if (j > start) number += exponent;
    }
    // A value too large for a double comes back from strtod as an infinity.
    return std::strtod(number.c_str(), nullptr);
}

}  // namespace kv
