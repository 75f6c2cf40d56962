/*
 * Adds up a sub-recipe's inventory lines at recipe unit cost. Both subRecipeCost overloads share
 * the costSubRecipe loop: one reads each item from the files, the other takes its cost from the
 * cache, so a repeated item is read once. The overload that takes a record leaves the range check
 * to its caller.
 */
#include "recipes/costing/sub_recipe_cost.h"

#include "recipes/costing/costing_cache.h"
#include "recipes/costing/ingredient_cost.h"
#include "recipes/costing/line_texts.h"

namespace kv {
namespace {

// The sub-recipe rule over a record of the file, with the recipe unit cost of inventory
// item n (a record of the file) from `unitCostOf(n)`.
template <class UnitCostOf>
SubRecipeCost costSubRecipe(const SubRecipe& sub, const IngredientFiles& files, UnitCostOf unitCostOf) {
    SubRecipeCost result;
    result.shortName = sub.shortName();
    result.lineText = result.shortName + std::string(SubRecipeMark);
    for (int k = 1; k <= IngredientRecord::Lines; ++k) {
        IngredientLine line = sub.line(k);
        // A 0 passes both tests and adds nothing, so an empty line does not end the loop.
        bool outOfRange = line.ingredient > files.inventoryCount() ||
                          (line.ingredient < 0 && !files.isSubRecipe(-line.ingredient));
        if (outOfRange) {
            result.lineText = BadSubRecipeText;
            result.badLine = true;
            // Earlier lines stay in the cost: with 100 inventory items, lines naming 5, 101 and 7
            // leave only the first counted.
            return result;
        }
        if (line.ingredient > 0) result.cost += unitCostOf(line.ingredient) * line.portion();
    }
    return result;
}

}  // namespace

SubRecipeCost subRecipeCost(double s, const IngredientFiles& files) {
    if (!files.isSubRecipe(s)) {
        SubRecipeCost result;
        result.lineText = InvalidItemText;
        result.badLine = true;
        return result;
    }
    return costSubRecipe(files.subRecipe(static_cast<int>(s)), files, [&](int n) {
        InventoryItem item = files.inventoryItem(n);
        return recipeUnitCost(item);
    });
}

SubRecipeCost subRecipeCost(const SubRecipe& sub, CostingCache& cache) {
    return costSubRecipe(sub, cache.files(), [&](int n) { return cache.inventoryItem(n).recipeUnitCost; });
}

}  // namespace kv
