// The files the recipe program holds open for its whole run: recipes (read and
// written), inventory, sub-recipes and sales items (read only by this program).
#pragma once

#include "common/context.h"
#include "recipes/costing/ingredient_files.h"
#include "recipes/record_saves.h"
#include "store/inventory_item.h"
#include "store/recipe_records.h"
#include "store/sales_item.h"
#include "store/view_file.h"

namespace kv {

struct RecipeProgramFiles {
    ViewFile<Recipe> recipes;
    ViewFile<InventoryItem> inventory;
    ViewFile<SubRecipe> subRecipes;
    ViewFile<SalesItem> items;

    IngredientFiles ingredients() const { return IngredientFiles(inventory, &subRecipes); }
};

// Opens the four files of the store in this order. For changes a missing file is created
// empty and a recipe file without records gets a blank record 1 at once; for reading a
// missing file reads as empty and nothing is made.
RecipeProgramFiles openRecipeProgramFiles(Context& ctx, StoreUse use = StoreUse::Changes);

}  // namespace kv
