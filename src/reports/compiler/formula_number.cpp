#include "reports/compiler/formula_number.h"

#include <cmath>
#include <string>

#include "common/basic_val.h"

namespace kv {

double formulaNumber(std::string_view text) {
    std::string packed;
    for (char c : text)
        if (c != ' ') packed += c;
    return basicVal(packed);
}

std::optional<int> wholeNumberUpTo99(double value) {
    if (value < 1 || value > 99 || value != std::floor(value)) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace kv
