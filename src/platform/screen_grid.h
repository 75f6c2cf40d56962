// The 80 x 25 text screen held in memory: one code page 437 character byte and one
// attribute byte per cell, rows and columns numbered from 1. All drawing goes here;
// a console backend only shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

inline constexpr int ScreenRows = 25;
inline constexpr int ScreenColumns = 80;

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 7;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// Text-mode attribute from a colour pair: blink when fg > 15, fg mod 16, bg mod 8.
std::uint8_t attributeOf(int fg, int bg);

class ScreenGrid {
public:
    ScreenGrid() { clear(7); }

    // Cell at row r, column c (both from 1). Out-of-range positions are not allowed.
    Cell& at(int row, int col) { return cells_[index(row, col)]; }
    const Cell& at(int row, int col) const { return cells_[index(row, col)]; }
    static bool contains(int row, int col) {
        return row >= 1 && row <= ScreenRows && col >= 1 && col <= ScreenColumns;
    }

    void clear(std::uint8_t attr);
    // The characters of one row (80 bytes, code page 437).
    std::string rowText(int row) const;
    // The attribute bytes of one row (80 bytes).
    std::string rowAttributes(int row) const;

    // Whole-grid bytes: character then attribute for every cell, row by row (4000 bytes),
    // the layout of a PC text display buffer.
    std::string toBytes() const;
    // Restores from toBytes(); returns false (grid unchanged) when the size is wrong.
    bool fromBytes(std::string_view bytes);

    friend bool operator==(const ScreenGrid&, const ScreenGrid&) = default;

private:
    static size_t index(int row, int col) {
        return static_cast<size_t>((row - 1) * ScreenColumns + (col - 1));
    }
    std::array<Cell, ScreenRows * ScreenColumns> cells_{};
};

}  // namespace kv
