/*
 * Drives the recipe maintenance screen with scripted keys and checks the rows, cursor, tones and
 * stored records that result. RecipeScreen builds a small store with known costs, and its run
 * method plays function 1 and leaves the screen as the last key left it. A script that ends while
 * the program still waits gives "<script exhausted>", while F1 at the main prompt gives "KV0000".
 * F1 inside an update or inquiry ends just that step, which is why scripts that leave the program
 * after an update have two. Most tests take a new RecipeScreen per case, since an update or an Add
 * changes the store.
 */
#include "recipes/kv0603/recipe_maintenance.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "recipes/kv0603/recipe_program.h"
#include "recipes/recipe_store_fixture.h"
#include "recipes/screen_rows.h"
#include "support/function_run.h"
#include "support/harness.h"

namespace kv {
namespace {

using testing::Harness;
using testing::ingredient;
using testing::Lines;
using testing::RecipeStore;
using testing::Tone;

// The box characters of the screen.
const std::string V = "\xBA";   // double vertical
const std::string B = "\xB3";   // single vertical

// A store of three ingredients, two sub-recipes, two recipes and three menu items.
struct RecipeScreen {
    Harness h;
    // Must stay below h, whose directory it opens; the screen member further down needs the
    // console of h in the same way.
    RecipeStore store{h.dir.path()};

    // The order of these calls fixes the numbers used in the tests. ONION, BUTTER and CREAM are
    // ingredients 1 to 3, and a recipe names a sub-recipe by its negative number. BROKEN is bad
    // because its second line asks for ingredient 9, which does not exist. Menu items 1 and 3
    // belong to recipe 1, item 2 to recipe 2.
    RecipeScreen() {
        store.addOnionButterCream();
        store.addSubRecipe("ONION SAUCE BASE", {{1, 2}, {2, 0.5}});  // 0.80
        store.addSubRecipe("BROKEN", {{1, 1}, {9, 1}});
        store.addRecipe("FRENCH ONION SOUP", {{1, 4}, {-1, 1.5}, {2, 0.25}});  // 1.90
        store.addRecipe("GARLIC BREAD", {{2, 1}, {1, 8}});                     // 2.00
        store.addItem("ONION SOUP CUP", 4.95f, 1);
        store.addItem("GARLIC BREAD", 3.00f, 2);
        store.addItem("ONION SOUP BOWL", 6.50f, 1);
    }

