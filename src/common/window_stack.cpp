/*
 * Draws framed windows over a character screen and takes them away again, last opened first.
 * Opening saves the cells beneath in the level's buffer before drawing; closing puts them back and
 * steps down a level, and the operations in between work on the topmost window or do nothing when
 * none is open. WINDOW and WINDOW3 turn operation numbers into these calls on separate stacks over
 * the same grid, so windows opened through both must be closed in reverse order overall, or a
 * restore brings back stale cells.
 */
#include "common/window_stack.h"

#include "common/context.h"
#include "common/rounding.h"
#include "common/shared_state.h"

namespace kv {
namespace {

struct Attributes {
    std::uint8_t interior, frame;
};

Attributes defaultAttributes(const SharedState& s) {
    return {attributeOf(int(s.NormalFg), int(s.NormalBg)),
            attributeOf(int(s.HighlightFg), int(s.HighlightBg))};
}

// The window and frame colours count only when the two frame numbers add up to more than 0; with
// both 0, the block's default, the Normal and Highlight pairs stay. FrameFg -1 with FrameBg 2 adds
// up to 1, so the window colours apply and the frame attribute is 0.
Attributes openingAttributes(const SharedState& s) {
    Attributes a = defaultAttributes(s);
    if (s.FrameFg + s.FrameBg > 0) {
        a.interior = attributeOf(int(s.WindowFg), int(s.WindowBg));
        a.frame = s.FrameFg < 0 ? 0 : attributeOf(int(s.FrameFg), int(s.FrameBg));
    }
    return a;
}

// Cells off the screen are skipped while `col` goes on counting, so a text too long for the row
// shows the part that fits.
void writeOnFrameRow(ScreenGrid& grid, int row, int col, const std::string& text, std::uint8_t attr) {
    for (char ch : text) {
        if (ScreenGrid::contains(row, col)) grid.at(row, col) = Cell{static_cast<std::uint8_t>(ch), attr};
        ++col;
    }
}

}  // namespace

void WindowStack::open(ScreenGrid& grid, const SharedState& colours, const InteriorRect& in,
                       const std::string& title, const std::string& bottom) {
    if (level_ + 1 > MaxLevel) return;
    ++level_;
    Level& lv = current();
    // The frame lies one cell outside the interior on each side. Columns 10 to 20 are 11 wide, so
    // the frame starts at 9 and is 20 - 10 + 3 = 13 wide.
    lv.frame = FrameRect{in.top - 1, in.left - 1, in.right - in.left + 3, in.bottom - in.top + 3};
    Attributes a = openingAttributes(colours);
    size_t needed = static_cast<size_t>(lv.frame.height * (lv.frame.width + 2) * 2);
    if (lv.save.size() < needed) lv.save.resize(needed, '\0');
    saveRect(grid, lv.frame, lv.save);
    drawFrame(grid, lv.frame, a.frame);
    std::uint8_t titleAttr = attributeOf(int(colours.HighlightFg), int(colours.HighlightBg));
    auto startColumn = [&](const std::string& text) {
        // Centres the text: over columns 10 to 20, 4 letters start at (10 - 4) * 0.5 + 10 = 13,
        // and 14 letters at 8, left of the interior.
        return roundToInt(((in.right - in.left) - static_cast<double>(text.size())) * 0.5 + in.left);
    };
    if (!title.empty()) writeOnFrameRow(grid, lv.frame.top, startColumn(title), title, titleAttr);
    if (!bottom.empty())
        writeOnFrameRow(grid, lv.frame.top + lv.frame.height - 1, startColumn(bottom), bottom, titleAttr);
    clearInterior(grid, lv.frame, a.interior);
    // Later clears, highlights and stored-frame redraws use the Normal and Highlight pairs, even
    // when the window was opened in the window and frame colours.
    Attributes d = defaultAttributes(colours);
    lv.interiorAttr = d.interior;
    lv.frameAttr = d.frame;
}

void WindowStack::clear(ScreenGrid& grid) {
    if (level_ > 0) clearInterior(grid, current().frame, current().interiorAttr);
}

void WindowStack::writeLines(ScreenGrid& grid, std::span<const std::string> lines) {
    if (level_ == 0) return;
    // The first element is never shown; writing starts with lines[1]. The size test also keeps
    // subspan(1) from being called on an empty span, which is undefined.
    writeInteriorLines(grid, current().frame, lines.size() > 1 ? lines.subspan(1) : std::span<const std::string>{});
}

void WindowStack::close(ScreenGrid& grid) {
    if (level_ == 0) return;
    restoreRect(grid, current().frame, current().save);
    // Comes after the restore, because current() depends on the level.
    --level_;
}

void WindowStack::scrollUp(ScreenGrid& grid, const std::string& newLine) {
    if (level_ > 0) scrollInteriorUp(grid, current().frame, newLine);
}

void WindowStack::scrollDown(ScreenGrid& grid, const std::string& newLine) {
    if (level_ > 0) scrollInteriorDown(grid, current().frame, newLine);
}

void WindowStack::highlight(ScreenGrid& grid, int line, bool on) {
    if (level_ == 0) return;
    const Level& lv = current();
    int row = lv.frame.top + line;
    for (int col = lv.frame.left + 1; col <= lv.frame.left + lv.frame.width - 2; ++col)
        if (ScreenGrid::contains(row, col)) grid.at(row, col).attr = on ? lv.frameAttr : lv.interiorAttr;
}

void WindowStack::redrawFrameActive(ScreenGrid& grid, const SharedState& s) {
    if (level_ == 0) return;
    int fg = int(s.NormalFg) + 8;
    // The double remainder brings a negative background into 0 to 7, so -1 becomes 7. NormalFg 7
    // on NormalBg 1 gives 16 * 1 + 15 = 31.
    auto attr = static_cast<std::uint8_t>(((fg > 15 ? 128 : 0) + 16 * (((int(s.NormalBg) % 8) + 8) % 8) + fg) & 0xFF);
    drawFrame(grid, current().frame, attr);
}

void WindowStack::redrawFrameInactive(ScreenGrid& grid, const SharedState& s) {
    if (level_ > 0) drawFrame(grid, current().frame, attributeOf(int(s.NormalFg), int(s.NormalBg)));
}

void WindowStack::redrawFrameStored(ScreenGrid& grid) {
    if (level_ > 0) drawFrame(grid, current().frame, current().frameAttr);
}

void WINDOW(Context& ctx, WindowArgs& args, WindowGeneration generation) {
    ScreenGrid& grid = ctx.console.grid();
    WindowStack& stack = ctx.windows;
    bool full = generation == WindowGeneration::Full;
    switch (args.operation) {
        case 1:
            stack.open(grid, ctx.state, args.rect, full ? args.title : std::string(),
                       full ? args.bottom : std::string());
            // The texts serve one opening only: they are emptied in the caller's arguments, so the
            // next window has none unless they are set again.
            if (full) {
                args.title.clear();
                args.bottom.clear();
            }
            break;
        case 2: stack.clear(grid); break;
        case 3: stack.writeLines(grid, args.lines); break;
        case 4: stack.close(grid); break;
        case 5: stack.scrollUp(grid, args.newLine); break;
        case 6: stack.scrollDown(grid, args.newLine); break;
        case 7: stack.highlight(grid, args.line, true); break;
        case 8: stack.highlight(grid, args.line, false); break;
        case 9: if (full) stack.redrawFrameActive(grid, ctx.state); break;
        case 10: if (full) stack.redrawFrameInactive(grid, ctx.state); break;
        case 11: if (full) stack.redrawFrameStored(grid); break;
        default: break;
    }
}

void WINDOW3(Context& ctx, int operation, std::span<const std::string> lines, int top, int left,
             int bottom, int right, int line, const std::string& newLine) {
    ScreenGrid& grid = ctx.console.grid();
    WindowStack& stack = ctx.windows3;
    switch (operation) {
        case 1: stack.open(grid, ctx.state, InteriorRect{top, left, bottom, right}); break;
        case 2: stack.clear(grid); break;
        case 3: stack.writeLines(grid, lines); break;
        case 4: stack.close(grid); break;
        case 5: stack.scrollUp(grid, newLine); break;
        case 6: stack.scrollDown(grid, newLine); break;
        case 7: stack.highlight(grid, line, true); break;
        case 8: stack.highlight(grid, line, false); break;
        default: break;
    }
}

}  // namespace kv
