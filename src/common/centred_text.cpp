/*
 * Pads a text by the row rule: length 5 gets 37 and 38 spaces, 80 columns in all, while length 4
 * gives 79.
 */
#include "common/centred_text.h"

#include "common/rounding.h"

namespace kv {

std::string centredText(std::string_view text) {
    double half = static_cast<double>(text.size()) / 2.0;
    int before = roundToInt(39.0 - half);
    int after = roundToInt(40.0 - half);
    std::string row;
    if (before > 0) row.append(static_cast<size_t>(before), ' ');
    row.append(text);
    if (after > 0) row.append(static_cast<size_t>(after), ' ');
    return row;
}

}  // namespace kv
