/*
 * Works out a batch's cost and the inventory record that carries its unit cost; the caller passes
 * the sum from batchCost into withBatchItemCost and saves the record it returns.
 */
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

std::optional<InventoryItem> withBatchItemCost(const ViewFile<InventoryItem>& inventory, int batchItem,
                                               float batchCost, float yield) {
    if (batchItem < 1 || batchItem > inventory.count()) return std::nullopt;
    InventoryItem item = inventory.read(batchItem);
    // A batch cost of 12 with a yield of 8 stores 1.5.
    item.setCurrentCost(batchItemCost(batchCost, yield));
    // With a factor of 0, recipeUnitCost and batchUnitCost would return 0 for this item, whatever
    // cost was just set.
    if (item.conversionFactor() == 0) item.setConversionFactor(1.0f);
    return item;
}

}  // namespace kv
