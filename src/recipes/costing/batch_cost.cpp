#include "recipes/costing/batch_cost.h"

#include "recipes/costing/ingredient_cost.h"

namespace kv {

float batchCost(const BatchRecipe& batch, const IngredientFiles& files) {
    float total = 0;
    for (int k = 1; k <= IngredientRecord::Lines; ++k) {
        IngredientLine line = batch.line(k);
        if (!files.isInventoryItem(line.ingredient)) continue;
        InventoryItem item = files.inventoryItem(line.ingredient);
        total += batchUnitCost(item) * line.portion();
    }
    return total;
}

float batchItemCost(float batchCost, float yield) { return yield > 0.01f ? batchCost / yield : 0.0f; }

namespace {

// The inventory record with the batch item cost in it.
InventoryItem withBatchItemCost(const ViewFile<InventoryItem>& inventory, int batchItem, float batchCost, float yield) {
    InventoryItem item = inventory.read(batchItem);
    item.setCurrentCost(batchItemCost(batchCost, yield));
    if (item.conversionFactor() == 0) item.setConversionFactor(1.0f);
    return item;
}

}  // namespace

bool storeBatchItemCost(ViewFile<InventoryItem>& inventory, int batchItem, float batchCost, float yield) {
    if (batchItem < 1 || batchItem > inventory.count()) return false;
    inventory.write(batchItem, withBatchItemCost(inventory, batchItem, batchCost, yield));
    return true;
}

bool storeBatchItemCost(StoreTransaction& save, ViewFile<InventoryItem>& inventory, int batchItem, float batchCost,
                        float yield) {
    if (batchItem < 1 || batchItem > inventory.count()) return false;
    save.write(inventory.file(), batchItem, withBatchItemCost(inventory, batchItem, batchCost, yield).bytes());
    return true;
}

}  // namespace kv
