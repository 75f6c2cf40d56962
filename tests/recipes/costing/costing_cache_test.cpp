/*
 * Runs the same questions through the plain costing functions and through a cache over the same
 * files, and expects equal answers. The first round fills the cache and the second reads it back,
 * so an entry spoilt by later questions would show. Line numbers above 0 mean inventory items and
 * those below 0 sub-recipes.
 */
#include "recipes/costing/costing_cache.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "recipes/costing/ingredient_cost.h"
#include "recipes/costing/recipe_cost.h"
#include "recipes/recipe_store_fixture.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using testing::ingredient;
using testing::RecipeStore;
using testing::TempDir;

// Compares floats by their bit pattern, since EXPECT_FLOAT_EQ would let a difference in the last
// few bits pass.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// Every kind of line number: items with and without a current cost or a factor, good,
// nested, bad and missing sub-recipes, numbers beyond both files.
struct MixedStore {
    // Must stay ahead of the store, which is built from its path: members are initialized in the
    // order they are declared.
    TempDir dir;
    RecipeStore store{dir.path()};
    MixedStore() {
        store.add(ingredient("ONION", 1.60f, 16));
        // With no current cost the average of the sources is used: 7 / 3 and 1.1 / 0.7, about
        // 1.95. Neither quotient is exact in binary, so a different order of arithmetic could show
        // in the bits.
        InventoryItem averaged = ingredient("SAFFRON", 0, 3);
        averaged.setPurchaseCost(1, 7.0f);
        averaged.setUnitsPerPurchase(1, 3.0f);
        averaged.setPurchaseCost(2, 1.1f);
        averaged.setUnitsPerPurchase(2, 0.7f);
        store.add(averaged);
        store.add(ingredient("CREAM", 3.00f, 0, "CP"));
        store.addSubRecipe("ONION SAUCE BASE", {{1, 2}, {2, 0.333}, {3, 1}});
        store.addSubRecipe("NESTED", {{-1, 3}, {2, 1.7}});
        store.addSubRecipe("BAD ITEM", {{2, 1}, {9, 1}});
        store.addSubRecipe("BAD NESTED", {{1, 1}, {-9, 1}});
    }
    IngredientFiles files() const { return IngredientFiles(store.inventory, &store.subRecipes); }
};

TEST(CostingCache, AnswersAsTheUncachedRulesBitForBit) {
    MixedStore s;
    IngredientFiles files = s.files();
    CostingCache cache(files);
    // Twice over: a cached answer must equal the first.
    for (int round = 0; round < 2; ++round) {
        for (double n : {0.0, 1.0, 2.0, 3.0, 4.0, 0.5, -1.0, -2.0, -3.0, -4.0, -5.0, -1e30, 1e30}) {
            RecipeLineCost plain = costRecipeIngredient(n, files);
            RecipeLineCost cached = costRecipeIngredient(n, cache);
            EXPECT_EQ(cached.status, plain.status) << n;
            EXPECT_EQ(bits(cached.unitCost), bits(plain.unitCost)) << n;
            EXPECT_EQ(cached.text, plain.text) << n;

            // The sign is turned because sub-recipes are asked for by their own number: line
            // number -2 is sub-recipe 2. Positive line numbers become negative here and so cover
            // numbers that no sub-recipe has.
            SubRecipeCost plainSub = subRecipeCost(-n, files);
            const SubRecipeCost& cachedSub = cache.subRecipe(-n);
            EXPECT_EQ(bits(cachedSub.cost), bits(plainSub.cost)) << n;
            EXPECT_EQ(cachedSub.shortName, plainSub.shortName) << n;
            EXPECT_EQ(cachedSub.lineText, plainSub.lineText) << n;
            EXPECT_EQ(cachedSub.badLine, plainSub.badLine) << n;
        }
        for (int n = 1; n <= files.inventoryCount(); ++n) {
            // Two copies, because working out a cost can write the average into the record it is
            // given, and the second call must start from the record as read.
            InventoryItem a = files.inventoryItem(n), b = a;
            const CostedItem& costed = cache.inventoryItem(n);
            EXPECT_EQ(bits(costed.recipeUnitCost), bits(recipeUnitCost(a))) << n;
            EXPECT_EQ(bits(costed.batchUnitCost), bits(batchUnitCost(b))) << n;
            // The record is kept as read: the filled-in average stays out of it.
            EXPECT_EQ(costed.item.bytes(), files.inventoryItem(n).bytes()) << n;
        }
    }
}

}  // namespace
}  // namespace kv
