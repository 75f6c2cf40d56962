/*
 * Drives the sub-recipe screen with scripted keys and checks the rows it draws, the tones and the
 * records it writes. Each test starts from three ingredients and three sub-recipes, which between
 * them hold valid, nested, self-naming and out-of-range lines. The screen gives nested and invalid
 * lines a cost of 0 and leaves them in the record as they stand until they are edited. Saved data
 * is read back through the store, and where other bytes must stay unchanged, the file itself is
 * compared.
 */
#include "recipes/kv0602/sub_recipe_maintenance.h"

#include <gtest/gtest.h>

#include "recipes/kv0602/sub_recipe_program.h"
#include "support/function_run.h"
#include "recipes/recipe_store_fixture.h"
#include "recipes/screen_rows.h"
#include "support/harness.h"

namespace kv {
namespace {

using testing::Harness;
using testing::RecipeStore;
using testing::Tone;

const std::string V = "\xBA";  // double vertical
const std::string B = "\xB3";  // single vertical

// Three ingredients and three sub-recipes; the second names the first inside it.
struct SubRecipeScreen {
    Harness h;
    RecipeStore store{h.dir.path()};

    SubRecipeScreen() {
        store.addOnionButterCream();
        store.addSubRecipe("ONION SAUCE BASE", {{1, 2}, {2, 0.5}});                    // 0.80
        // The nested sub-recipe and item 9, which does not exist, add nothing, and cream costs 0:
        // 1 x 1.20 for the butter is the whole cost.
        store.addSubRecipe("CREAMY ONION SAUCE", {{-1, 1}, {3, 2}, {2, 1}, {9, 1}});  // 1.20
        // Butter again makes 1.20. -2 is another sub-recipe, -3 is this one itself and -8 is
        // beyond the file.
        store.addSubRecipe("GARLIC OIL", {{2, 1}, {-2, 1}, {-3, 1}, {-8, 1}});
    }