    // Runs function 1 with `keys`; the screen stays as the keys left it.
    std::optional<std::string> run(std::string_view keys) { return testing::runFunction<RecipeProgram>(h, 1, keys); }
    testing::ScreenRows screen{h.console};
    std::string at(int row, int col, size_t length) const { return screen.at(row, col, length); }
    // The panel on the right starts in column 58 and is 22 columns wide with both borders. Its
    // figures therefore start in column 71, after the label and the inner line.
    std::string box(int row) const { return at(row, 58, 22); }
    std::string lineText(int line) const { return at(line + 2, 13, 22); }
    std::pair<int, int> cursor() const { return screen.cursor(); }
    bool showsErrorBox(const std::string& value) const { return screen.showsErrorBox(value); }
};

TEST(RecipeScreen, FirstStartOnAnEmptyFileMakesRecipeOne) {
    Harness h;
    h.ctx.state.RequestCode = 1;
    h.type("");
    EXPECT_EQ(h.run(std::make_unique<RecipeProgram>()), "<script exhausted>");
    const std::string title = " Recipe Maintenance    Store - DEMO GRILL";
    EXPECT_EQ(h.console.row(1), std::string(19, ' ') + title + std::string(20, ' '));
    EXPECT_EQ(h.console.row(2), "Line Number Ingredient            Portion  Cost  Percent" + std::string(24, ' '));
    EXPECT_EQ(h.console.attrAt(1, 1), attributeOf(1, 7));
    EXPECT_EQ(h.console.attrAt(2, 80), attributeOf(1, 7));
    EXPECT_EQ(h.console.row(3).substr(0, 56), "  1\xB3     0                          0.000  0.000    0.0%");
    EXPECT_EQ(h.console.row(6).substr(57, 22), V + " Recipe No." + B + "     1  " + V);
    EXPECT_EQ(h.console.row(10).substr(57, 22), V + " Cost      " + B + "   0.00 " + V);
    EXPECT_EQ(h.console.row(13).substr(57, 22), V + " Menu Item " + B + "     0  " + V);
    EXPECT_EQ(h.console.row(15).substr(57, 22), V + std::string(20, ' ') + V);
    EXPECT_EQ(h.console.row(17).substr(57, 22), V + " Price     " + B + "   0.00 " + V);
    EXPECT_EQ(h.console.row(19).substr(57, 22), V + " Profit    " + B + "   0.00 " + V);
    EXPECT_EQ(h.console.row(20).substr(57, 22), V + " Cost %    " + B + "   0.00 " + V);
    EXPECT_EQ(h.console.trimmedRow(23), "      [A]dd  [S]earch  [N]ext  [P]revious  [U]pdate  [I]nquiry  [F1] Exit");
    EXPECT_EQ(h.console.attrAt(23, 1), attributeOf(1, 7));
    EXPECT_EQ(h.console.tones(), (std::vector<Tone>{{200, 1}}));

    testing::TempDir& dir = h.dir;
    std::string file = dir.read("KVDRECP.1");
    // The assertion stops the test here if the file is short, because substr would throw when its
    // start lies beyond the end.
    ASSERT_EQ(file.size(), 100u);
    EXPECT_EQ(file.substr(0, 80), std::string(80, '\0'));
    EXPECT_EQ(file.substr(80, 18), std::string(18, ' '));
}

TEST(RecipeScreen, ShowsTheLinesTheirCostsAndTheMenuItem) {
    RecipeScreen s;
    s.run("");
    const auto& con = s.h.console;
    // Percent is the share of the recipe's cost: 4 x 0.10 = 0.40 of 1.90 is 21.1. The sub-recipe
    // line costs 1.5 x 0.80 = 1.20, which is 63.2, and the butter 0.25 x 1.20 = 0.30, which is
    // 15.8.
    EXPECT_EQ(con.row(3).substr(0, 56), "  1\xB3     1  ONION              OZ   4.000  0.400   21.1%");
    EXPECT_EQ(con.row(4).substr(0, 56), "  2\xB3    -1  ONION SAU(SUB-RECIPE)   1.500  1.200   63.2%");
    EXPECT_EQ(con.row(5).substr(0, 56), "  3\xB3     2  BUTTER             TB   0.250  0.300   15.8%");
    EXPECT_EQ(con.row(22).substr(0, 56), " 20\xB3     0                          0.000  0.000    0.0%");
    EXPECT_EQ(s.box(6), V + " Recipe No." + B + "     1  " + V);
    EXPECT_EQ(s.box(8), V + " FRENCH ONION SOUP  " + V);
    EXPECT_EQ(s.box(10), V + " Cost      " + B + "   1.90 " + V);
    EXPECT_EQ(s.box(13), V + " Menu Item " + B + "     1  " + V);
    EXPECT_EQ(s.box(15), V + " ONION SOUP CUP     " + V);
    EXPECT_EQ(s.box(17), V + " Price     " + B + "   4.95 " + V);
    EXPECT_EQ(s.box(18), V + " Cost      " + B + "   1.90 " + V);
    EXPECT_EQ(s.box(19), V + " Profit    " + B + "   3.05 " + V);
    // Cost as a share of the price: 1.90 / 4.95 = 38.38 percent, with a profit of 4.95 - 1.90 =
    // 3.05.
    EXPECT_EQ(s.box(20), V + " Cost %    " + B + "  38.38 " + V);
    EXPECT_EQ(s.box(21), "\xC8" + std::string(11, '\xCD') + "\xCF" + std::string(8, '\xCD') + "\xBC");
}

TEST(RecipeScreen, ABadSubRecipeLineCostsWhatItsLinesBeforeTheBadOneAdd) {
    RecipeScreen s;
    s.store.addRecipe("BROKEN DISH", {{-2, 2}, {1, 1}});
    s.run("NN");
    const auto& con = s.h.console;
    // BROKEN adds 0.10 for its onion and stops at ingredient 9, so two portions cost 0.20. With
    // 0.10 for the second line the recipe costs 0.30, and the bad line still takes its 66.7
    // percent share.
    EXPECT_EQ(con.row(3).substr(0, 56), "  1\xB3    -2  *BAD SUB-RECIPE*        2.000  0.200   66.7%");
    EXPECT_EQ(con.row(4).substr(0, 56), "  2\xB3     1  ONION              OZ   1.000  0.100   33.3%");
    EXPECT_EQ(s.box(10), V + " Cost      " + B + "   0.30 " + V);
}

TEST(RecipeScreen, NextStopsAtTheLastRecipeWithATonePreviousAtTheFirst) {
    RecipeScreen s;
    s.run("NN");
    EXPECT_EQ(s.box(8), V + " GARLIC BREAD       " + V);
    // One tone of 200 for the first display and one for the first N; the second N finds no further
    // recipe and gives 300 followed by 200.
    EXPECT_EQ(s.h.console.tones(), (std::vector<Tone>{{200, 1}, {200, 1}, {300, 1}, {200, 1}}));
    s.h.console.clearTones();
    s.run("PPP");
    EXPECT_EQ(s.box(6), V + " Recipe No." + B + "     1  " + V);
    // One tone for the start of this second run and one for each P. Unlike Next at the last
    // recipe, Previous at the first gives no 300.
    EXPECT_EQ(s.h.console.tones(), std::vector<Tone>(4, Tone{200, 1}));
}

TEST(RecipeScreen, AddAppendsABlankRecipeAndEditsItsName) {
    RecipeScreen s;
    // The name typed in mixed case is stored in capitals. The F1 ends the editing but not the
    // program, so the script runs out.
    EXPECT_EQ(s.run("aBeef stew<Enter><F1>"), "<script exhausted>");
    EXPECT_EQ(s.box(6), V + " Recipe No." + B + "     3  " + V);
    EXPECT_EQ(s.box(8), V + " BEEF STEW          " + V);
    EXPECT_EQ(s.box(13), V + " Menu Item " + B + "     0  " + V);
    Recipe added = s.store.recipes.read(3);
    EXPECT_EQ(added.name(), "BEEF STEW         ");
    EXPECT_EQ(added.bytes().substr(0, 80), std::string(80, '\0'));
    // Next still moves from the recipe shown before the Add.
    RecipeScreen t;
    // F1 straight after the Add leaves the new blank recipe 3 in the file. N then goes from recipe
    // 1 to 2, not on from 3.
    t.run("A<F1>N");
    EXPECT_EQ(t.store.recipes.count(), 3);
    EXPECT_EQ(t.box(8), V + " GARLIC BREAD       " + V);
}

TEST(RecipeScreen, AddIsRefusedAtNineHundredNinetyNineRecipes) {
    RecipeScreen s;
    // Recipes 1 and 2 come from the fixture, so 997 more make 999.
    for (int r = 3; r <= 999; ++r) s.store.recipes.append(Recipe());
    s.run("A<F1>");
    EXPECT_EQ(s.store.recipes.count(), 999);
    // The 300 marks the refusal. No editing was opened, so the F1 that follows leaves the program
    // and the count stays as it was.
    EXPECT_EQ(s.h.console.tones(), (std::vector<Tone>{{200, 1}, {300, 1}, {200, 1}}));
    EXPECT_EQ(s.box(8), V + " FRENCH ONION SOUP  " + V);
}

TEST(RecipeScreen, ARecipeFileTooLargeToNumberIsFullNotEmpty) {
    // 2^32 records (sparse): counted in 32 bits it held none, and the program "created"
    // a blank record 1 over the first recipe.
    RecipeScreen s;
    // The cast comes before the shift because shifting a plain int by 32 is undefined. With
    // records of 100 bytes this is 429,496,729,600 bytes, which needs a file system that accepts a
    // file of that length without storing the empty part.
    const std::uint64_t size = (std::uint64_t(1) << 32) * Recipe().bytes().size();
    ASSERT_EQ(::truncate(s.h.dir.file("KVDRECP.1").c_str(), static_cast<off_t>(size)), 0);
    s.run("A<F1>");
    EXPECT_EQ(s.store.recipes.read(1).name(), "FRENCH ONION SOUP ");
    // The unchanged size shows that the Add appended nothing.
    EXPECT_EQ(s.store.recipes.file().sizeInBytes(), size);
    EXPECT_EQ(s.h.console.tones(), (std::vector<Tone>{{200, 1}, {300, 1}, {200, 1}}));
}

TEST(RecipeScreen, WhatAnEnteredIngredientNumberGives) {
    static const struct {
        std::string typed;
        std::string number;  // columns 6-10
        std::string text;    // columns 13-34
        bool askedAgain;
    } cases[] = {
        {"1", "    1", "ONION              OZ ", false},
        {"-1", "   -1", "ONION SAU(SUB-RECIPE) ", false},
        {"9", "    9", "****INVALID ITEM****  ", true},
        {"-2", "   -2", "*BAD SUB-RECIPE*      ", true},
        {"-3", "   -3", "****INVALID ITEM****  ", true},
        {"0", "    0", std::string(22, ' '), false},
        {"3.9", "    3", "CREAM              CP ", false},
        {"-1.7", "   -1", "ONION SAU(SUB-RECIPE) ", false},
    };
    for (const auto& c : cases) {
        RecipeScreen s;
        s.run("N" "U<Enter>" + c.typed + "<Enter>");
        EXPECT_EQ(s.at(3, 6, 5), c.number) << c.typed;
        EXPECT_EQ(s.lineText(1), c.text) << c.typed;
        // A refused number leaves the cursor in the number field at column 6; an accepted one
        // moves it to the portion at column 36.
        EXPECT_EQ(s.cursor(), (c.askedAgain ? std::pair{3, 6} : std::pair{3, 36})) << c.typed;
    }
}

TEST(RecipeScreen, TheUpdateIsSavedWithNumbersAsWholeNumbersAndPortionsInThousandths) {
    RecipeScreen s;
    // Line 1: 3.9 gives CREAM; line 2: an invalid number, then -1.7 gives sub-recipe 1 with
    // portion 0.5; line 3 kept with Enter; F1 in line 4 ends the update.
    EXPECT_EQ(s.run("NU<Enter>3.9<Enter>2<Enter>7<Enter>-1.7<Enter>.5<Enter><Enter><Enter><F1><F1>"), "KV0000");
    Recipe saved = s.store.recipes.read(2);
    EXPECT_EQ(saved.line(1), (IngredientLine{3, 2000}));
    // Portions are stored in thousandths, so .5 becomes 500.
    EXPECT_EQ(saved.line(2), (IngredientLine{-1, 500}));
    EXPECT_EQ(saved.line(3), (IngredientLine{0, 0}));
    EXPECT_EQ(saved.name(), "GARLIC BREAD      ");
    Recipe other = s.store.recipes.read(1);
    EXPECT_EQ(other.line(1), (IngredientLine{1, 4000}));
}

TEST(RecipeScreen, APortionOverThirtyTwoIsRefused) {
    RecipeScreen s;
    s.run("NU<Enter><Enter>40<Enter>");
    EXPECT_TRUE(s.showsErrorBox("40"));
    EXPECT_TRUE(s.h.console.shows("Invalid selection"));
    RecipeScreen t;
    t.run("NU<Enter><Enter>40<Enter><Esc>32<Enter>");
    EXPECT_EQ(t.at(3, 36, 6), "32.000");
    // 32 x 1.20 for the butter is 38.40, and with the 0.80 of the onion line the recipe costs
    // 39.20. So 32 itself is still accepted.
    EXPECT_EQ(t.at(3, 42, 8), " 38.400 ");
    EXPECT_EQ(t.box(10), V + " Cost      " + B + "  39.20 " + V);
    EXPECT_EQ(t.cursor(), (std::pair{4, 6}));
}

TEST(RecipeScreen, ARefusedPortionOpensTheErrorBoxWithItsTones) {
    RecipeScreen s;
    // No Enter is needed: the sixth character fills the portion field and ends the entry. A value
    // just one thousandth over the limit is already refused.
    s.run("NU<Enter><Enter>32.001");
    EXPECT_TRUE(s.showsErrorBox("32.001"));
    std::vector<Tone> tones = s.h.console.tones();
    // Compares the last seven tones, because the earlier ones come from the start and from N.
    EXPECT_EQ(std::vector<Tone>(tones.end() - 7, tones.end()),
              (std::vector<Tone>{{500, 1}, {700, 1}, {900, 1}, {700, 1}, {900, 1}, {700, 1}, {900, 1}}));
}

TEST(RecipeScreen, APortionBelowWhatTheFileHoldsIsRefusedToo) {
    RecipeScreen s;
    // In thousandths this is -32770, below the -32768 that a signed 16-bit number can hold.
    s.run("NU<Enter><Enter>-32.77");
    EXPECT_TRUE(s.showsErrorBox("-32.77"));
    RecipeScreen t;
    t.run("NU<Enter><Enter>-32.77<Esc>-32.5<Enter><F1><F1>");
    // The limits are not symmetrical: -32.5 is stored, although anything over 32 is refused on the
    // positive side.
    EXPECT_EQ(t.store.recipes.read(2).line(1), (IngredientLine{2, -32500}));
}

TEST(RecipeScreen, ArrowsMoveBetweenTheNameAndTheLines) {
    RecipeScreen s;
    s.run("U<Up>");
    // The fields form a ring, so going up from the first one leads to the last ingredient line.
    EXPECT_EQ(s.cursor(), (std::pair{22, 6}));  // from the name back to line 20
    RecipeScreen t;
    t.run("U<Enter><Up>");
    EXPECT_EQ(t.cursor(), (std::pair{8, 60}));  // from line 1 back to the name
    RecipeScreen u;
    u.run("U<Enter><Enter><Up>");
    EXPECT_EQ(u.cursor(), (std::pair{3, 6}));  // from a portion back to its number
}

TEST(RecipeScreen, AnEmptyEntryKeepsAndShowsWhatTheFieldHeld) {
    RecipeScreen s;
    s.run("U<Enter><Enter><Enter>");
    EXPECT_EQ(s.box(8), V + " FRENCH ONION SOUP  " + V);
    EXPECT_EQ(s.h.console.row(3).substr(0, 56), "  1\xB3     1  ONION              OZ   4.000  0.400   21.1%");
    EXPECT_EQ(s.cursor(), (std::pair{4, 6}));
}

TEST(RecipeScreen, LeavingWithFOneWritesTheShownRecipeWhole) {
    RecipeScreen s;
    Recipe r = s.store.recipes.read(1);
    // Offset 98 is the first byte after the 18-character name that starts at 80.
    r.fields().setRaw(98, "\xAB\xCD");  // bytes this program does not know
    s.store.recipes.write(1, r);
    EXPECT_EQ(s.run("<F1>"), "KV0000");
    // The whole record is compared, so bytes the screen never shows must come through a run
    // unchanged.
    EXPECT_EQ(s.store.recipes.read(1).bytes(), r.bytes());
}

TEST(RecipeScreen, ANumberNoRecordCanHoldIsKeptAsTheNearestStorableOne) {
    RecipeScreen s;
    // 99999 fills the field, is invalid and asked again; F1 then ends the update.
    EXPECT_EQ(s.run("U<Enter>99999<F1><F1>"), "KV0000");
    // 99999 is cut to 32767, the largest signed 16-bit number, and the portion beside it keeps its
    // 4000. The next run reads that number back and shows it as an invalid item.
    EXPECT_EQ(s.store.recipes.read(1).line(1), (IngredientLine{32767, 4000}));
    s.run("");
    EXPECT_EQ(s.lineText(1), "****INVALID ITEM****  ");
}

TEST(RecipeScreen, InquiryWorksOutAPriceFromEachFigure) {
    static const struct {
        std::string keys;
        std::string price, profit, percent;  // rows 17, 19, 20 from column 71
    } cases[] = {
        {"%40<Enter>", "   5.00", "   3.00", "  40.00"},
        {"540<Enter>", "   5.00", "   3.00", "  40.00"},
        {"P7.5<Enter>", "   7.50", "   5.50", "  26.67"},
        {"$1<Enter>", "   3.00", "   1.00", "  66.67"},
        {"41.5<Enter>", "   3.50", "   1.50", "  57.14"},
        {"P1<Enter>", "   1.00", "  -1.00", "   0.00"},
    };
    for (const auto& c : cases) {
        RecipeScreen s;
        s.run("NI" + c.keys);
        EXPECT_EQ(s.at(17, 71, 7), c.price) << c.keys;
        EXPECT_EQ(s.at(18, 71, 7), "   2.00") << c.keys;
        EXPECT_EQ(s.at(19, 71, 7), c.profit) << c.keys;
        EXPECT_EQ(s.at(20, 71, 7), c.percent) << c.keys;
        EXPECT_TRUE(s.h.console.shows("Select  [P]rice  [$]Profit  [%]Percent [+]Next [-]Previous [F1] to Exit"));
    }
    // Leaving the inquiry shows the stored price again; nothing was written.
    RecipeScreen s;
    std::string items = s.h.dir.read("KVDITEM.1");
    // This F1 closes the inquiry and not the program, so the recipe screen is shown again with the
    // price from the file.
    s.run("NI%40<Enter><F1>");
    EXPECT_EQ(s.box(17), V + " Price     " + B + "   3.00 " + V);
    EXPECT_EQ(s.h.dir.read("KVDITEM.1"), items);
}

TEST(RecipeScreen, InquiryEntriesThatChangeNothing) {
    RecipeScreen s;
    s.run("NIP<Enter>");
    EXPECT_EQ(s.at(17, 72, 6), "      ");  // the field is left blank
    // The profit still comes from the old price, 3.00 - 2.00, although the price field itself is
    // blank.
    EXPECT_EQ(s.at(19, 71, 7), "   1.00");
    RecipeScreen t;
    // The price is the cost divided by the percentage, which has no result for zero, so the error
    // box opens.
    t.run("NI%0<Enter>");  // a cost percentage of 0 gives no price
    EXPECT_TRUE(t.showsErrorBox("0"));
    RecipeScreen u;
    u.run("NI%0<Enter><Esc>");
    // Closing the box brings back the figures from before the entry.
    EXPECT_EQ(u.at(17, 71, 7), "   3.00");
    EXPECT_EQ(u.at(19, 71, 7), "   1.00");
}

TEST(RecipeScreen, PlusAndMinusStepThroughTheMenuItemsOfTheRecipe) {
    static const struct {
        std::string keys;
        std::string number, name, price;
    } cases[] = {
        {"I+", "     3  ", " ONION SOUP BOWL    ", "   6.50"},
        {"I++", "     3  ", " ONION SOUP BOWL    ", "   6.50"},  // no further item
        {"I+=-", "     1  ", " ONION SOUP CUP     ", "   4.95"},
        {"I-", "     1  ", " ONION SOUP CUP     ", "   4.95"},    // none before item 1
        {"I_", "     1  ", " ONION SOUP CUP     ", "   4.95"},
    };
    for (const auto& c : cases) {
        RecipeScreen s;
        s.run(c.keys);
        EXPECT_EQ(s.box(13), V + " Menu Item " + B + c.number + V) << c.keys;
        EXPECT_EQ(s.box(15), V + c.name + V) << c.keys;
        EXPECT_EQ(s.at(17, 71, 7), c.price) << c.keys;
        EXPECT_EQ(s.at(24, 1, 45), std::string(45, ' ')) << c.keys;
    }
    // The item found stays with the recipe for the rest of the run.
    RecipeScreen s;
    // N and P show another recipe and come back, and recipe 1 must still be shown with item 3:
    // 6.50 - 1.90 = 4.60 profit.
    s.run("I+<F1>NP");
    EXPECT_EQ(s.box(15), V + " ONION SOUP BOWL    " + V);
    EXPECT_EQ(s.box(17), V + " Price     " + B + "   6.50 " + V);
    EXPECT_EQ(s.box(19), V + " Profit    " + B + "   4.60 " + V);
}

TEST(RecipeScreen, SearchShowsTheRecipeListAndGoesToTheChosenRecipe) {
    RecipeScreen s;
    s.run("S");
    EXPECT_EQ(s.at(8, 51, 25), "001   FRENCH ONION SOUP  ");  // under the bar, on the window's middle row
    EXPECT_EQ(s.at(9, 51, 25), "002   GARLIC BREAD       ");
    EXPECT_EQ(s.at(7, 51, 25), std::string(25, ' '));
    // The window covers columns 50 to 76, two borders around 25 columns of text, and so overlaps
    // the panel on the right.
    EXPECT_EQ(s.h.console.row(3).substr(49, 27), "\xC9" + std::string(25, '\xCD') + "\xBB");
    EXPECT_EQ(s.at(24, 1, 49), std::string(49, ' '));

    static const struct {
        std::string keys;
        std::string shown;
    } cases[] = {
        {"S<Down><Enter>", " GARLIC BREAD       "},
        {"NS<Esc>", " GARLIC BREAD       "},                        // no choice: no change
        {"S<Down><Enter>PS<Enter>", " GARLIC BREAD       "},        // reopens at the line chosen last
        {"A<F1>S<Down><Down><Enter>", "                    "},      // the list is built again after an Add
    };
    for (const auto& c : cases) {
        RecipeScreen t;
        t.run(c.keys);
        EXPECT_EQ(t.box(8), V + c.shown + V) << c.keys;
    }
}

TEST(RecipeScreen, AQuestionMarkInANumberFieldOpensTheIngredientList) {
    RecipeScreen s;
    // The question mark opens the list at once, without Enter.
    s.run("NU<Enter>?");
    EXPECT_EQ(s.at(8, 51, 25), "001   ONION              ");
    EXPECT_EQ(s.at(10, 51, 25), "003   CREAM              ");
    RecipeScreen t;
    t.run("NU<Enter>?<Down><Down><Enter>");
    // The chosen entry counts as if its number had been typed, so the cursor moves on to the
    // portion.
    EXPECT_EQ(t.at(3, 6, 5), "    3");
    EXPECT_EQ(t.lineText(1), "CREAM              CP ");
    EXPECT_EQ(t.cursor(), (std::pair{3, 36}));
    EXPECT_EQ(t.box(8), V + " GARLIC BREAD       " + V);  // the window is gone
    RecipeScreen u;
    u.run("NU<Enter>?<Esc>");  // leaving the list asks for the number again
    EXPECT_EQ(u.cursor(), (std::pair{3, 6}));
    // Leaving the list without a choice keeps the ingredient that the line held before.
    EXPECT_EQ(u.lineText(1), "BUTTER             TB ");
}

}  // namespace
}  // namespace kv
