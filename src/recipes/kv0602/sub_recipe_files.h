// The files the sub-recipe program holds open for its whole run: the sub-recipes (read
// and written) and the inventory (read only).
#pragma once

#include "common/context.h"
#include "recipes/costing/ingredient_files.h"
#include "store/inventory_item.h"
#include "store/recipe_records.h"
#include "store/view_file.h"

namespace kv {

struct SubRecipeFiles {
    ViewFile<SubRecipe> subRecipes;
    ViewFile<InventoryItem> inventory;

    // Made anew for each use: the sub-recipe count grows with an Add.
    IngredientFiles ingredients() const { return IngredientFiles(inventory, &subRecipes); }
};

// Opens the sub-recipe file (one without records gets a blank record 1 at once), then the
// inventory file; a missing file is created empty.
SubRecipeFiles openSubRecipeFiles(Context& ctx);

}  // namespace kv
