// What the recipe screen tests read off the script console: a piece of a row, the
// cursor, and whether the data-entry error box shows a value.
#pragma once

#include <string>
#include <utility>

#include "support/script_console.h"

namespace kv::testing {

struct ScreenRows {
    const ScriptConsole& console;

    // `length` characters of row `row` from column `col`.
    std::string at(int row, int col, size_t length) const {
        return console.row(row).substr(size_t(col - 1), length);
    }
    std::pair<int, int> cursor() const { return {console.cursorRow(), console.cursorCol()}; }
    bool showsErrorBox(const std::string& value) const {
        return console.shows("Data entry error [ " + value + " ] ");
    }
};

}  // namespace kv::testing
