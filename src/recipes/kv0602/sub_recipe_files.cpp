/*
 * Opens the sub-recipe program's two files, sub-recipes first, and moves them into the structure
 * that owns them.
 */
#include "recipes/kv0602/sub_recipe_files.h"

#include "recipes/record_saves.h"

namespace kv {

SubRecipeFiles openSubRecipeFiles(Context& ctx) {
    ViewFile<SubRecipe> subRecipes = openMaintainedFile<SubRecipe>(ctx);
    ViewFile<InventoryItem> inventory = openStoreFile<InventoryItem>(ctx);
    return SubRecipeFiles{std::move(subRecipes), std::move(inventory)};
}

}  // namespace kv
