#include "sales/items/item_program_files.h"

#include "sales/items/item_records.h"
#include "store/store_transaction.h"

namespace kv {

ItemProgramFiles openItemProgramFiles(Context& ctx) {
    ViewFile<SalesItem> items = openStoreFile<SalesItem>(ctx);
    if (items.count() == 0) {
        SalesItem blank;
        blankSalesItem(blank);
        saveItem(ctx, items, 1, blank);
    }
    ViewFile<Recipe> recipes = openStoreFile<Recipe>(ctx);
    ViewFile<InventoryItem> inventory = openStoreFile<InventoryItem>(ctx);
    ViewFile<SubRecipe> subRecipes = openStoreFile<SubRecipe>(ctx);
    return ItemProgramFiles{std::move(items), std::move(recipes), std::move(inventory), std::move(subRecipes)};
}

void saveItem(Context& ctx, ViewFile<SalesItem>& items, int recordNumber, const SalesItem& item) {
    saveRecord(ctx.files, ctx.state.DataPath, items.file(), recordNumber, item.bytes());
}

}  // namespace kv
