/*
 * Opens the two files through different calls, batches first, and moves both into the returned
 * BatchFiles.
 */
#include "recipes/kv0601/batch_files.h"

#include "recipes/record_saves.h"

namespace kv {

BatchFiles openBatchFiles(Context& ctx) {
    ViewFile<BatchRecipe> batches = openMaintainedFile<BatchRecipe>(ctx);
    ViewFile<InventoryItem> inventory = openStoreFile<InventoryItem>(ctx);
    return BatchFiles{std::move(batches), std::move(inventory)};
}

}  // namespace kv
