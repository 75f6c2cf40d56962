/*
 * Checks how a sub-recipe is priced and what the number on a recipe line stands for: nothing, an
 * inventory item or, when negative, a sub-recipe. Each test builds a fresh store in its own
 * temporary directory, adds sub-recipes and runs numbers through the costing functions. The file
 * counts are taken when the ingredient files object is made, so it has to be made after the last
 * record is added.
 */
#include "recipes/costing/sub_recipe_cost.h"

#include <gtest/gtest.h>

#include "recipes/recipe_store_fixture.h"
#include "support/temp_dir.h"
#include "recipes/costing/line_texts.h"
#include "recipes/costing/recipe_cost.h"

namespace kv {
namespace {

using testing::ingredient;
using testing::RecipeStore;
using testing::TempDir;

// Items 1 (0.10 a recipe unit) and 2 (1.20 a recipe unit).
struct SubRecipeStore {
    // Must stay above the store: members are built in declaration order, and the store takes its
    // path from here.
    TempDir dir;
    RecipeStore store{dir.path()};
    // Made after the records are in: the counts are taken then.
    IngredientFiles files() const { return IngredientFiles(store.inventory, &store.subRecipes); }
    SubRecipeStore() {
        store.add(ingredient("ONION", 1.60f, 16));
        store.add(ingredient("BUTTER", 2.40f, 2));
    }
};

TEST(SubRecipeCost, OutcomesOfTheSubRecipeRule) {
    SubRecipeStore s;
    // 2 x 0.10 + 0.5 x 1.20 = 0.80; the empty line between them is passed over without ending the
    // sum.
    int sauce = s.store.addSubRecipe("ONION SAUCE BASE", {{1, 2}, {0, 0}, {2, 0.5}});
    int nested = s.store.addSubRecipe("NESTED", {{-1, 3}, {1, 1}});
    // 0.10 + 1.20 = 1.30 is summed before item 3, which the two-item inventory lacks. Going on
    // past it would add 5 x 0.10 and give 1.80.
    int badItem = s.store.addSubRecipe("BAD ITEM", {{1, 1}, {2, 1}, {3, 1}, {1, 5}});
    int badNested = s.store.addSubRecipe("BAD NESTED", {{1, 1}, {-9, 1}});
    static const struct {
        const char* what;
        // A double, so that 1e30, which no int can hold, can be passed as it is.
        double s;
        float cost;
        std::string text;
        bool bad;
    } cases[] = {
        {"inventory lines at recipe unit cost", double(sauce), 0.80f, "ONION SAU(SUB-RECIPE)", false},
        {"a nested sub-recipe adds nothing", double(nested), 0.10f, "NESTED   (SUB-RECIPE)", false},
        {"a line beyond the inventory stops the rule", double(badItem), 1.30f, std::string(BadSubRecipeText), true},
        {"a nested number beyond the file", double(badNested), 0.10f, std::string(BadSubRecipeText), true},
        {"beyond the sub-recipe file", 5, 0, std::string(InvalidItemText), true},
        {"far beyond", 1e30, 0, std::string(InvalidItemText), true},
    };
    for (const auto& c : cases) {
        SubRecipeCost r = subRecipeCost(c.s, s.files());
        EXPECT_FLOAT_EQ(r.cost, c.cost) << c.what;
        EXPECT_EQ(r.lineText, c.text) << c.what;
        EXPECT_EQ(r.badLine, c.bad) << c.what;
    }
}

TEST(RecipeLineCost, WhatARecipeLineNumberNames) {
    SubRecipeStore s;
    s.store.addSubRecipe("ONION SAUCE BASE", {{1, 2}, {2, 0.5}});
    // Item 7 is not in the inventory, so -2 names a sub-recipe that exists but cannot be costed,
    // unlike -3, which names none.
    s.store.addSubRecipe("BAD", {{7, 1}});
    static const struct {
        double n;
        LineStatus status;
        float unitCost;
        std::string text;
    } cases[] = {
        {0, LineStatus::Empty, 0, ""},
        {1, LineStatus::Inventory, 0.10f, "ONION              OZ"},
        {2, LineStatus::Inventory, 1.20f, "BUTTER             OZ"},
        {3, LineStatus::Invalid, 0, std::string(InvalidItemText)},
        {32767, LineStatus::Invalid, 0, std::string(InvalidItemText)},
        {-1, LineStatus::SubRecipe, 0.80f, "ONION SAU(SUB-RECIPE)"},
        {-2, LineStatus::BadSubRecipe, 0, std::string(BadSubRecipeText)},
        {-3, LineStatus::Invalid, 0, std::string(InvalidItemText)},
    };
    for (const auto& c : cases) {
        RecipeLineCost r = costRecipeIngredient(c.n, s.files());
        EXPECT_EQ(r.status, c.status) << c.n;
        EXPECT_FLOAT_EQ(r.unitCost, c.unitCost) << c.n;
        EXPECT_EQ(r.text, c.text) << c.n;
        EXPECT_EQ(r.mustReenter(), c.status == LineStatus::Invalid || c.status == LineStatus::BadSubRecipe);
    }
    // A recipe line naming the sub-recipe with portion 1.5.
    CostedLine line{-1, 1.5f, "", costRecipeIngredient(-1, s.files()).unitCost};
    // 1.5 portions at the 0.80 of sub-recipe 1.
    EXPECT_FLOAT_EQ(line.cost(), 1.20f);
}

TEST(RecipeLineCost, WithoutASubRecipeFileEverySubRecipeIsInvalid) {
    SubRecipeStore s;
    s.store.addSubRecipe("ONION SAUCE BASE", {{1, 2}});
    // Sub-recipe 1 is on disk, so the status can only come from the absent second argument.
    IngredientFiles inventoryOnly(s.store.inventory);
    EXPECT_EQ(costRecipeIngredient(-1, inventoryOnly).status, LineStatus::Invalid);
}

}  // namespace
}  // namespace kv
