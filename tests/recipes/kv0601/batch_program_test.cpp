/*
 * Runs the batch program as a whole, and once the recipe program after it. Function 2 prints and
 * returns on its own, while functions 1 and 3 wait at the screen for keys. The runs within a test
 * share one harness, so what one program wrote to the store is what the next one reads.
 */
#include "recipes/kv0601/batch_program.h"

#include <gtest/gtest.h>

#include "support/function_run.h"
#include "recipes/kv0603/recipe_program.h"
#include "recipes/recipe_store_fixture.h"

namespace kv {
namespace {

using testing::Harness;
using testing::RecipeStore;

TEST(BatchProgram, FunctionTwoPrintsTheReportAndEndsInTheMainMenu) {
    Harness h;
    RecipeStore store{h.dir.path()};
    store.add(testing::ingredient("ONION", 1.60f, 16));
    store.add(testing::ingredient("ONION SOUP (BAT)", 0, 0, "OZ", "GL"));
    store.batches.append(testing::batchOf({{1, 2}}, 2, 4));
    // The first three characters go out before the first heading and the last three after the
    // closing form feed.
    h.ctx.state.PrinterCodes = "<1><2>";
    EXPECT_EQ(testing::runFunction<BatchProgram>(h, 2), "KV0000");
    const std::string& out = h.printer.output();
    EXPECT_EQ(out.substr(0, 13), "<1>12-22-2026");
    EXPECT_NE(out.find("****  BATCH RECIPE REPORT  ****"), std::string::npos);
    EXPECT_NE(out.find("BATCH YIELD :   4.00 GL"), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - 6), "\f\r\n<2>");
    EXPECT_EQ(h.printer.jobs(), 1);
    EXPECT_EQ(h.ctx.state.ProgramVersion, "4.1:003");
}

TEST(BatchProgram, AnEmptyFileGetsABlankBatchOne) {
    Harness h;
    // No store is set up: the program writes the blank record at its start, before any key. Its
    // batch item is 0, which the screen shows as an invalid number.
    EXPECT_EQ(testing::runFunction<BatchProgram>(h, 3), "<script exhausted>");
    std::string file = h.dir.read("KVDBRECP.1");
    ASSERT_EQ(file.size(), 120u);
    EXPECT_EQ(file.substr(0, 102), std::string(102, '\0'));
    EXPECT_EQ(file[102], ' ');
    EXPECT_TRUE(h.console.shows("[BATCH ITEM NUMBER   1]"));
    EXPECT_TRUE(h.console.shows("*Invalid number*"));
}

// A batch changed in the batch program reaches a recipe that uses its batch item.
TEST(BatchProgram, TheRecipeScreenCostsTheBatchItemAtItsNewCost) {
    Harness h;
    RecipeStore store{h.dir.path()};
    store.add(testing::ingredient("ONION", 1.60f, 16));
    store.add(testing::ingredient("ONION SOUP (BAT)", 0.50f, 128, "OZ", "GL"));
    store.batches.append(testing::batchOf({{1, 4}}, 2, 2));  // 4 lb of onion make 2 gallons: 3.20 a gallon
    store.addRecipe("ONION SOUP BOWL", {{2, 16}});
    // The first F1 leaves the editor, the second the program.
    EXPECT_EQ(testing::runFunction<BatchProgram>(h, 1, "R<F1><F1>"), "KV0000");
    // The starting cost of 0.50 would give 16 x 0.50 / 128 = 0.0625 below, so 0.400 shows that the
    // recipe screen read the new cost.
    EXPECT_FLOAT_EQ(store.inventory.read(2).currentCost(), 3.20f);
    testing::runFunction<RecipeProgram>(h, 1);
    // 16 oz at 3.20 / 128 an ounce.
    EXPECT_EQ(h.console.row(3).substr(0, 48), "  1\xB3     2  ONION SOUP (BAT)   OZ  16.000  0.400");
}

}  // namespace
}  // namespace kv
