// The console seam: the in-memory screen grid with the suite's text output routine
// (locate, colour, print, clear), the cursor, the keyboard and the speaker. A backend
// (the terminal, or a script in tests) supplies only input, tones and rendering.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/key.h"
#include "platform/screen_grid.h"

namespace kv {

enum class CursorShape {
    Normal,     // the usual underline cursor
    Insert,     // a half block: insert mode of the editing field
    Overwrite,  // a full block: overwrite mode of the editing field
};

class Console {
public:
    virtual ~Console() = default;
    Console() = default;
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // --- the screen ---
    ScreenGrid& grid() { return grid_; }
    const ScreenGrid& grid() const { return grid_; }

    // Text output routine: writes at the cursor in the current colours, moving right and
    // wrapping to the next row after column 80; output past row 25 column 80 is dropped.
    void locate(int row, int col);
    void setColour(int fg, int bg);
    std::uint8_t currentAttribute() const { return attr_; }
    void print(std::string_view cp437);
    // Writes at a position without moving the cursor, in the given attribute.
    void putText(int row, int col, std::string_view cp437, std::uint8_t attr);
    // Clears the screen in the current colours and homes the cursor.
    void cls();
    int cursorRow() const { return row_; }
    int cursorCol() const { return col_; }

    void showCursor(bool visible) { cursorVisible_ = visible; }
    bool cursorVisible() const { return cursorVisible_; }
    void setCursorShape(CursorShape shape) { shape_ = shape; }
    CursorShape cursorShape() const { return shape_; }

    // --- the keyboard ---
    // Blocks until a key arrives (the screen is shown first). Never spins.
    Key waitKey();
    // Returns a key if one is waiting, else nothing, at once.
    std::optional<Key> pollKey();
    // Waits up to `timeout` for a key: for loops that poll and repeat (a blinking bar, a
    // beeping dialog), so that they do not spin.
    std::optional<Key> waitKeyFor(std::chrono::milliseconds timeout);

    // Keyboard status: the Insert toggle (flipped by the Ins key, as the keyboard did) and
    // Num Lock (a terminal has no Num Lock state to report: always off).
    bool insertMode() const { return insertMode_; }
    void setInsertMode(bool on) { insertMode_ = on; }
    virtual bool numLock() const { return false; }

    // --- the speaker ---
    // A tone of `hz` lasting `ticks` clock ticks of about 55 ms.
    virtual void tone(int hz, double ticks) = 0;

    // Shows the grid on the device (no-op for a memory console).
    virtual void refresh() = 0;

protected:
    virtual Key readKey() = 0;
    virtual std::optional<Key> readKeyFor(std::optional<std::chrono::milliseconds> timeout) = 0;

private:
    void noteKey(const Key& key);

    ScreenGrid grid_;
    int row_ = 1;
    int col_ = 1;
    std::uint8_t attr_ = 7;
    bool cursorVisible_ = true;
    CursorShape shape_ = CursorShape::Normal;
    bool insertMode_ = false;
};

}  // namespace kv
