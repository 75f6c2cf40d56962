#include "common/select_menu.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace kv {
namespace {

using testing::Harness;
using testing::ScriptExhausted;

const std::uint8_t Normal = attributeOf(7, 1);     // the harness's normal colours
const std::uint8_t Highlight = attributeOf(1, 7);  // its highlight colours
const std::uint8_t Bright = attributeOf(15, 1);

SelectArgs payPeriodMenu(int place) {
    SelectArgs a;
    a.choices[1] = "      Edit Dates";
    a.choices[2] = " Fill Table with Dates";
    a.choices[3] = "         Exit";
    a.count = 3;
    a.place = place;
    return a;
}

// Runs SELECT with `keys`; false when the keys ran out with the menu still open.
bool select(Harness& h, SelectArgs& a, std::string_view keys, WindowGeneration g = WindowGeneration::Full) {
    h.type(keys);
    try {
        SELECT(h.ctx, a, g);
        return true;
    } catch (const ScriptExhausted&) {
        return false;
    }
}

// The interior row of a menu line is lit across the whole interior.
void expectLit(const Harness& h, int row, int left, int right) {
    for (int col = left; col <= right; ++col) EXPECT_EQ(h.console.attrAt(row, col), Highlight) << row << "," << col;
}

TEST(Select, DrawsTheMenuAtItsPlaceWithABrightFrameAndTheBarOnLineOne) {
    Harness h;
    SelectArgs a = payPeriodMenu(4);
    ASSERT_FALSE(select(h, a, ""));
    // Place 4: interior from row 10, column 45; 22 columns of text, one more of interior.
    EXPECT_EQ(h.console.row(9).substr(43, 25), "\xC9" + std::string(23, '\xCD') + "\xBB");
    EXPECT_EQ(h.console.row(10).substr(43, 25), "\xBA      Edit Dates       \xBA");
    EXPECT_EQ(h.console.row(11).substr(43, 25), "\xBA Fill Table with Dates \xBA");
    EXPECT_EQ(h.console.row(12).substr(43, 25), "\xBA         Exit          \xBA");
    EXPECT_EQ(h.console.row(13).substr(43, 25), "\xC8" + std::string(23, '\xCD') + "\xBC");
    EXPECT_EQ(h.console.attrAt(9, 44), Bright);
    EXPECT_EQ(h.console.attrAt(11, 68), Bright);
    expectLit(h, 10, 45, 67);
    EXPECT_EQ(h.console.attrAt(10, 44), Bright);  // the bar stops at the frame
    EXPECT_EQ(h.console.attrAt(10, 68), Bright);
    EXPECT_EQ(h.console.attrAt(11, 45), Normal);
    EXPECT_EQ(h.ctx.windows.level(), 1);
    EXPECT_EQ(h.ctx.windows3.level(), 0);
}

TEST(Select, ClosingRestoresTheScreen) {
    Harness h;
    h.console.locate(10, 50);
    h.console.print("UNDER THE MENU");
    auto before = h.console.grid();
    SelectArgs a = payPeriodMenu(4);
    ASSERT_TRUE(select(h, a, "<Down><Enter>"));
    EXPECT_EQ(a.selection, 2);
    EXPECT_EQ(h.console.grid(), before);
    EXPECT_EQ(h.ctx.windows.level(), 0);
    EXPECT_EQ(h.console.currentAttribute(), Normal);
}

TEST(Select, KeysMoveTheBarRoundAndChoose) {
    struct {
        const char* keys;
        int selection;
    } cases[] = {
        {"<Enter>", 1},
        {"<Down><Down><Enter>", 3},
        {"<Down><Down><Down><Enter>", 1},  // Down on the last line goes to the first
        {"<Up><Enter>", 3},                // Up on the first line goes to the last
        {"<Up><Up><Enter>", 2},
        {"22<Enter>", 3},                  // keypad digits act as arrows
        {"8<Enter>", 3},
        {"2<Up>8<Enter>", 3},
        {"1345679<Left><Right><PgDn>X<Esc><F2><Enter>", 1},  // other keys do nothing
        {"<F1>", 3},                        // F1 chooses the last line
        {"<Down><F1>", 3},
        {"<Down><Down><Down><F1>", 3},
    };
    for (auto c : cases) {
        Harness h;
        SelectArgs a = payPeriodMenu(1);
        ASSERT_TRUE(select(h, a, c.keys)) << c.keys;
        EXPECT_EQ(a.selection, c.selection) << c.keys;
        EXPECT_TRUE(h.console.tones().empty()) << c.keys;
    }
}

TEST(Select, TheBarFollowsTheKeys) {
    Harness h;
    SelectArgs a = payPeriodMenu(2);  // interior from row 2, column 45
    ASSERT_FALSE(select(h, a, "<Up>"));
    expectLit(h, 4, 45, 67);
    EXPECT_EQ(h.console.attrAt(2, 45), Normal);
    EXPECT_EQ(h.console.row(4).substr(44, 23), "         Exit          ");
}

TEST(Select, PlacesAndTheCentredFifth) {
    struct {
        int place;
        int top, left;
    } cases[] = {{1, 2, 2}, {2, 2, 45}, {3, 10, 2}, {4, 10, 45}, {5, 8, 28}, {0, 2, 2}, {7, 2, 2}, {-3, 2, 2}};
    for (auto c : cases) {
        Harness h;
        SelectArgs a = payPeriodMenu(c.place);  // 22 wide: place 5 starts at round(39 - 11)
        ASSERT_FALSE(select(h, a, ""));
        EXPECT_EQ(h.console.grid().at(c.top - 1, c.left - 1).ch, 0xC9) << c.place;
        EXPECT_EQ(h.console.grid().at(c.top + 3, c.left + 23).ch, 0xBC) << c.place;
    }
    Harness h;
    SelectArgs a;
    a.choices[1] = "ABC";
    a.count = 1;
    a.place = 5;
    ASSERT_FALSE(select(h, a, ""));
    EXPECT_EQ(h.console.grid().at(7, 37).ch, 0xC9);  // round(39 - 1.5) = 38, a half away from zero
}

TEST(Select, TheEarlierWindowKeepsTheOpeningFrameColours) {
    Harness h;
    SelectArgs a = payPeriodMenu(1);
    ASSERT_FALSE(select(h, a, "", WindowGeneration::Early));
    EXPECT_EQ(h.console.attrAt(1, 1), Highlight);
    expectLit(h, 2, 2, 24);
}

TEST(Select, NoChoicesShowNothing) {
    Harness h;
    auto before = h.console.grid();
    SelectArgs a;
    a.count = 0;
    a.selection = 4;
    ASSERT_TRUE(select(h, a, ""));
    EXPECT_EQ(a.selection, 0);
    EXPECT_EQ(h.console.grid(), before);
}

struct SelectsRun {
    int selection = -1;
    bool finished = false;
};

SelectsRun selects(Harness& h, std::string& title, int place, std::span<const std::string> choices, int count,
                   std::string_view keys) {
    SelectsRun run;
    h.type(keys);
    try {
        int returned = SELECTS(h.ctx, run.selection, title, place, count, choices);
        EXPECT_EQ(returned, run.selection);
        run.finished = true;
    } catch (const ScriptExhausted&) {
    }
    return run;
}

const std::vector<std::string> ReportMenu = {"", " Complete listing ", " Quick reference  ", " Exit             "};

TEST(Selects, TitleWidensTheWindowAndIsWrittenBright) {
    Harness h;
    std::string title = "RECIPE REPORTS MENU OF THE STORE";  // 32, wider than the 18 of the choices
    SelectsRun run = selects(h, title, 5, ReportMenu, 3, "");
    ASSERT_FALSE(run.finished);
    // Place 5 of SELECTS: interior from row 8, column 29; 32 + 1 columns wide.
    EXPECT_EQ(h.console.grid().at(7, 28).ch, 0xC9);
    EXPECT_EQ(h.console.grid().at(7, 62).ch, 0xBB);
    EXPECT_EQ(h.console.row(7).substr(28, 32), "RECIPE REPORTS MENU OF THE STORE");
    EXPECT_EQ(h.console.attrAt(7, 29), Bright);
    EXPECT_EQ(h.console.attrAt(7, 28), Highlight);  // the frame keeps its opening colours
    EXPECT_EQ(h.console.row(8).substr(28, 33), " Complete listing                ");
    expectLit(h, 8, 29, 61);
    EXPECT_TRUE(title.empty());
    EXPECT_EQ(h.ctx.windows3.level(), 1);
    EXPECT_EQ(h.ctx.windows.level(), 0);
}

TEST(Selects, ShortTitleIsCentredOverTheChoices) {
    Harness h;
    std::string title = "MENU";
    ASSERT_FALSE(selects(h, title, 3, ReportMenu, 3, "").finished);
    // Interior from row 10, column 2, 18 wide: the title starts at round(2 + 7) = 9.
    EXPECT_EQ(h.console.row(9).substr(8, 4), "MENU");
    EXPECT_EQ(h.console.grid().at(9, 1).ch, 0xC9);
    EXPECT_EQ(h.console.grid().at(9, 21).ch, 0xBB);
}

TEST(Selects, KeysAndTheRestoredScreen) {
    Harness h;
    auto before = h.console.grid();
    std::string title;
    SelectsRun run = selects(h, title, 2, ReportMenu, 3, "<Down>2<Down><Enter>");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.selection, 1);
    EXPECT_EQ(h.console.grid(), before);
    EXPECT_EQ(h.ctx.windows3.level(), 0);

    EXPECT_EQ(selects(h, title, 2, ReportMenu, 3, "<F1>").selection, 3);
    EXPECT_EQ(selects(h, title, 2, ReportMenu, 3, "<Up><Up><Enter>").selection, 2);
    // A count beyond the table is cut to the entries there are.
    EXPECT_EQ(selects(h, title, 2, ReportMenu, 9, "<F1>").selection, 3);
    EXPECT_EQ(selects(h, title, 2, ReportMenu, 0, "").selection, 0);
}

}  // namespace
}  // namespace kv
