#include "common/browse_list.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace kv {
namespace {

using testing::Harness;
using testing::ScriptExhausted;

const std::uint8_t Normal = attributeOf(7, 1);     // the harness's normal colours
const std::uint8_t Highlight = attributeOf(1, 7);  // its highlight colours
const std::uint8_t Inverse = attributeOf(1, 7);    // normal background on normal foreground

// A list of `real` entries padded for a window `height` rows high, indexed from 1.
std::vector<std::string> padded(const std::vector<std::string>& real, int height = 10) {
    int bar = browseBarRow(height);
    std::vector<std::string> e(static_cast<size_t>(bar));  // entry 0 and the padding before
    e.insert(e.end(), real.begin(), real.end());
    e.resize(e.size() + static_cast<size_t>(height - bar));
    return e;
}

std::vector<std::string> numbered(int count) {
    std::vector<std::string> real;
    for (int i = 1; i <= count; ++i) real.push_back(std::to_string(i) + " ENTRY " + std::to_string(i));
    return real;
}

// The list of these tests: frame at row 3, column 10; interior rows 4-13, columns 11-40;
// the bar on interior row 5, screen row 8.
BrowseArgs listOf(const std::vector<std::string>& real) {
    BrowseArgs a;
    a.entries = padded(real);
    a.total = static_cast<int>(a.entries.size()) - 1;
    a.frameTop = 3;
    a.frameLeft = 10;
    a.height = 10;
    a.width = 30;
    return a;
}

constexpr int BarScreenRow = 8;

std::string interior(const Harness& h, int row) { return h.console.row(row).substr(10, 30); }

// Runs BROWSE with `keys`; false when the keys ran out with the list still open.
bool browse(Harness& h, BrowseArgs& a, std::string_view keys) {
    h.type(keys);
    try {
        BROWSE(h.ctx, a);
        return true;
    } catch (const ScriptExhausted&) {
        return false;
    }
}

std::string pad30(const std::string& s) { return s + std::string(30 - s.size(), ' '); }

TEST(Browse, OpensWithTheFirstRealEntryUnderTheBarAndTheStatusLine) {
    Harness h;
    auto before = h.console.grid();
    BrowseArgs a = listOf({"1 TOMATO", "2 ONION", "3 GARLIC"});
    ASSERT_FALSE(browse(h, a, ""));
    EXPECT_EQ(h.console.row(3).substr(9, 32), "\xC9" + std::string(30, '\xCD') + "\xBB");
    for (int row = 4; row <= 7; ++row) EXPECT_EQ(interior(h, row), std::string(30, ' '));
    EXPECT_EQ(interior(h, 8), pad30("1 TOMATO"));
    EXPECT_EQ(interior(h, 10), pad30("3 GARLIC"));
    for (int col = 11; col <= 40; ++col) EXPECT_EQ(h.console.attrAt(BarScreenRow, col), Highlight);
    EXPECT_EQ(h.console.attrAt(9, 11), Normal);
    EXPECT_EQ(h.console.trimmedRow(25),
              "Browse  \xB3 ESC-end search \xB3 \x11\xD9-paste \xB3 PgDn \xB3 PgUp \xB3 \x18\x19 scroll \xB3 ?-search \xB3");
    EXPECT_EQ(h.console.attrAt(25, 1), attributeOf(15, 1));

    // Enter pastes the entry under the bar, closes the window and blanks row 25.
    Harness g;
    BrowseArgs b = listOf({"1 TOMATO", "2 ONION"});
    ASSERT_TRUE(browse(g, b, "<Down><Enter>"));
    EXPECT_EQ(b.result, "2 ONION");
    EXPECT_EQ(b.top, 2);
    EXPECT_EQ(g.ctx.windows.level(), 0);
    auto blankRow25 = before;
    for (int col = 1; col <= 80; ++col) blankRow25.at(25, col) = Cell{' ', Normal};
    EXPECT_EQ(g.console.grid(), blankRow25);
}

TEST(Browse, MovesAndPagesWithinTheListAndKeepsItsPlaceForTheNextCall) {
    struct Case {
        const char* keys;
        int count;        // real entries
        const char* pasted;
        int top;
    } cases[] = {
        {"<Enter>", 30, "1 ENTRY 1", 1},
        {"<PgDn><Enter>", 30, "11 ENTRY 11", 11},
        {"3<Up>8<Enter>", 30, "9 ENTRY 9", 9},
        {"2<Down><PgUp><Enter>", 30, "1 ENTRY 1", 1},            // PgUp stops at the first entry
        {"<PgDn><PgDn><PgDn><PgDn><Enter>", 30, "30 ENTRY 30", 30},  // PgDn stops at the last
        {"<Up><Enter>", 30, "1 ENTRY 1", 1},
        {"<Down><Down><Enter>", 1, "1 ENTRY 1", 1},               // shorter than the window
        {"9<Enter>", 3, "1 ENTRY 1", 1},
        {"xQ<F1><Left><Enter>", 3, "1 ENTRY 1", 1},               // other keys, F1 included, do nothing
    };
    for (const Case& c : cases) {
        Harness h;
        BrowseArgs a = listOf(numbered(c.count));
        ASSERT_TRUE(browse(h, a, c.keys)) << c.keys;
        EXPECT_EQ(a.result, c.pasted) << c.keys;
        EXPECT_EQ(a.top, c.top) << c.keys;
    }

    // The next call shows the list where the last one left it; `start` overrides that
    // once and is reset.
    Harness h;
    BrowseArgs a = listOf(numbered(30));
    ASSERT_TRUE(browse(h, a, "<PgDn><Down><Enter>"));
    ASSERT_FALSE(browse(h, a, ""));
    EXPECT_EQ(interior(h, BarScreenRow), pad30("12 ENTRY 12"));
    EXPECT_EQ(interior(h, 4), pad30("8 ENTRY 8"));
    Harness g;
    BrowseArgs b = listOf(numbered(30));
    b.top = 12;
    b.start = 20;
    ASSERT_TRUE(browse(g, b, "<Enter>"));
    EXPECT_EQ(b.result, "20 ENTRY 20");
    EXPECT_EQ(b.start, 0);
    EXPECT_EQ(b.top, 20);
}

TEST(Browse, EscLeavesWithAnEmptyResult) {
    Harness h;
    BrowseArgs a = listOf(numbered(5));
    a.result = "old";
    ASSERT_TRUE(browse(h, a, "<Down><Esc>"));
    EXPECT_EQ(a.result, "");
    EXPECT_EQ(a.top, 2);
    EXPECT_EQ(h.ctx.windows.level(), 0);
}

TEST(Browse, ScrollingMovesTheTextUnderTheBar) {
    Harness h;
    BrowseArgs a = listOf(numbered(30));
    ASSERT_FALSE(browse(h, a, "<Down><Down><Down><Up>"));
    EXPECT_EQ(interior(h, 4), std::string(30, ' '));  // entry 3, the padding
    EXPECT_EQ(interior(h, BarScreenRow), pad30("3 ENTRY 3"));
    EXPECT_EQ(interior(h, 13), pad30("8 ENTRY 8"));
    for (int col = 11; col <= 40; ++col) EXPECT_EQ(h.console.attrAt(BarScreenRow, col), Highlight);
    EXPECT_EQ(h.console.attrAt(9, 11), Normal);
}

TEST(Browse, SearchAsksForTheTextInAWindowOverTheListsMiddle) {
    Harness h;
    BrowseArgs a = listOf(numbered(30));
    ASSERT_FALSE(browse(h, a, "?AB"));
    // "Search" at row 3 + 3, column round(30 / 2 + 10 - 3) = 22.
    // Search window: interior rows 3 + 5 - 1 = 7 .. 3 + 10 - 5 + 2 = 10, columns 11-40.
    EXPECT_EQ(h.console.row(6).substr(9, 32), "\xC9" + std::string(11, '\xCD') + "Search" + std::string(13, '\xCD') + "\xBB");
    EXPECT_EQ(h.console.row(11).substr(9, 32), "\xC8" + std::string(30, '\xCD') + "\xBC");
    EXPECT_EQ(interior(h, 8), "AB" + std::string(28, '.'));  // the field: row 3 + 5, column 11
    EXPECT_EQ(h.console.attrAt(8, 11), Highlight);
}

TEST(Browse, SearchRunsToTheNextMatchAndDownUpGoOnToTheNextOne) {
    std::vector<std::string> real = numbered(40);
    real[14] = "15 TOMATO PUREE";
    real[29] = "30 TOMATO SAUCE";
    real[34] = "35 tomato lower case";
    struct Case {
        const char* keys;
        const char* pasted;
    } cases[] = {
        // Typed letters become capitals; the search is case-sensitive.
        {"?tomato<Enter><idle 100><Enter>", "15 TOMATO PUREE"},
        {"?TOMATO<Enter><idle 100><Down><idle 100><Enter>", "30 TOMATO SAUCE"},
        {"?TOMATO<Enter><idle 100>2<idle 100><Up><idle 100><Enter>", "15 TOMATO PUREE"},
        // A key that is no direction stops the run where it is.
        {"?TOMATO<Enter><idle 3>x<Enter>", "5 ENTRY 5"},  // four steps: three polls, then x
        // Esc ends the search; the list stays where the search left it.
        {"?ENTRY 2<Enter><idle 100><Esc><Down><Enter>", "3 ENTRY 3"},
        // An empty text finds the next non-empty entry.
        {"?<Enter><idle 100><Enter>", "2 ENTRY 2"},
    };
    for (const Case& c : cases) {
        Harness h;
        BrowseArgs a = listOf(real);
        ASSERT_TRUE(browse(h, a, c.keys)) << c.keys;
        EXPECT_EQ(a.result, c.pasted) << c.keys;
        EXPECT_EQ(h.ctx.windows.level(), 0) << c.keys;
    }
}

TEST(Browse, ASearchWithoutMatchRunsToTheEndAndWaitsThere) {
    Harness h;
    BrowseArgs a = listOf(numbered(500));
    int refreshes = h.console.refreshCount();
    ASSERT_FALSE(browse(h, a, "?NOWHERE<Enter><idle 1000>"));
    // The list ran through all 500 entries but showed the screen only once it stopped.
    EXPECT_LE(h.console.refreshCount() - refreshes, 12);
    EXPECT_EQ(interior(h, BarScreenRow), pad30("500 ENTRY 500"));
    EXPECT_TRUE(h.console.row(25).starts_with("     Search active    \xB3   Scroll  \x18\x19   \xB3   [Esc] exit   \xB3   \x11\xD9 Paste   \xB3"));
    EXPECT_EQ(h.console.attrAt(25, 6), attributeOf(7 + 16, 1));
    EXPECT_EQ(h.console.attrAt(25, 23), Normal);
    // Esc goes back to browse mode with its status line.
    Harness g;
    BrowseArgs b = listOf(numbered(500));
    ASSERT_FALSE(browse(g, b, "?NOWHERE<Enter><idle 1000><Esc>"));
    EXPECT_TRUE(g.console.row(25).starts_with("Browse  \xB3 ESC-end search"));
    EXPECT_EQ(g.ctx.windows.level(), 1);
}

// --- BROWS4 ---

struct Brows4Call {
    std::vector<std::string> entries = padded(numbered(30));
    int total = static_cast<int>(entries.size()) - 1;
    std::string result = "old";
    int chosen = -5;
    int start = 0;
    int top = 0;
    int openFlag = 0;

