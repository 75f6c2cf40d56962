/*
 * Keeps the cursor and colour for text output, turns printed bytes into grid cells, and layers the
 * Insert toggle over the backend's raw key reads. Output changes only the grid in memory: the two
 * waiting reads call refresh first, but pollKey does not, so a loop that only polls has to refresh
 * by itself.
 */
#include "platform/console.h"

namespace kv {

void Console::locate(int row, int col) {
    row_ = row < 1 ? 1 : (row > ScreenRows ? ScreenRows : row);
    col_ = col < 1 ? 1 : (col > ScreenColumns ? ScreenColumns : col);
}

void Console::setColour(int fg, int bg) { attr_ = attributeOf(fg, bg); }

void Console::print(std::string_view text) {
    for (char c : text) {
        if (row_ > ScreenRows) return;
        grid_.at(row_, col_) = Cell{static_cast<std::uint8_t>(c), attr_};
        if (++col_ > ScreenColumns) {
            col_ = 1;
            ++row_;
        }
    }
    if (row_ > ScreenRows) {
        row_ = ScreenRows;
        col_ = ScreenColumns;
    }
}

void Console::putText(int row, int col, std::string_view text, std::uint8_t attr) {
    for (char c : text) {
        // Text that meets the right edge is cut, not wrapped: "abc" at column 79 stores only a and
        // b.
        if (!ScreenGrid::contains(row, col)) return;
        grid_.at(row, col) = Cell{static_cast<std::uint8_t>(c), attr};
        ++col;
    }
}

void Console::cls() {
    grid_.clear(attr_);
    row_ = 1;
    col_ = 1;
}

void Console::noteKey(const Key& key) {
    if (key == keys::Ins) insertMode_ = !insertMode_;
}

Key Console::waitKey() {
    refresh();
    Key k = readKey();
    noteKey(k);
    return k;
}

std::optional<Key> Console::pollKey() {
    auto k = readKeyFor(std::chrono::milliseconds(0));
    if (k) noteKey(*k);
    return k;
}

std::optional<Key> Console::waitKeyFor(std::chrono::milliseconds timeout) {
    refresh();
    auto k = readKeyFor(timeout);
    if (k) noteKey(*k);
    return k;
}

}  // namespace kv
