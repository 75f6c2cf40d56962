/*
 * Drives WINDOW and WINDOW3 on the console of a Harness and compares the characters and attributes
 * they leave. Operation 1 opens a window and 4 closes it, putting back what lay beneath; 3, 5, 6
 * and 7 write, scroll and highlight inside the open one. The two functions keep separate stacks in
 * the context, so their levels are counted apart.
 */
#include "common/window_stack.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace kv {
namespace {

using testing::Harness;

// The rectangle is the interior, and the frame lies one cell outside it: here rows and columns 9
// to 11. substr counts from 0, so 8 is column 9.
TEST(Windows, OneCellInteriorHasCornersAndRestores) {
    Harness h;
    auto before = h.console.grid();
    WindowArgs w;
    w.operation = 1;
    w.rect = {10, 10, 10, 10};
    WINDOW(h.ctx, w, WindowGeneration::Full);
    EXPECT_EQ(h.console.row(9).substr(8, 3), "\xC9\xCD\xBB");
    EXPECT_EQ(h.console.row(10).substr(8, 3), "\xBA \xBA");
    EXPECT_EQ(h.console.row(11).substr(8, 3), "\xC8\xCD\xBC");
    EXPECT_EQ(h.console.attrAt(9, 9), attributeOf(1, 7));   // highlight frame
    EXPECT_EQ(h.console.attrAt(10, 10), attributeOf(7, 1)); // normal interior
    w.operation = 4;
    WINDOW(h.ctx, w, WindowGeneration::Full);
    EXPECT_EQ(h.console.grid(), before);
    EXPECT_EQ(h.ctx.windows.level(), 0);
}

TEST(Windows, WriteScrollAndHighlightMoveCharactersOnly) {
    Harness h;
    std::vector<std::string> lines = {"", "ONE", "TWO-IS-TOO-LONG", ""};
    WINDOW3(h.ctx, 1, lines, 5, 5, 7, 10, 0, "");
    // The zeros stand where the first call gave the rectangle; the window on top of the stack is
    // used. lines[0] is passed over, so ONE lands in the first row.
    WINDOW3(h.ctx, 3, lines, 0, 0, 0, 0, 0, "");
    EXPECT_EQ(h.console.row(5).substr(4, 6), "ONE   ");
    EXPECT_EQ(h.console.row(6).substr(4, 6), "TWO-IS");
    EXPECT_EQ(h.console.row(7).substr(4, 6), "      ");
    WINDOW3(h.ctx, 7, lines, 0, 0, 0, 0, 1, "");
    // Operation 5 moves the rows up and writes at the bottom, while 6 moves them down and writes
    // at the top.
    WINDOW3(h.ctx, 5, lines, 0, 0, 0, 0, 0, "NEW");
    EXPECT_EQ(h.console.row(5).substr(4, 6), "TWO-IS");
    EXPECT_EQ(h.console.row(7).substr(4, 6), "NEW   ");
    EXPECT_EQ(h.console.attrAt(5, 5), attributeOf(1, 7));  // bar stayed on its row
    WINDOW3(h.ctx, 6, lines, 0, 0, 0, 0, 0, "TOP");
    EXPECT_EQ(h.console.row(5).substr(4, 6), "TOP   ");
    EXPECT_EQ(h.console.row(6).substr(4, 6), "TWO-IS");
    EXPECT_EQ(h.ctx.windows.level(), 0);  // WINDOW3 keeps its own stack
    EXPECT_EQ(h.ctx.windows3.level(), 1);
}

TEST(Windows, FrameColoursTitlesAndTheNinthLevel) {
    Harness h;
    h.ctx.state.FrameFg = -1;
    h.ctx.state.FrameBg = 2;
    WindowArgs w;
    w.operation = 1;
    w.rect = {3, 20, 4, 30};
    w.title = "TITLE";
    WINDOW(h.ctx, w, WindowGeneration::Full);
    EXPECT_EQ(h.console.attrAt(2, 19), 0);  // invisible frame
    EXPECT_EQ(h.console.row(2).substr(22, 5), "TITLE");  // round((10 - 5) / 2 + 20) = 23
    EXPECT_TRUE(w.title.empty());
    // The stored attributes go back to the defaults whatever the window colours were.
    EXPECT_EQ(h.ctx.windows.top().frameAttr, attributeOf(1, 7));
    // Twelve more windows on top of the first would make 13, but the stack stops at nine.
    for (int i = 0; i < 12; ++i) WINDOW(h.ctx, w, WindowGeneration::Early);
    EXPECT_EQ(h.ctx.windows.level(), 9);
    w.operation = 9;  // the earlier generation has no frame redraws
    auto before = h.console.grid();
    WINDOW(h.ctx, w, WindowGeneration::Early);
    EXPECT_EQ(h.console.grid(), before);
}

}  // namespace
}  // namespace kv
