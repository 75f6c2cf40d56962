// Where a formula is translated or listed only the text before its first pair of
// consecutive spaces counts: a formula field holds the formula and its padding, and
// anything the operator left after two spaces is not part of it.
#pragma once

#include <string_view>

namespace kv {

// The part of `text` before its first pair of consecutive spaces (all of it when there is
// none; empty when it starts with two spaces).
inline std::string_view formulaText(std::string_view text) {
    return text.substr(0, text.find("  "));
}

}  // namespace kv
