/*
 * Drives the batch recipe screen with scripted keys and checks what it leaves on the console and
 * in the batch and inventory files. Each test builds a store with three batches, runs function 1
 * (maintenance) or function 3 (review) over it, and reads back rows, cursor, tones or records. A
 * script that ends inside the program leaves the screen as the last key left it. Where a test
 * needs both a picture in mid-input and the result after further keys, it uses a second store.
 */
#include "recipes/kv0601/batch_maintenance.h"

#include <gtest/gtest.h>

#include "support/function_run.h"
#include "recipes/kv0601/batch_program.h"
#include "recipes/recipe_store_fixture.h"
#include "recipes/screen_rows.h"

namespace kv {
namespace {

using testing::batchOf;
using testing::Harness;
using testing::ingredient;
using testing::RecipeStore;
using testing::Tone;

// The batch kitchen's eight inventory items, three of them batch items, and three batches: the soup of the
// worked example, a chicken stock with a yield too small to cost, and a batch whose
// batch item is not one.
struct BatchScreen {
    Harness h;
    RecipeStore store{h.dir.path()};
    testing::ScreenRows screen{h.console};

    BatchScreen() {
        store.addBatchKitchen();
        // Batch 1 makes item 4: 2 x 1.50 for the stock base and nothing for the herbs, 3.00 over a
        // yield of 5, so 0.60 a unit.
        store.batches.append(batchOf({{3, 2}, {8, 0.5}}, 4, 5));
        store.batches.append(batchOf({{1, 1}}, 7, 0.01f));
        store.batches.append(batchOf({{2, 1}}, 1, 2));
    }

