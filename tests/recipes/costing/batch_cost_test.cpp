/*
 * Costs batches against a small inventory written to a temporary folder. A batch's cost is the sum
 * of its lines; divided by the yield, it becomes the unit cost that is put into a copy of the
 * batch item's record. Item numbers start at 1, in the order the items are added.
 */
#include "recipes/costing/batch_cost.h"

#include <gtest/gtest.h>

#include "recipes/recipe_store_fixture.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using testing::ingredient;
using testing::RecipeStore;
using testing::TempDir;

TEST(BatchCost, BatchUnitCostsIgnoreTheConversionFactor) {
    TempDir dir;
    RecipeStore store(dir.path());
    store.add(ingredient("STOCK", 0, 0));
    store.add(ingredient("CARROT", 1.50f, 4));
    store.add(ingredient("CREAM", 6.00f, 0));  // no factor: costs nothing
    // Only the carrots count: 2 x 1.50 = 3.00, where dividing by their factor 4 would give 0.75.
    // Numbers -2, 9 and 0 name no inventory item and add nothing.
    BatchRecipe batch = testing::batchOf({{2, 2.0}, {3, 0.5}, {-2, 1}, {9, 1}, {0, 4}});
    IngredientFiles files(store.inventory);
    EXPECT_FLOAT_EQ(batchCost(batch, files), 3.00f);
}

TEST(BatchCost, BatchItemCostPerYield) {
    static const struct {
        float cost, yield, unit;
    } cases[] = {
        {12.0f, 4.0f, 3.0f},
        {3.0f, 5.0f, 0.6f},
        {12.0f, 0.01f, 0.0f},   // 0.01 is not above 0.01
        {12.0f, 0.0101f, 12.0f / 0.0101f},
        {12.0f, 0.0f, 0.0f},
        {12.0f, -2.0f, 0.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(batchItemCost(c.cost, c.yield), c.unit) << c.yield;
}

TEST(BatchCost, TheBatchItemCostChangesFields43And19OfTheBatchItemOnly) {
    TempDir dir;
    RecipeStore store(dir.path());
    InventoryItem soup = ingredient("SOUP (BAT)", 9.0f, 0);
    soup.setPurchaseCost(1, 4.0f);
    store.add(soup);
    store.add(ingredient("ROLL (BAT)", 1.0f, 12));

    std::optional<InventoryItem> after = withBatchItemCost(store.inventory, 1, 12.0f, 4.0f);
    ASSERT_TRUE(after);
    EXPECT_FLOAT_EQ(after->currentCost(), 3.0f);
    EXPECT_FLOAT_EQ(after->conversionFactor(), 1.0f);
    // Comparing whole records shows that nothing else moved, such as the purchase cost of 4.00.
    InventoryItem expected = soup;
    expected.setCurrentCost(3.0f);
    expected.setConversionFactor(1.0f);
    EXPECT_EQ(after->bytes(), expected.bytes());

    // A yield too small to divide by sets the cost to 0 but leaves the factor at 12.
    std::optional<InventoryItem> roll = withBatchItemCost(store.inventory, 2, 12.0f, 0.01f);
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->currentCost(), 0);
    EXPECT_FLOAT_EQ(roll->conversionFactor(), 12.0f);

    EXPECT_FALSE(withBatchItemCost(store.inventory, 0, 1, 1));
    EXPECT_FALSE(withBatchItemCost(store.inventory, 3, 1, 1));
}

}  // namespace
}  // namespace kv
