/*
 * Turns the number on a sub-recipe or batch line into a status, unit cost and text, reading at
 * most one record per call.
 */
#include "recipes/costing/ingredient_lines.h"

#include "recipes/costing/ingredient_cost.h"
#include "recipes/costing/line_texts.h"

namespace kv {
namespace {

RecipeLineCost invalid(std::string_view text) { return RecipeLineCost{LineStatus::Invalid, 0, std::string(text)}; }

}  // namespace

RecipeLineCost costSubRecipeIngredient(double n, int ownNumber, const IngredientFiles& files) {
    if (n == 0) return {};
    if (n < 0) {
        double s = -n;
        // Sub-recipe 4 may name -5 if that record exists, but -4 is refused as itself.
        if (!files.isSubRecipe(s) || s == ownNumber) return invalid(InvalidItemText);
        std::string name = files.subRecipe(static_cast<int>(s)).name().substr(0, 15);
        return RecipeLineCost{LineStatus::SubRecipe, 0, name + std::string(NestedSubRecipeMark)};
    }
    if (!files.isInventoryItem(n)) return invalid(InvalidItemText);
    // recipeUnitCost may fill a current cost into the record it is given, so it works on this
    // local copy.
    InventoryItem item = files.inventoryItem(static_cast<int>(n));
    return RecipeLineCost{LineStatus::Inventory, recipeUnitCost(item), item.name() + item.recipeUnit()};
}

RecipeLineCost costBatchIngredient(double n, const IngredientFiles& files) {
    if (n == 0) return {};
    // The test needs n of at least 1, so negative numbers fail here too.
    if (!files.isInventoryItem(n)) return invalid(InvalidBatchItemText);
    InventoryItem item = files.inventoryItem(static_cast<int>(n));
    return RecipeLineCost{LineStatus::Inventory, batchUnitCost(item), item.name() + item.inventoryUnit()};
}

}  // namespace kv