    // The result is the name of the next program, or "<script exhausted>" when the keys run out
    // while the program still waits for input.
    std::optional<std::string> run(std::string_view keys, int function = 1) {
        return testing::runFunction<BatchProgram>(h, function, keys);
    }
    std::string at(int row, int col, size_t length) const { return screen.at(row, col, length); }
    std::string batches() const { return h.dir.read("KVDBRECP.1"); }
    std::string inventory() const { return h.dir.read("KVDINVT.1"); }
    // Batch number, batch item number, its name, the yield and its unit, joined by bars so that
    // one comparison covers the five fields.
    std::string header() const { return at(3, 3, 23) + "|" + at(5, 31, 3) + "|" + at(5, 45, 18) + "|" + at(6, 31, 6) + "|" + at(6, 38, 2); }
};

TEST(BatchScreen, TheHeaderShowsTheBatchItemAndTheYield) {
    BatchScreen s;
    s.run("");
    const auto& con = s.h.console;
    const std::string title = "Batch recipe maintenance -DEMO GRILL";
    EXPECT_EQ(con.row(1), std::string(21, ' ') + title + std::string(23, ' '));
    EXPECT_EQ(con.attrAt(1, 1), attributeOf(1, 7));
    EXPECT_EQ(s.header(), "[BATCH ITEM NUMBER   1]|  4|SOUP (BAT)        |  5.00|GL");
    EXPECT_EQ(con.attrAt(3, 3), attributeOf(1, 7));
    EXPECT_EQ(con.row(5).substr(0, 30), "Batch Inventory number....... ");
    EXPECT_EQ(con.row(6).substr(0, 30), "Theoretical batch yield...... ");
    EXPECT_EQ(con.row(14), std::string(79, '\xCD') + " ");
    EXPECT_EQ(con.row(15).substr(0, 79),
              "  [A]dd   [S]earch   [N]ext   [P]revious   [U]pdate   [R]ecipe   [F1] Exit     ");
    EXPECT_EQ(con.attrAt(15, 1), attributeOf(1, 7));
    BatchScreen review;
    review.run("", 3);
    EXPECT_EQ(review.h.console.row(15).substr(0, 79),
              "        [S]earch      [N]ext     [P]revious     [U]pdate      [F1] Exit        ");
}

TEST(BatchScreen, NextAndPreviousPageWithALowToneAtTheEnds) {
    BatchScreen s;
    // There are three batches: two N reach the last one, and the third N sounds the single tone.
    s.run("NNN");
    EXPECT_EQ(s.header(), "[BATCH ITEM NUMBER   3]|  1|*Invalid number*  |  2.00|  ");
    EXPECT_EQ(s.h.console.tones(), (std::vector<Tone>{{100, 1}}));
    BatchScreen t;
    t.run("NPPP");
    EXPECT_EQ(t.header(), "[BATCH ITEM NUMBER   1]|  4|SOUP (BAT)        |  5.00|GL");
    EXPECT_EQ(t.h.console.tones(), (std::vector<Tone>{{100, 1}, {100, 1}}));
}

TEST(BatchScreen, ABatchItemNotNamedAsOneStopsTheEditor) {
    BatchScreen s;
    std::string inventory = s.inventory();
    // Item 6 has no "(BAT)" in its name: the field takes it, R does nothing.
    s.run("U6<Enter><Enter>R");
    EXPECT_EQ(s.header(), "[BATCH ITEM NUMBER   1]|  6|*Invalid number*  |  5.00|  ");
    EXPECT_EQ(s.h.console.row(1).find("Update Ingredients"), std::string::npos);
    EXPECT_EQ(s.store.batches.read(1).batchItem(), 6);
    EXPECT_EQ(s.inventory(), inventory);
}

TEST(BatchScreen, TheEditorWritesTheBatchItemCostOfTheWorkedExample) {
    BatchScreen s;
    std::string inventory = s.inventory();
    std::string batches = s.batches();
    // F1 closes the editor and returns to the batch screen, not to the menu, so the script runs
    // out there.
    EXPECT_EQ(s.run("R<F1>"), "<script exhausted>");
    InventoryItem soup = s.store.inventory.read(4);
    EXPECT_FLOAT_EQ(soup.currentCost(), 0.60f);
    EXPECT_EQ(soup.conversionFactor(), 1.0f);
    // Nothing else of the inventory changed, and the batch record is written as it was.
    std::string after = s.inventory();
    // Records are 380 bytes, so item 4 starts at 3 x 380. Setting just the two expected fields in
    // a copy of the old record makes the byte comparison below catch a change to any other field.
    InventoryItem before = InventoryItem(inventory.substr(3 * 380, 380));
    before.setCurrentCost(0.60f);
    before.setConversionFactor(1.0f);
    EXPECT_EQ(after.substr(0, 3 * 380), inventory.substr(0, 3 * 380));
    EXPECT_EQ(after.substr(3 * 380, 380), before.bytes());
    EXPECT_EQ(after.substr(4 * 380), inventory.substr(4 * 380));
    EXPECT_EQ(s.batches(), batches);
}

TEST(BatchScreen, TheEditorShowsTheLinesAndTheBatchCost) {
    BatchScreen s;
    s.run("R");
    const auto& con = s.h.console;
    const std::string title = " Update Ingredients and portions for SOUP (BAT)        ";
    EXPECT_EQ(con.row(1), std::string(12, ' ') + title + std::string(13, ' '));
    EXPECT_EQ(con.row(2), "Line  Number  Ingredient                Portion      Cost" + std::string(23, ' '));
    EXPECT_EQ(con.row(3).substr(0, 59), "  1 \xB3     3 _ STOCK BASE        QT   __   2.000     3.000  ");
    EXPECT_EQ(con.row(4).substr(0, 59), "  2 \xB3     8 _ HERBS             BU   __   0.500     0.000  ");
    EXPECT_EQ(con.row(5).substr(0, 59), "  3 \xB3     0 _                        __   0.000     0.000  ");
    EXPECT_EQ(con.row(6).substr(59, 19), "COST     :   3.00  ");
    EXPECT_EQ(con.row(19).substr(59, 14), "Line to change");
    EXPECT_EQ(con.row(20).substr(59, 17), "or [F1] to exit :");
    EXPECT_EQ(con.row(23), std::string(80, ' '));
    EXPECT_EQ(con.attrAt(23, 1), attributeOf(1, 7));
}

TEST(BatchScreen, AYieldOfOneHundredthGivesTheBatchItemNoCost) {
    BatchScreen s;
    InventoryItem chicken = s.store.inventory.read(7);
    // A cost of 9 beforehand shows that the editor writes 0 rather than skipping the item.
    chicken.setCurrentCost(9.0f);
    s.store.inventory.write(7, chicken);
    s.run("NR<F1>");
    EXPECT_EQ(s.store.inventory.read(7).currentCost(), 0.0f);
    EXPECT_EQ(s.store.inventory.read(7).conversionFactor(), 16.0f);
}

TEST(BatchScreen, TheLineToChangeIsOneToTwenty) {
    BatchScreen s;
    std::string batches = s.batches();
    std::string inventory = s.inventory();
    s.run("R25<Enter>");
    EXPECT_TRUE(s.screen.showsErrorBox("25"));
    // Opening the editor wrote the batch as it was and the batch item's cost, no more.
    EXPECT_EQ(s.batches(), batches);
    // Item 4's record is left out of the comparison, since opening the editor writes its cost.
    EXPECT_EQ(s.inventory().substr(0, 3 * 380), inventory.substr(0, 3 * 380));
    EXPECT_EQ(s.inventory().substr(4 * 380), inventory.substr(4 * 380));
    BatchScreen t;
    t.run("R<Enter>");
    EXPECT_TRUE(t.screen.showsErrorBox(""));
    // Line 20 (two characters fill the field), then its portion: line 1 follows.
    BatchScreen u;
    u.run("R20<Enter><Enter>");
    EXPECT_EQ(u.screen.cursor(), (std::pair{3, 7}));
    EXPECT_EQ(u.h.console.trimmedRow(23), "              <<< Press [F1] to exit when update is complete >>>");
}

TEST(BatchScreen, EditingALineRecostsTheBatchAndItsItem) {
    BatchScreen s;
    // Line 2 becomes 4 lb of onion: 2 x 1.50 + 4 x 1.60 = 9.40, over a yield of 5.
    s.run("R2<Enter>1<Enter>4<Enter>");
    EXPECT_EQ(s.h.console.row(4).substr(0, 59), "  2 \xB3     1 _ ONION             LB   __   4.000     6.400  ");
    EXPECT_EQ(s.h.console.row(6).substr(59, 19), "COST     :   9.40  ");
    // The script has no F1, so the cost and the line are already in the files once the portion is
    // entered. 9.40 / 5 = 1.88, and a portion is stored in thousandths: 4 becomes 4000.
    EXPECT_FLOAT_EQ(s.store.inventory.read(4).currentCost(), 1.88f);
    EXPECT_EQ(s.store.batches.read(1).line(2), (IngredientLine{1, 4000}));
    EXPECT_EQ(s.screen.cursor(), (std::pair{5, 7}));
}

TEST(BatchScreen, AnEditorNumberOutsideTheInventoryIsAskedAgain) {
    // The inventory ends at item 8, and a negative number, which in a recipe names a sub-recipe,
    // is not accepted here.
    for (std::string typed : {"9", "-1"}) {
        BatchScreen s;
        s.run("R1<Enter>" + typed + "<Enter>");
        EXPECT_EQ(s.at(3, 15, 20), "****INVALID ITEM****") << typed;
        EXPECT_EQ(s.screen.cursor(), (std::pair{3, 7})) << typed;
    }
    BatchScreen s;
    // Zero is accepted as an empty line: its text is blanked and the cursor goes on to the
    // portion.
    s.run("R1<Enter>0<Enter>");
    EXPECT_EQ(s.at(3, 15, 20), std::string(20, ' '));
    EXPECT_EQ(s.screen.cursor(), (std::pair{3, 42}));
}

TEST(BatchScreen, TheLookUpListsHoldBatchItemsOrIngredients) {
    BatchScreen s;
    // At the batch item field the list holds the items with (BAT) in their name, so 6, CHICKEN
    // BROTH, does not appear between 5 and 7.
    s.run("U?");
    EXPECT_EQ(s.at(8, 51, 25), "004   SOUP (BAT)         ");
    EXPECT_EQ(s.at(9, 51, 25), "005   CHILI (BAT)        ");
    EXPECT_EQ(s.at(10, 51, 25), "007   CHICKEN (BAT)      ");
    BatchScreen t;
    t.run("U?<Down><Enter><Enter>");
    EXPECT_EQ(t.header(), "[BATCH ITEM NUMBER   1]|  5|CHILI (BAT)       |  5.00|GL");
    EXPECT_EQ(t.store.batches.read(1).batchItem(), 5);
    // The program's browse list: its own status line, and F1 does not leave it.
    BatchScreen u;
    u.run("R1<Enter>?<F1>");
    EXPECT_NE(u.h.console.row(25).find("\x11\xD9-paste \xB3"), std::string::npos) << u.h.console.row(25);
    EXPECT_EQ(u.at(8, 51, 25), "001   ONION              ");
    EXPECT_EQ(u.at(11, 51, 25), "006   CHICKEN BROTH      ");
    EXPECT_EQ(u.at(12, 51, 25), "008   HERBS              ");
}

TEST(BatchScreen, AddAppendsABlankBatchAndEditsIt) {
    BatchScreen s;
    std::string before = s.batches();
    s.run("A5<Enter>2.5<Enter>");
    std::string after = s.batches();
    ASSERT_EQ(after.size(), 4u * 120);
    EXPECT_EQ(after.substr(0, 360), before);
    BatchRecipe added = s.store.batches.read(4);
    EXPECT_EQ(added.batchItem(), 5);
    EXPECT_EQ(added.yield(), 2.5f);
    EXPECT_EQ(added.bytes().substr(0, 80), std::string(80, '\0'));
    // A blank batch is not all zero: byte 102 holds a space.
    EXPECT_EQ(added.bytes()[102], ' ');
    EXPECT_EQ(s.header(), "[BATCH ITEM NUMBER   4]|  5|CHILI (BAT)       |  2.50|GL");
    EXPECT_EQ(s.h.console.tones(), (std::vector<Tone>{{700, 1}}));
    BatchScreen full;
    // Batches 4 to 999 fill the file to its limit, where A appends nothing and sounds a tone of
    // its own first.
    for (int b = 4; b <= 999; ++b) full.store.batches.append(BatchRecipe());
    full.run("A<F1>");
    EXPECT_EQ(full.store.batches.count(), 999);
    EXPECT_EQ(full.h.console.tones(), (std::vector<Tone>{{800, 4.55}, {700, 1}}));
}

TEST(BatchScreen, ShowingFoldsThePendingAmountsWhichAWriteKeeps) {
    BatchScreen s;
    BatchRecipe b = s.store.batches.read(1);
    b.setRunningTotalA(10);
    b.setRunningTotalB(20);
    b.setPendingA(2);
    b.setPendingB(3);
    s.store.batches.write(1, b);
    std::string unchanged = s.batches();
    s.run("<F1>");  // F1 writes nothing
    EXPECT_EQ(s.batches(), unchanged);
    BatchScreen review;
    review.store.batches.write(1, b);
    // U followed by F1 writes the shown batch, with its totals folded, and ends the review in one
    // step.
    EXPECT_EQ(review.run("U<F1>", 3), "KV0000");
    BatchRecipe folded = b;
    folded.foldPendingIntoTotals();
    EXPECT_EQ(review.store.batches.read(1).bytes(), folded.bytes());
    EXPECT_EQ(review.batches().substr(120), unchanged.substr(120));
    // The expected record was made with the folding method itself, so its sums are checked here by
    // value: 10 + 2 and 20 + 3.
    EXPECT_FLOAT_EQ(folded.runningTotalA(), 12);
    EXPECT_FLOAT_EQ(folded.runningTotalB(), 23);
}

TEST(BatchScreen, TheReviewScreenHasNoAddAndNoEditor) {
    BatchScreen s;
    std::string batches = s.batches();
    std::string inventory = s.inventory();
    s.run("AR", 3);
    EXPECT_EQ(s.batches(), batches);
    EXPECT_EQ(s.inventory(), inventory);
    EXPECT_EQ(s.header(), "[BATCH ITEM NUMBER   1]|  4|SOUP (BAT)        |  5.00|GL");
}

TEST(BatchScreen, UpdateMovesBetweenTheTwoFieldsAndFOneWrites) {
    BatchScreen s;
    s.run("U<Up>");
    EXPECT_EQ(s.screen.cursor(), (std::pair{5, 31}));  // field 1 stays at field 1
    BatchScreen t;
    t.run("U<Enter>7.25<Enter>");  // past the last field: written
    EXPECT_EQ(t.store.batches.read(1).yield(), 7.25f);
    EXPECT_EQ(t.store.batches.read(1).batchItem(), 4);
    BatchScreen u;
    u.run("U5<Enter>7.25<F1>");  // F1 drops what its field holds, writes the rest
    // The 5 was accepted with Enter and is saved; 7.25 was still being typed, so the yield stays
    // 5.
    EXPECT_EQ(u.store.batches.read(1).yield(), 5.0f);
    EXPECT_EQ(u.store.batches.read(1).batchItem(), 5);
    EXPECT_EQ(u.header(), "[BATCH ITEM NUMBER   1]|  5|CHILI (BAT)       |  5.00|GL");
}

// A value that its field cannot hold in the file (an int16 batch item, a single yield) is
// refused with the error box and asked again; nothing is written.
TEST(BatchScreen, AHeaderValueTheFileCannotHoldIsAskedAgain) {
    // 1E9 is past the int16 limit of 32767 and needs no Enter, as three characters fill its field.
    // 9E+38 is past the range of a single. -2E+38 would fit an IEEE single, whose limit is about
    // 3.4E+38, but is refused as well because the file's format holds less.
    static const struct {
        std::string keys, value;
        std::pair<int, int> askedAt;
    } cases[] = {
        {"U1E9", "1E9", {5, 31}},
        {"U<Enter>9E+38<Enter>", "9E+38", {6, 31}},
        {"U<Enter>-2E+38<Enter>", "-2E+38", {6, 31}},
    };
    for (const auto& c : cases) {
        BatchScreen s;
        std::string batches = s.batches();
        // Esc closes the box and the field asks again; the second store stops before that, with
        // the box still up.
        EXPECT_EQ(s.run(c.keys + "<Esc>"), "<script exhausted>") << c.keys;
        EXPECT_EQ(s.screen.cursor(), c.askedAt) << c.keys;
        EXPECT_EQ(s.batches(), batches) << c.keys;
        BatchScreen t;
        t.run(c.keys);
        EXPECT_TRUE(t.screen.showsErrorBox(c.value)) << c.keys;
    }
}

TEST(BatchScreen, SearchByNumberOrByTheBatchItemsName) {
    // A number is a batch number, while text is looked up in the inventory names and leads to the
    // batch that makes the item. "chicken (" ignores case and, with its bracket, passes over
    // CHICKEN BROTH to item 7, made by batch 2. The idle steps give the name scan time to run.
    static const struct {
        std::string keys;
        std::string shown;
    } cases[] = {
        {"S2<Enter>", "[BATCH ITEM NUMBER   2]"},
        {"SSOUP<Enter><idle 20>", "[BATCH ITEM NUMBER   1]"},
        {"Schicken (<Enter><idle 20>", "[BATCH ITEM NUMBER   2]"},
        {"NS<Enter>", "[BATCH ITEM NUMBER   2]"},  // nothing typed: no change
    };
    for (const auto& c : cases) {
        BatchScreen s;
        s.run(c.keys);
        EXPECT_EQ(s.at(3, 3, 23), c.shown) << c.keys;
        EXPECT_EQ(s.at(12, 1, 79), std::string(79, ' ')) << c.keys;
    }
    BatchScreen s;
    s.run("S");
    EXPECT_EQ(s.at(12, 1, 38), "Enter Batch item name or number...... ");
}

TEST(BatchScreen, ASearchThatFindsNoBatchShowsTheErrorBox) {
    // CHICKEN first matches item 6, which no batch produces, although item 7 would.
    for (std::string typed : {"CHICKEN", "0", "4", "NOTHING", "CHILI"}) {
        BatchScreen s;
        std::string batches = s.batches();
        std::string inventory = s.inventory();
        // N comes first, so that staying on batch 2 can be told from falling back to batch 1. 0
        // and 4 lie outside the three batches, CHILI is an item no batch makes, and NOTHING
        // matches no name.
        s.run("NS" + typed + "<Enter><idle 20>");
        EXPECT_TRUE(s.screen.showsErrorBox(typed)) << typed;
        EXPECT_EQ(s.batches(), batches) << typed;
        EXPECT_EQ(s.inventory(), inventory) << typed;
        BatchScreen t;
        t.run("NS" + typed + "<Enter><idle 20><Esc><Enter>");
        EXPECT_EQ(t.at(3, 3, 23), "[BATCH ITEM NUMBER   2]") << typed;
    }
}

TEST(BatchScreen, FOneStopsTheNameScan) {
    BatchScreen s;
    // Items 9 to 300 put PESTO at 301, too far for 20 idle steps, so F1 arrives while the scan is
    // still running.
    for (int k = 9; k <= 300; ++k) s.store.add(ingredient("FILLER", 1, 1));
    s.store.add(ingredient("PESTO (BAT)", 0, 1));
    s.store.batches.append(batchOf({{1, 1}}, 301, 1));
    s.run("SPESTO<Enter><idle 20><F1>");
    EXPECT_EQ(s.at(3, 3, 23), "[BATCH ITEM NUMBER   1]");
    BatchScreen t;
    for (int k = 9; k <= 300; ++k) t.store.add(ingredient("FILLER", 1, 1));
    t.store.add(ingredient("PESTO (BAT)", 0, 1));
    t.store.batches.append(batchOf({{1, 1}}, 301, 1));
    // With 400 idle steps the same search succeeds, so above it was F1 that ended it.
    t.run("SPESTO<Enter><idle 400>");
    EXPECT_EQ(t.at(3, 3, 23), "[BATCH ITEM NUMBER   4]");
}

}  // namespace
}  // namespace kv
