// The files the batch recipe program holds open for its whole run: the batch recipes
// (read and written) and the inventory (read, and the batch items' cost written).
#pragma once

#include "common/context.h"
#include "recipes/costing/ingredient_files.h"
#include "store/inventory_item.h"
#include "store/recipe_records.h"
#include "store/view_file.h"

namespace kv {

struct BatchFiles {
    ViewFile<BatchRecipe> batches;
    ViewFile<InventoryItem> inventory;

    IngredientFiles ingredients() const { return IngredientFiles(inventory); }
};

// Opens the batch recipe file (one without records gets a blank record 1 at once), then
// the inventory file; a missing file is created empty.
BatchFiles openBatchFiles(Context& ctx);

}  // namespace kv
