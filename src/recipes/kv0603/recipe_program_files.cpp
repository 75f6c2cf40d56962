#include "recipes/kv0603/recipe_program_files.h"

#include "store/store_transaction.h"

namespace kv {

RecipeProgramFiles openRecipeProgramFiles(Context& ctx, StoreUse use) {
    const RecordAccess access = use == StoreUse::Changes ? RecordAccess::ReadWrite : RecordAccess::ReadIfPresent;
    ViewFile<Recipe> recipes = openStoreFile<Recipe>(ctx, access);
    if (use == StoreUse::Changes && recipes.count() == 0) {
        saveRecord(ctx.files, ctx.state.DataPath, recipes.file(), 1, Recipe().bytes());
    }
    ViewFile<InventoryItem> inventory = openStoreFile<InventoryItem>(ctx, access);
    ViewFile<SubRecipe> subRecipes = openStoreFile<SubRecipe>(ctx, access);
    ViewFile<SalesItem> items = openStoreFile<SalesItem>(ctx, access);
    return RecipeProgramFiles{std::move(recipes), std::move(inventory), std::move(subRecipes), std::move(items)};
}

}  // namespace kv
