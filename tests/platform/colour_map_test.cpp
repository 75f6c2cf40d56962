/*
 * Pins down how a text-mode attribute byte becomes a terminal style, and how that style's two
 * colours become a numbered pair. cellStyle() is compared with styles put together by small
 * helpers, for terminals of sixteen or more colours, of eight, and of two or none. The pair tests
 * then walk the 256 attributes and hand the resulting colours to ColourPairs, which takes a limit
 * and a callback that hears of new pairs.
 */
#include "platform/colour_map.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace kv {
namespace {

TEST(ColourMap, TextModeColoursInTerminalOrder) {
    // black, blue, green, cyan, red, magenta, brown, light grey, then the bright ones
    const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    // Bits 0 and 2 change places and the others stay: 3 is 011 and becomes 110, which is 6, and 9
    // is 1001 and becomes 1100, which is 12.
    for (int c = 0; c < 16; ++c) EXPECT_EQ(terminalColour(c), expected[c]) << "colour " << c;
}

CellStyle style(int fg, int bg, bool bold = false, bool blink = false) {
    CellStyle s;
    s.fg = fg;
    s.bg = bg;
    s.bold = bold;
    s.blink = blink;
    return s;
}

CellStyle mono(bool reverse, bool bold = false, bool underline = false, bool blink = false) {
    CellStyle s;
    s.reverse = reverse;
    s.bold = bold;
    s.underline = underline;
    s.blink = blink;
    return s;
}

// A hidden cell keeps its background and takes a foreground that differs from it: 7 in the table's
// rows, or 0 where the background is 7 itself.
CellStyle hidden(int fg, int bg) {
    CellStyle s;
    s.fg = fg;
    s.bg = bg;
    s.hidden = true;
    return s;
}

// The low four bits are the foreground, the next three the background and the top bit blinking. So
// 0x9E is colour 14 on 1 with blinking, which in terminal order is 11 on 4.
TEST(ColourMap, AttributeToTerminalStyle) {
    CellStyle hiddenMono;
    hiddenMono.hidden = true;
    static const struct {
        std::uint8_t attr;
        int colours;
        CellStyle expected;
    } cases[] = {
        // Sixteen colours and more: bright foregrounds as colours 8-15.
        {0x07, 16, style(7, 0)},
        {0x1F, 16, style(15, 4)},         // bright white on blue
        {0x4E, 256, style(11, 1)},        // yellow on red
        {0x9E, 16, style(11, 4, false, true)},  // blinking yellow on blue
        {0x70, 16, style(0, 7)},
        {0x08, 16, style(8, 0)},          // dark grey on black is visible
        // Eight colours: bright as bold.
        {0x1F, 8, style(7, 4, true)},
        {0x17, 8, style(7, 4)},
        {0x8C, 8, style(1, 0, true, true)},  // blinking light red
        {0x08, 8, style(0, 0, true)},
        // A colour over itself: a blank on that background.
        {0x00, 16, hidden(7, 0)},
        {0x77, 16, hidden(0, 7)},
        {0x11, 8, hidden(7, 4)},
        // Monochrome: lighter background reversed, bright bold, blue underlined.
        {0x07, 2, mono(false)},
        {0x70, 2, mono(true)},
        {0x0F, 0, mono(false, true)},
        {0x01, 0, mono(false, false, true)},
        {0x1F, 0, mono(false, true)},     // white on blue stays normal
        {0x30, 0, mono(true)},            // black on cyan is a bar
        {0x78, 0, mono(true, true)},
        {0xF0, 0, mono(true, false, false, true)},
        {0x00, 0, hiddenMono},
        {0x44, 0, hiddenMono},
    };
    for (const auto& c : cases) {
        CellStyle got = cellStyle(c.attr, c.colours);
        EXPECT_EQ(got, c.expected) << "attribute " << int(c.attr) << " with " << c.colours
                                   << " colours: fg " << got.fg << " bg " << got.bg << " bold "
                                   << got.bold << " blink " << got.blink << " reverse "
                                   << got.reverse << " underline " << got.underline << " hidden "
                                   << got.hidden;
    }
}

TEST(ColourMap, PairsAreHandedOutOnceOnFirstUse) {
    std::vector<std::array<int, 3>> inits;
    ColourPairs pairs(256, [&](int pair, int fg, int bg) { inits.push_back({pair, fg, bg}); });
    EXPECT_EQ(pairs.pairFor(15, 4), 1);
    EXPECT_EQ(pairs.pairFor(7, 0), 2);
    EXPECT_EQ(pairs.pairFor(15, 4), 1);
    ASSERT_EQ(inits.size(), 2u);
    EXPECT_EQ(inits[0], (std::array<int, 3>{1, 15, 4}));
    EXPECT_EQ(inits[1], (std::array<int, 3>{2, 7, 0}));
}

TEST(ColourPairs, EveryAttributeFitsInOneHundredAndTwentyEightPairs) {
    std::set<int> used;
    // Numbering starts at 1, so a limit of 129 leaves pairs 1 to 128, just enough for 16
    // foregrounds on 8 backgrounds.
    ColourPairs pairs(129, [&](int pair, int, int) { used.insert(pair); });
    for (int attr = 0; attr < 256; ++attr) {
        CellStyle s = cellStyle(static_cast<std::uint8_t>(attr), 16);
        auto pair = pairs.pairFor(s.fg, s.bg);
        ASSERT_TRUE(pair) << "attribute " << attr;
        EXPECT_GE(*pair, 1);
        EXPECT_LE(*pair, 128);
    }
    EXPECT_LE(used.size(), 128u);
}

TEST(ColourPairs, EightColourTerminalFitsInItsSixtyFourPairs) {
    ColourPairs pairs(64, [](int, int, int) {});
    for (int attr = 0; attr < 256; ++attr) {
        CellStyle s = cellStyle(static_cast<std::uint8_t>(attr), 8);
        // A limit of 64 leaves 63 pairs. Two different colours need 8 x 7 = 56 of them, and hidden
        // cells reuse those. Bright attributes are left out because one like 0x08, whose style is
        // 0 on 0, needs a pair of its own.
        if (s.hidden || (attr & 15) < 8) {
            EXPECT_TRUE(pairs.pairFor(s.fg, s.bg)) << "attribute " << attr;
        }
    }
}

// With a limit of 3 the third combination gets nothing, yet one handed out earlier is still found.
TEST(ColourPairs, RunningOutGivesNothing) {
    ColourPairs pairs(3, [](int, int, int) {});
    EXPECT_EQ(pairs.pairFor(1, 2), 1);
    EXPECT_EQ(pairs.pairFor(2, 1), 2);
    EXPECT_FALSE(pairs.pairFor(3, 1));
    EXPECT_EQ(pairs.pairFor(1, 2), 1);
}

}  // namespace
}  // namespace kv
