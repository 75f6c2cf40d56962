// The files the sales item program holds open for its whole run: the sales items (read
// and written), and the recipes, inventory and sub-recipes beside them (read only; the
// recipes give the recipe number its pick list). A missing file is created empty.
#pragma once

#include "common/context.h"
#include "store/inventory_item.h"
#include "store/recipe_records.h"
#include "store/sales_item.h"
#include "store/view_file.h"

namespace kv {

struct ItemProgramFiles {
    ViewFile<SalesItem> items;
    ViewFile<Recipe> recipes;
    ViewFile<InventoryItem> inventory;
    ViewFile<SubRecipe> subRecipes;
};

// Opens the four files of the store (a missing file is created empty). A sales item file
// without records gets a blank record 1 at once, saved like every other change.
ItemProgramFiles openItemProgramFiles(Context& ctx);

}  // namespace kv