    bool run(Harness& h, std::string_view keys, SearchErase erase = SearchErase::Dot) {
        h.type(keys);
        try {
            BROWS4(h.ctx, entries, total, 3, 10, 10, 30, result, chosen, start, top, openFlag, erase);
            return true;
        } catch (const ScriptExhausted&) {
            return false;
        }
    }
};

TEST(Brows4, PastesTheEntryAndItsNumberOrLeavesWithEscOrF1) {
    Harness h;
    Brows4Call c;
    ASSERT_TRUE(c.run(h, "<Down><Enter>"));
    EXPECT_EQ(c.result, "2 ENTRY 2");
    EXPECT_EQ(c.chosen, 6);
    EXPECT_EQ(c.openFlag, 0);
    EXPECT_EQ(h.ctx.windows3.level(), 0);
    EXPECT_EQ(h.ctx.windows.level(), 0);

    for (const char* leave : {"<Esc>", "<F1>"}) {
        Harness g;
        Brows4Call d;
        ASSERT_TRUE(d.run(g, std::string("<Down>") + leave));
        EXPECT_EQ(d.result, "");
        EXPECT_EQ(d.chosen, 0);
        EXPECT_EQ(d.openFlag, 0);
        EXPECT_EQ(d.top, 2);
        EXPECT_EQ(g.ctx.windows3.level(), 0);
    }
}

TEST(Brows4, AWindowLeftOpenIsUsedAsItStands) {
    Harness h;
    Brows4Call c;
    ASSERT_FALSE(c.run(h, ""));
    EXPECT_EQ(c.openFlag, -1);
    EXPECT_EQ(h.ctx.windows3.level(), 1);
    EXPECT_TRUE(h.console.row(25).starts_with("Browse  \xB3 ESC-end search \xB3 \x11\xD9-Paste "));

    // Called again with the flag -1: no second window, the same frame, the list redrawn.
    h.console.grid().at(3, 10).ch = 'X';
    ASSERT_TRUE(c.run(h, "<Down><Enter>"));
    EXPECT_EQ(c.chosen, 6);
    EXPECT_EQ(h.ctx.windows3.level(), 0);
    EXPECT_EQ(c.openFlag, 0);
}

TEST(Brows4, SearchTakesTheTextAsTypedUpToTheFirstDot) {
    std::vector<std::string> real = numbered(40);
    real[9] = "10 Tomato";
    real[19] = "20 TOMATO";
    struct Case {
        const char* keys;
        int chosen;
    } cases[] = {
        {"?Tomato<Enter><idle 100><Enter>", 14},
        {"?TOMATO<Enter><idle 100><Enter>", 24},
        {"?TOMX<Bs>ATO<Enter><idle 100><Enter>", 24},
        {"?TOMATO<Esc><idle 100><Enter>", 24},    // Esc ends the text, the search still runs
        {"?TOMATO<Down><idle 100><F1><Enter>", 24},  // F1 ends the search, not the list
        {"?TOMATO<Enter><idle 100><F1><F1>", 0},
    };
    for (const Case& k : cases) {
        Harness h;
        Brows4Call c;
        c.entries = padded(real);
        c.total = static_cast<int>(c.entries.size()) - 1;
        ASSERT_TRUE(c.run(h, k.keys)) << k.keys;
        EXPECT_EQ(c.chosen, k.chosen) << k.keys;
        EXPECT_EQ(h.ctx.windows3.level(), 0) << k.keys;
    }

    // The text entry: inverse dots on the bar's row, over the search window.
    Harness h;
    Brows4Call c;
    ASSERT_FALSE(c.run(h, "?ab"));
    EXPECT_EQ(interior(h, BarScreenRow), "ab" + std::string(28, '.'));
    EXPECT_EQ(h.console.attrAt(BarScreenRow, 13), Inverse);
    EXPECT_EQ(h.ctx.windows3.level(), 2);
}

TEST(SearchTextEntry, TakesKeysUntilEnterAnArrowEscAFunctionKeyOrAFullText) {
    struct Case {
        const char* keys;
        const char* text;
        const char* endKey;
        const char* shown;  // the six screen columns
        int beeps;
    } cases[] = {
        {"abC<Enter>", "abC...", "", "abC...", 0},
        {"ab<Up>", "ab....", "", "ab....", 0},
        {"ab<Down>", "ab....", "", "ab....", 0},
        {"abcdef", "abcdef", "", "abcdef", 0},
        {"a<Esc>", "a.....", "\x1B", "a.....", 0},
        {"a<F1>", "a.....", ";", "a.....", 0},
        {"a<F10>", "a.....", "D", "a.....", 0},
        {"abc<Bs><Bs>x<Enter>", "ax....", "", "ax....", 0},
        {"<Bs><Bs>a<Enter>", "a.....", "", "a.....", 0},
        {"a{<Left><Del>b<Enter>", "ab....", "", "ab....", 3},
        // Taking characters back never shortens the text.
        {"abc<Bs><Bs><Bs>uvwxyz", "uvwxyz", "", "uvwxyz", 0},
    };
    for (const Case& c : cases) {
        Harness h;
        h.type(c.keys);
        std::string endKey = "junk", text(6, '.');
        h.console.putText(5, 20, text, 0);
        searchTextEntry(h.ctx, 6, 20, 5, endKey, text);
        EXPECT_EQ(text, c.text) << c.keys;
        EXPECT_EQ(endKey, c.endKey) << c.keys;
        EXPECT_EQ(h.console.row(5).substr(19, 6), c.shown) << c.keys;
        EXPECT_EQ(static_cast<int>(h.console.tones().size()), c.beeps) << c.keys;
        EXPECT_FALSE(h.console.cursorVisible());
        EXPECT_EQ(h.console.currentAttribute(), Normal);
    }

    // The sales item program's copy blanks the place on the screen.
    Harness h;
    h.type("ab<Bs><Enter>");
    std::string endKey, text(6, '.');
    searchTextEntry(h.ctx, 6, 20, 5, endKey, text, SearchErase::Blank);
    EXPECT_EQ(text, "a.....");
    EXPECT_EQ(h.console.row(5).substr(19, 2), "a ");
}

}  // namespace
}  // namespace kv
