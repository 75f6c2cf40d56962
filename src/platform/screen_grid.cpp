/*
 * Packs colour pairs into attribute bytes and copies the grid out to byte strings and back.
 * toBytes and fromBytes must keep the same order, as the bytes carry no positions.
 */
#include "platform/screen_grid.h"

namespace kv {

std::uint8_t attributeOf(int fg, int bg) {
    int blink = fg > 15 ? 128 : 0;
    // Adding 16 before the second mod lifts a negative remainder into 0 to 15: -1 becomes 15.
    int f = ((fg % 16) + 16) % 16;
    int b = ((bg % 8) + 8) % 8;
    // For fg 20 and bg 9 this is 128 + 4 + 16 = 148; the largest sum, 255, still fits the byte.
    return static_cast<std::uint8_t>(blink + f + 16 * b);
}

void ScreenGrid::clear(std::uint8_t attr) {
    for (auto& c : cells_) c = Cell{' ', attr};
}

// The row must be 1 to 25, since at() checks no bounds.
std::string ScreenGrid::rowText(int row) const {
    std::string s(ScreenColumns, ' ');
    for (int c = 1; c <= ScreenColumns; ++c) s[static_cast<size_t>(c - 1)] = static_cast<char>(at(row, c).ch);
    return s;
}

std::string ScreenGrid::rowAttributes(int row) const {
    std::string s(ScreenColumns, '\0');
    for (int c = 1; c <= ScreenColumns; ++c) s[static_cast<size_t>(c - 1)] = static_cast<char>(at(row, c).attr);
    return s;
}

std::string ScreenGrid::toBytes() const {
    std::string out;
    out.reserve(cells_.size() * 2);
    for (const auto& c : cells_) {
        out.push_back(static_cast<char>(c.ch));
        out.push_back(static_cast<char>(c.attr));
    }
    return out;
}

bool ScreenGrid::fromBytes(std::string_view bytes) {
    if (bytes.size() != cells_.size() * 2) return false;
    for (size_t i = 0; i < cells_.size(); ++i) {
        cells_[i].ch = static_cast<std::uint8_t>(bytes[2 * i]);
        cells_[i].attr = static_cast<std::uint8_t>(bytes[2 * i + 1]);
    }
    return true;
}

}  // namespace kv
