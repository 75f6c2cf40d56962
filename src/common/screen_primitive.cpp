/*
 * Draws, saves, restores and scrolls framed rectangles by changing cells of the grid directly.
 * saveRect and restoreRect walk the rectangle in the same order through forEachCell, which is what
 * makes their buffers match. Each function tests cells against the grid before touching them, so a
 * frame may hang over the screen's edge.
 */
#include "common/screen_primitive.h"

namespace kv {
namespace {

void forEachCell(const FrameRect& r, auto&& f) {
    for (int row = r.top; row < r.top + r.height; ++row)
        for (int col = r.left; col < r.left + r.width; ++col) f(row, col);
}

void writeRowChars(ScreenGrid& grid, int row, int left, int width, const std::string& text) {
    if (row < 1 || row > ScreenRows) return;
    for (int i = 0; i < width; ++i) {
        int col = left + i;
        // A column off the grid still uses up its character, so the text is clipped there and not
        // shifted.
        if (!ScreenGrid::contains(row, col)) continue;
        grid.at(row, col).ch = i < static_cast<int>(text.size())
                                   ? static_cast<std::uint8_t>(text[static_cast<size_t>(i)])
                                   : ' ';
    }
}

}  // namespace

void restoreRect(ScreenGrid& grid, const FrameRect& r, const std::string& save) {
    size_t i = 0;
    forEachCell(r, [&](int row, int col) {
        // A buffer too short for the rectangle leaves the remaining cells as they are.
        if (i + 1 < save.size() && ScreenGrid::contains(row, col)) {
            grid.at(row, col) = Cell{static_cast<std::uint8_t>(save[i]), static_cast<std::uint8_t>(save[i + 1])};
        }
        // Skipped cells advance the index too, keeping every later cell paired with its own two
        // bytes.
        i += 2;
    });
}

void saveRect(const ScreenGrid& grid, const FrameRect& r, std::string& save) {
    size_t needed = static_cast<size_t>(r.width * r.height * 2);
    if (save.size() < needed) save.resize(needed, '\0');
    size_t i = 0;
    forEachCell(r, [&](int row, int col) {
        // A cell off the grid is saved as a filler so that it holds its place; restoreRect passes
        // over it.
        Cell c = ScreenGrid::contains(row, col) ? grid.at(row, col) : Cell{' ', 7};
        save[i] = static_cast<char>(c.ch);
        save[i + 1] = static_cast<char>(c.attr);
        i += 2;
    });
}

void drawFrame(ScreenGrid& grid, const FrameRect& r, std::uint8_t attr) {
    int bottom = r.top + r.height - 1, right = r.left + r.width - 1;
    forEachCell(r, [&](int row, int col) {
        bool edgeRow = row == r.top || row == bottom;
        bool edgeCol = col == r.left || col == right;
        if (!(edgeRow || edgeCol) || !ScreenGrid::contains(row, col)) return;
        // Starts as the code for the top and bottom edges. Corners are tested before the sides
        // because they lie on both; in a frame three rows high only the middle row's two end cells
        // get 186.
        std::uint8_t ch = 205;
        if (row == r.top && col == r.left) ch = 201;
        else if (row == r.top && col == right) ch = 187;
        else if (row == bottom && col == r.left) ch = 200;
        else if (row == bottom && col == right) ch = 188;
        else if (!edgeRow) ch = 186;
        grid.at(row, col) = Cell{ch, attr};
    });
}

void clearInterior(ScreenGrid& grid, const FrameRect& r, std::uint8_t attr) {
    for (int row = r.top + 1; row <= r.top + r.height - 2; ++row)
        for (int col = r.left + 1; col <= r.left + r.width - 2; ++col)
            if (ScreenGrid::contains(row, col)) grid.at(row, col) = Cell{' ', attr};
}

void writeInteriorLines(ScreenGrid& grid, const FrameRect& r, std::span<const std::string> lines) {
    static const std::string empty;
    for (int k = 1; k <= r.height - 2; ++k) {
        const std::string& text = static_cast<size_t>(k - 1) < lines.size() ? lines[static_cast<size_t>(k - 1)] : empty;
        writeRowChars(grid, r.top + k, r.left + 1, r.width - 2, text);
    }
}

void scrollInteriorUp(ScreenGrid& grid, const FrameRect& r, const std::string& text) {
    int first = r.top + 1, last = r.top + r.height - 2;
    // Goes from the top down so that each row is read before it is overwritten; the other way
    // round, the last row would be copied into all of them.
    for (int row = first; row < last; ++row)
        for (int col = r.left + 1; col <= r.left + r.width - 2; ++col)
            if (ScreenGrid::contains(row + 1, col)) grid.at(row, col).ch = grid.at(row + 1, col).ch;
    writeRowChars(grid, last, r.left + 1, r.width - 2, text);
}

void scrollInteriorDown(ScreenGrid& grid, const FrameRect& r, const std::string& text) {
    int first = r.top + 1, last = r.top + r.height - 2;
    // Runs from the bottom up for the same reason, since each row here takes its characters from
    // the one above.
    for (int row = last; row > first; --row)
        for (int col = r.left + 1; col <= r.left + r.width - 2; ++col)
            if (ScreenGrid::contains(row - 1, col)) grid.at(row, col).ch = grid.at(row - 1, col).ch;
    writeRowChars(grid, first, r.left + 1, r.width - 2, text);
}

}  // namespace kv
