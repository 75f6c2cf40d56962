// Framed pop-up windows that nest like a stack, up to nine deep: opening saves the cells
// a window covers, closing puts them back. `WindowStack` holds the levels; `WINDOW` (in
// its full and earlier generation) and `WINDOW3` are the two forms the programs call.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "common/screen_primitive.h"

namespace kv {

struct SharedState;
struct Context;

// A window's interior rectangle (rows and columns from 1).
struct InteriorRect {
    int top = 1, left = 1, bottom = 1, right = 1;
};

// The window lines table: entry k is written into interior row k (entry 0 unused).
using WindowLines = std::array<std::string, 26>;

class WindowStack {
public:
    static constexpr int MaxLevel = 9;

    struct Level {
        FrameRect frame;
        std::uint8_t frameAttr = 0;
        std::uint8_t interiorAttr = 0;
        std::string save;
    };

    int level() const { return level_; }
    const Level& top() const { return levels_[static_cast<size_t>(level_)]; }

    // Opens a window; `title` and `bottom` are drawn on the frame when not empty (full
    // generation only: callers of the others pass none). A tenth open is ignored.
    void open(ScreenGrid& grid, const SharedState& colours, const InteriorRect& interior,
              const std::string& title = {}, const std::string& bottom = {});
    // Every other operation does nothing while no window is open.
    void clear(ScreenGrid& grid);
    // Writes entries 1..n of the table (lines[k] into interior row k).
    void writeLines(ScreenGrid& grid, std::span<const std::string> lines);
    void close(ScreenGrid& grid);
    void scrollUp(ScreenGrid& grid, const std::string& newLine);
    void scrollDown(ScreenGrid& grid, const std::string& newLine);
    void highlight(ScreenGrid& grid, int line, bool on);
    // Frame redraws: active (bright normal), inactive (normal), stored attribute.
    void redrawFrameActive(ScreenGrid& grid, const SharedState& colours);
    void redrawFrameInactive(ScreenGrid& grid, const SharedState& colours);
    void redrawFrameStored(ScreenGrid& grid);

private:
    Level& current() { return levels_[static_cast<size_t>(level_)]; }
    int level_ = 0;
    std::array<Level, 11> levels_{};
};

// Which form of the window routine a program carries.
enum class WindowGeneration {
    Full,   // `WINDOW` with 11 operations, titles and bottom texts
    Early,  // `WINDOW` with operations 1-8 only, no titles
};

// The program-wide arguments of `WINDOW`.
struct WindowArgs {
    int operation = 0;
    InteriorRect rect;
    int line = 0;
    std::string newLine;
    std::string title;   // full generation only; emptied after an open
    std::string bottom;  // full generation only; emptied after an open
    WindowLines lines;
};

// `WINDOW`: runs `args.operation` on the context's `windows` stack.
void WINDOW(Context& ctx, WindowArgs& args, WindowGeneration generation);

// `WINDOW3`: operations 1-8 with explicit parameters on the context's `windows3` stack;
// `lines` is indexed like the window lines table (entry k into interior row k).
void WINDOW3(Context& ctx, int operation, std::span<const std::string> lines, int top, int left,
             int bottom, int right, int line, const std::string& newLine);

}  // namespace kv