    std::optional<std::string> run(std::string_view keys) { return testing::runFunction<SubRecipeProgram>(h, 1, keys); }
    testing::ScreenRows screen{h.console};
    std::string at(int row, int col, size_t length) const { return screen.at(row, col, length); }
    std::string lineRow(int line) const { return at(line + 2, 1, 57); }
    std::string box(int row) const { return at(row, 58, 22); }
    std::pair<int, int> cursor() const { return screen.cursor(); }
    bool showsErrorBox(const std::string& value) const { return screen.showsErrorBox(value); }
};

TEST(SubRecipeScreen, ShowsTheLinesTheirCostsAndTheBox) {
    SubRecipeScreen s;
    EXPECT_EQ(s.run("N"), "<script exhausted>");
    const auto& con = s.h.console;
    const std::string title = " Sub-Recipe Maintenance    Store - DEMO GRILL";
    EXPECT_EQ(con.row(1), std::string(17, ' ') + title + std::string(18, ' '));
    EXPECT_EQ(con.row(2), "Line Number  Ingredient               Portion      Cost" + std::string(25, ' '));
    EXPECT_EQ(con.attrAt(2, 80), attributeOf(1, 7));
    EXPECT_EQ(s.lineRow(1), "  1\xB3    -1   ONION SAUCE BAS[SUB]      1.000      0.000  ");
    EXPECT_EQ(s.lineRow(2), "  2\xB3     3   CREAM             CP      2.000      0.000  ");
    EXPECT_EQ(s.lineRow(3), "  3\xB3     2   BUTTER            TB      1.000      1.200  ");
    EXPECT_EQ(s.lineRow(4), "  4\xB3     9   ****INVALID ITEM****      1.000      0.000  ");
    EXPECT_EQ(s.lineRow(20), " 20\xB3     0                             0.000      0.000  ");
    EXPECT_EQ(s.box(5), "\xC9" + std::string(11, '\xCD') + "\xD1" + std::string(8, '\xCD') + "\xBB");
    EXPECT_EQ(s.box(6), V + " Recipe No." + B + "     2  " + V);
    EXPECT_EQ(s.box(8), V + " CREAMY ONION SAUCE " + V);
    EXPECT_EQ(s.box(10), V + " Cost      " + B + "   1.20 " + V);
    EXPECT_EQ(s.box(11), "\xC8" + std::string(11, '\xCD') + "\xCF" + std::string(8, '\xCD') + "\xBC");
    EXPECT_EQ(con.row(12).substr(57), std::string(23, ' '));  // no menu item box
    EXPECT_EQ(con.row(23).substr(0, 79), "      [A]dd   [S]earch  [N]ext  [P]revious  [U]pdate    [F1] Exit              ");
    EXPECT_EQ(con.attrAt(23, 1), attributeOf(1, 7));
}

TEST(SubRecipeScreen, ItsOwnNumberAndNumbersBeyondTheFilesAreInvalid) {
    SubRecipeScreen s;
    s.run("NN");
    EXPECT_EQ(s.lineRow(1), "  1\xB3     2   BUTTER            TB      1.000      1.200  ");
    EXPECT_EQ(s.lineRow(2), "  2\xB3    -2   CREAMY ONION SA[SUB]      1.000      0.000  ");
    EXPECT_EQ(s.lineRow(3), "  3\xB3    -3   ****INVALID ITEM****      1.000      0.000  ");
    EXPECT_EQ(s.lineRow(4), "  4\xB3    -8   ****INVALID ITEM****      1.000      0.000  ");
    EXPECT_EQ(s.box(10), V + " Cost      " + B + "   1.20 " + V);
}

TEST(SubRecipeScreen, NextAndPreviousStopAtTheEndsWithoutATone) {
    SubRecipeScreen s;
    s.run("NNNN");
    EXPECT_EQ(s.box(8), V + " GARLIC OIL         " + V);
    // One tone when the bar is shown at the start and one after each of the four keys. Two N reach
    // sub-recipe 3; the two that cannot move add no tone of another kind.
    EXPECT_EQ(s.h.console.tones(), std::vector<Tone>(5, Tone{200, 1}));
    s.run("PPPPP");
    EXPECT_EQ(s.box(6), V + " Recipe No." + B + "     1  " + V);
}

TEST(SubRecipeScreen, AKeyTheBarDoesNotKnowOnlyShowsTheBarAgain) {
    SubRecipeScreen s;
    s.run("X");
    // The one tone is from the start: an unknown key draws the bar again without sounding it.
    EXPECT_EQ(s.h.console.tones(), std::vector<Tone>(1, Tone{200, 1}));
    EXPECT_EQ(s.h.console.trimmedRow(23), "      [A]dd   [S]earch  [N]ext  [P]revious  [U]pdate    [F1] Exit");
}

TEST(SubRecipeScreen, AddShowsTheNewEmptySubRecipeAndNextStaysOnIt) {
    SubRecipeScreen s;
    std::string before = s.h.dir.read("KVDSRECP.1");
    // A moves to the new sub-recipe 4, now the last, so N has nowhere to go.
    s.run("AN");
    EXPECT_EQ(s.box(6), V + " Recipe No." + B + "     4  " + V);
    EXPECT_EQ(s.box(8), V + std::string(20, ' ') + V);
    EXPECT_EQ(s.box(10), V + " Cost      " + B + "   0.00 " + V);
    std::string after = s.h.dir.read("KVDSRECP.1");
    ASSERT_EQ(after.size(), 4u * 128);
    EXPECT_EQ(after.substr(0, 3 * 128), before);
    // A blank record has 80 zero bytes and then a name of 18 spaces, not zeros.
    EXPECT_EQ(after.substr(3 * 128, 80), std::string(80, '\0'));
    EXPECT_EQ(after.substr(3 * 128 + 80, 18), std::string(18, ' '));
}

TEST(SubRecipeScreen, AddIsRefusedAtNineHundredNinetyNine) {
    SubRecipeScreen s;
    // 996 blank records bring the file to 999, the limit. N sounds 200 as usual, the refused A
    // sounds 300 before the bar's 200, and sub-recipe 2 stays.
    for (int r = 4; r <= 999; ++r) s.store.subRecipes.append(SubRecipe());
    s.run("NA");
    EXPECT_EQ(s.store.subRecipes.count(), 999);
    EXPECT_EQ(s.h.console.tones(), (std::vector<Tone>{{200, 1}, {200, 1}, {300, 1}, {200, 1}}));
    EXPECT_EQ(s.box(8), V + " CREAMY ONION SAUCE " + V);
}

TEST(SubRecipeScreen, WhatAnEnteredIngredientNumberGives) {
    static const struct {
        std::string typed;
        std::string text;  // columns 14-35
        bool askedAgain;
    } cases[] = {
        {"1", "ONION             OZ  ", false},
        {"-2", "CREAMY ONION SA[SUB]  ", false},  // another sub-recipe
        {"-3", "****INVALID ITEM****  ", true},   // its own number
        {"-4", "****INVALID ITEM****  ", true},   // beyond the sub-recipe file
        {"4", "****INVALID ITEM****  ", true},    // beyond the inventory file
        {"0", std::string(22, ' '), false},
    };
    for (const auto& c : cases) {
        SubRecipeScreen s;
        s.run("NNU<Enter>" + c.typed + "<Enter>");
        EXPECT_EQ(s.at(3, 14, 22), c.text) << c.typed;
        EXPECT_EQ(s.cursor(), (c.askedAgain ? std::pair{3, 6} : std::pair{3, 39})) << c.typed;
    }
}

TEST(SubRecipeScreen, TheUpdateWritesOnlyTheShownSubRecipe) {
    SubRecipeScreen s;
    std::string before = s.h.dir.read("KVDSRECP.1");
    // The name, line 1 to 2 oz of onion, line 2 to sub-recipe 1 at a half, F1 in line 3.
    EXPECT_EQ(s.run("NNUchili oil<Enter>1<Enter>2<Enter>-1<Enter>.5<Enter><F1>"), "<script exhausted>");
    EXPECT_EQ(s.lineRow(1).substr(0, 57), "  1\xB3     1   ONION             OZ      2.000      0.200  ");
    // 2 x 0.10 for the onion; the half portion of sub-recipe 1 adds nothing.
    EXPECT_EQ(s.box(10), V + " Cost      " + B + "   0.20 " + V);
    std::string after = s.h.dir.read("KVDSRECP.1");
    EXPECT_EQ(after.substr(0, 2 * 128), before.substr(0, 2 * 128));
    SubRecipe saved = s.store.subRecipes.read(3);
    // Typed in lower case, stored in capitals and padded to 18.
    EXPECT_EQ(saved.name(), "CHILI OIL         ");
    EXPECT_EQ(saved.line(1), (IngredientLine{1, 2000}));
    EXPECT_EQ(saved.line(2), (IngredientLine{-1, 500}));
    EXPECT_EQ(saved.line(3), (IngredientLine{-3, 1000}));
    // The name ends at byte 98; the 30 bytes after it are carried over unchanged.
    EXPECT_EQ(saved.bytes().substr(98), before.substr(2 * 128 + 98, 30));
    // The tone and the bar follow, on the same screen.
    EXPECT_EQ(s.h.console.tones().back(), (Tone{200, 1}));
}

TEST(SubRecipeScreen, PortionsAtTheLimitsOfTheFile) {
    // Portions are stored in thousandths. Above 32 they are refused, although a 16-bit number
    // would take 32.767; at the lower end the 16-bit limit itself decides, since -32.77 would need
    // -32770.
    static const struct {
        std::string typed;
        int stored;  // 0: refused
    } cases[] = {
        {"32", 32000},
        {"32.001", 0},
        {"-32.76", -32760},  // the field holds six characters
        {"-32.77", 0},
    };
    for (const auto& c : cases) {
        SubRecipeScreen s;
        s.run("U<Enter><Enter>" + c.typed + "<Enter><F1><F1>");
        if (c.stored == 0) {
            EXPECT_TRUE(s.showsErrorBox(c.typed)) << c.typed;
            EXPECT_EQ(s.store.subRecipes.read(1).line(1), (IngredientLine{1, 2000})) << c.typed;
        } else {
            EXPECT_EQ(s.store.subRecipes.read(1).line(1), (IngredientLine{1, c.stored})) << c.typed;
        }
    }
}

TEST(SubRecipeScreen, AQuestionMarkOpensTheIngredientList) {
    SubRecipeScreen s;
    // Enter in the list both fills the number in and accepts it: the cursor is already at the
    // portion.
    s.run("U<Enter>?<Down><Enter>");
    EXPECT_EQ(s.at(3, 6, 5), "    2");
    EXPECT_EQ(s.at(3, 14, 21), "BUTTER            TB ");
    EXPECT_EQ(s.cursor(), (std::pair{3, 39}));
    // The program's browse list: its own status line, and F1 does not leave it.
    SubRecipeScreen t;
    t.run("U<Enter>?<F1>");
    EXPECT_EQ(t.at(8, 51, 25), "001   ONION              ");
    EXPECT_NE(t.h.console.row(25).find("\x11\xD9-paste \xB3"), std::string::npos) << t.h.console.row(25);
}

TEST(SubRecipeScreen, ArrowsMoveRoundTheNameAndTheLines) {
    SubRecipeScreen s;
    s.run("U<Up>");
    EXPECT_EQ(s.cursor(), (std::pair{22, 6}));
    SubRecipeScreen t;
    t.run("U<Enter><Up>");
    EXPECT_EQ(t.cursor(), (std::pair{8, 60}));
}

TEST(SubRecipeScreen, FOneOnTheBarWritesTheShownSubRecipeWhole) {
    SubRecipeScreen s;
    SubRecipe r = s.store.subRecipes.read(1);
    r.fields().setRaw(98, "\xAB\xCD");  // bytes this program does not know
    s.store.subRecipes.write(1, r);
    std::string before = s.h.dir.read("KVDSRECP.1");
    // F1 writes the record back; one rebuilt from just its name and lines would lose the two bytes
    // set above.
    EXPECT_EQ(s.run("<F1>"), "KV0000");
    EXPECT_EQ(s.h.dir.read("KVDSRECP.1"), before);
}

TEST(SubRecipeScreen, SearchFindsByNameTextOrNumber) {
    // ONION occurs in sub-recipes 1 and 2, and the search takes the lower number. SAU matches
    // inside a name, and oil without regard to case. A number needs no idle steps, unlike the scan
    // of the names.
    static const struct {
        std::string keys;
        std::string shown;
    } cases[] = {
        {"SONION<Enter><idle 50>", " ONION SAUCE BASE   "},
        {"SSAU<Enter><idle 50>", " ONION SAUCE BASE   "},
        {"Soil<Enter><idle 50>", " GARLIC OIL         "},
        {"S3<Enter>", " GARLIC OIL         "},
        {"NS<Enter>", " CREAMY ONION SAUCE "},  // nothing typed: no change
    };
    for (const auto& c : cases) {
        SubRecipeScreen s;
        s.run(c.keys);
        EXPECT_EQ(s.box(8), V + c.shown + V) << c.keys;
        EXPECT_EQ(s.h.console.row(24).substr(0, 79), std::string(79, ' ')) << c.keys;
    }
    SubRecipeScreen s;
    s.run("S");
    EXPECT_EQ(s.h.console.row(24).substr(0, 33), "Enter item name or number....... ");
}

TEST(SubRecipeScreen, ASearchThatFindsNothingShowsTheErrorBoxAndAsksAgain) {
    // 0 and 4 lie outside the three sub-recipes. 4294967297 is 2^32 + 1 and would become 1 if it
    // were cut to 32 bits, so it has to be refused before such a conversion.
    for (std::string typed : {"0", "4", "NOTHING", "4294967297"}) {
        SubRecipeScreen s;
        s.run("NS" + typed + "<Enter><idle 50>");
        EXPECT_TRUE(s.showsErrorBox(typed)) << typed;
        SubRecipeScreen t;
        // Esc closes the box, and Enter with nothing typed gives up the search on sub-recipe 2.
        t.run("NS" + typed + "<Enter><idle 50><Esc><Enter>");
        EXPECT_EQ(t.box(8), V + " CREAMY ONION SAUCE " + V) << typed;
    }
}

TEST(SubRecipeScreen, FOneStopsALongSearchAndKeepsTheSubRecipe) {
    SubRecipeScreen s;
    // Fillers 4 to 300 put TARTAR SAUCE at 301, so the scan is still running after 20 idle steps
    // when F1 stops it.
    for (int r = 4; r <= 300; ++r) s.store.addSubRecipe("FILLER", {});
    s.store.addSubRecipe("TARTAR SAUCE", {{1, 1}});
    s.run("NSTARTAR<Enter><idle 20><F1>");
    EXPECT_EQ(s.box(8), V + " CREAMY ONION SAUCE " + V);
    SubRecipeScreen t;
    for (int r = 4; r <= 300; ++r) t.store.addSubRecipe("FILLER", {});
    t.store.addSubRecipe("TARTAR SAUCE", {{1, 1}});
    // Enough idle steps for the same scan to reach 301, so the search above ended through F1
    // alone.
    t.run("NSTARTAR<Enter><idle 400>");
    EXPECT_EQ(t.box(8), V + " TARTAR SAUCE       " + V);
}

}  // namespace
}  // namespace kv
