/*
 * Opens the item file, seeds it when empty, then opens the other three and moves all four into one
 * bundle.
 */
#include "sales/items/item_program_files.h"

#include "sales/items/item_records.h"
#include "store/record_writes.h"

namespace kv {

ItemProgramFiles openItemProgramFiles(Context& ctx) {
    ViewFile<SalesItem> items = openStoreFile<SalesItem>(ctx);
    // The maintenance screen starts on item 1, so that record has to exist.
    if (items.count() == 0) {
        SalesItem blank;
        blankSalesItem(blank);
        saveRecordOf(ctx, items, 1, blank);
    }
    ViewFile<Recipe> recipes = openStoreFile<Recipe>(ctx);
    ViewFile<InventoryItem> inventory = openStoreFile<InventoryItem>(ctx);
    ViewFile<SubRecipe> subRecipes = openStoreFile<SubRecipe>(ctx);
    return ItemProgramFiles{std::move(items), std::move(recipes), std::move(inventory), std::move(subRecipes)};
}

}  // namespace kv
