// Costing over many lines in one run (a printed report, a screen of lines): each
// inventory item and each sub-recipe is read and costed the first time a line names it
// and answered from memory after that, so that the run reads each record once. The
// figures and texts are those of recipeUnitCost, batchUnitCost and subRecipeCost, bit for
// bit. The files must not change while a cache is in use: make one per run.
#pragma once

#include <optional>
#include <vector>

#include "recipes/costing/ingredient_files.h"
#include "recipes/costing/sub_recipe_cost.h"

namespace kv {

// An inventory item as costing uses it.
struct CostedItem {
    InventoryItem item;        // the record as read
    float recipeUnitCost = 0;  // recipeUnitCost(item)
    float batchUnitCost = 0;   // batchUnitCost(item)
};

// A sub-recipe of the file as costing uses it.
struct CostedSubRecipe {
    SubRecipe record;    // as read
    SubRecipeCost cost;  // subRecipeCost of its number
};

class CostingCache {
public:
    // The files that `files` reads must outlive the cache.
    explicit CostingCache(const IngredientFiles& files);

    const IngredientFiles& files() const { return files_; }
    bool isInventoryItem(double n) const { return files_.isInventoryItem(n); }
    bool isSubRecipe(double s) const { return files_.isSubRecipe(s); }
    // Inventory item n, read on first use; requires files().isInventoryItem(n).
    const CostedItem& inventoryItem(int n);
    // Sub-recipe s, read and costed on first use; requires files().isSubRecipe(s).
    const CostedSubRecipe& costedSubRecipe(double s);
    // subRecipeCost(s, files()) for any s: a number outside the file is answered without
    // reading anything.
    const SubRecipeCost& subRecipe(double s);

private:
    IngredientFiles files_;
    std::vector<std::optional<CostedItem>> items_;
    std::vector<std::optional<CostedSubRecipe>> subRecipes_;
    SubRecipeCost outOfRange_;
};

}  // namespace kv
