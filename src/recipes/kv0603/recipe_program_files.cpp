/*
 * Opens the recipe, inventory, sub-recipe and sales item files one after another; only the recipe
 * file goes through the open that can append a blank record.
 */
#include "recipes/kv0603/recipe_program_files.h"

namespace kv {

RecipeProgramFiles openRecipeProgramFiles(Context& ctx, StoreUse use) {
    const RecordAccess access = recordAccessFor(use);
    ViewFile<Recipe> recipes = openMaintainedFile<Recipe>(ctx, use);
    ViewFile<InventoryItem> inventory = openStoreFile<InventoryItem>(ctx, access);
    ViewFile<SubRecipe> subRecipes = openStoreFile<SubRecipe>(ctx, access);
    ViewFile<SalesItem> items = openStoreFile<SalesItem>(ctx, access);
    return RecipeProgramFiles{std::move(recipes), std::move(inventory), std::move(subRecipes), std::move(items)};
}

}  // namespace kv
