#include "recipes/kv0603/recipe_program_files.h"

#include "recipes/record_saves.h"

namespace kv {

RecipeProgramFiles openRecipeProgramFiles(Context& ctx) {
    ViewFile<Recipe> recipes = openMaintainedFile<Recipe>(ctx);
    ViewFile<InventoryItem> inventory = openStoreFile<InventoryItem>(ctx);
    ViewFile<SubRecipe> subRecipes = openStoreFile<SubRecipe>(ctx);
    ViewFile<SalesItem> items = openStoreFile<SalesItem>(ctx);
    return RecipeProgramFiles{std::move(recipes), std::move(inventory), std::move(subRecipes), std::move(items)};
}

}  // namespace kv
