// The screen primitive under every window: whole-row operations directly on the cell
// grid over a frame rectangle (top row T, left column L, width W, height H; interior =
// rows T+1..T+H-2, columns L+1..L+W-2). Writing and scrolling move characters only, so a
// highlight bar stays on its row while text moves under it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/screen_grid.h"

namespace kv {

struct FrameRect {
    int top = 1, left = 1, width = 3, height = 3;
};

// 1: copies the save buffer back onto the rectangle (characters and attributes).
void restoreRect(ScreenGrid& grid, const FrameRect& r, const std::string& save);
// 2: copies the rectangle into the save buffer (2 bytes per cell, row by row), keeping
// a longer buffer's extra length.
void saveRect(const ScreenGrid& grid, const FrameRect& r, std::string& save);
// 3: the double-line frame in `attr`.
void drawFrame(ScreenGrid& grid, const FrameRect& r, std::uint8_t attr);
// 4: every interior cell a space in `attr`.
void clearInterior(ScreenGrid& grid, const FrameRect& r, std::uint8_t attr);
// 5: interior row k shows lines[k - 1], cut or padded with spaces; characters only.
void writeInteriorLines(ScreenGrid& grid, const FrameRect& r, std::span<const std::string> lines);
// 6, 7: characters of the interior move up (down) one row; `text` fills the freed row.
void scrollInteriorUp(ScreenGrid& grid, const FrameRect& r, const std::string& text);
void scrollInteriorDown(ScreenGrid& grid, const FrameRect& r, const std::string& text);

}  // namespace kv
