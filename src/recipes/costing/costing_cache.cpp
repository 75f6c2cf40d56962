#include "recipes/costing/costing_cache.h"

#include "recipes/costing/ingredient_cost.h"

namespace kv {

CostingCache::CostingCache(const IngredientFiles& files)
    : files_(files), items_(static_cast<size_t>(files.inventoryCount())),
      subRecipes_(static_cast<size_t>(files.subRecipeCount())), outOfRange_(kv::subRecipeCost(0, files)) {}

const CostedItem& CostingCache::inventoryItem(int n) {
    std::optional<CostedItem>& slot = items_[static_cast<size_t>(n - 1)];
    if (!slot) {
        InventoryItem item = files_.inventoryItem(n);
        // Each cost from its own copy of the record as read, as the uncached functions
        // work (working out a current cost fills it into the copy).
        InventoryItem forRecipe = item, forBatch = item;
        slot = CostedItem{std::move(item), recipeUnitCost(forRecipe), batchUnitCost(forBatch)};
    }
    return *slot;
}

const CostedSubRecipe& CostingCache::costedSubRecipe(double s) {
    std::optional<CostedSubRecipe>& slot = subRecipes_[static_cast<size_t>(s) - 1];
    if (!slot) {
        SubRecipe record = files_.subRecipe(static_cast<int>(s));
        SubRecipeCost cost = kv::subRecipeCost(record, *this);
        slot = CostedSubRecipe{std::move(record), std::move(cost)};
    }
    return *slot;
}

const SubRecipeCost& CostingCache::subRecipe(double s) {
    if (!files_.isSubRecipe(s)) return outOfRange_;
    return costedSubRecipe(s).cost;
}

}  // namespace kv
