#include "recipes/costing/recipe_cost.h"

#include "recipes/costing/ingredient_cost.h"
#include "recipes/costing/line_texts.h"
#include "recipes/costing/sub_recipe_cost.h"

namespace kv {

RecipeLineCost costRecipeIngredient(double n, const IngredientFiles& files) {
    RecipeLineCost result;
    if (n == 0) return result;
    if (n > files.inventoryCount()) {
        result.status = LineStatus::Invalid;
        result.text = InvalidItemText;
        return result;
    }
    if (n < 0) {
        SubRecipeCost sub = subRecipeCost(-n, files);
        result.text = sub.lineText;
        if (!files.isSubRecipe(-n)) {
            result.status = LineStatus::Invalid;
        } else if (sub.badLine) {
            result.status = LineStatus::BadSubRecipe;
        } else {
            result.status = LineStatus::SubRecipe;
            result.unitCost = sub.cost;
        }
        return result;
    }
    // 0 < n < 1 cannot come from a whole number; it names no record either.
    if (!files.isInventoryItem(n)) {
        result.status = LineStatus::Invalid;
        result.text = InvalidItemText;
        return result;
    }
    InventoryItem item = files.inventoryItem(static_cast<int>(n));
    result.status = LineStatus::Inventory;
    result.text = item.name() + " " + item.recipeUnit();
    result.unitCost = recipeUnitCost(item);
    return result;
}

RecipeCost recipeCost(std::span<const CostedLine> lines) {
    RecipeCost result;
    size_t count = lines.size() < result.lineCosts.size() ? lines.size() : result.lineCosts.size();
    for (size_t i = 0; i < count; ++i) {
        result.lineCosts[i] = lines[i].cost();
        result.total += result.lineCosts[i];
    }
    if (result.total != 0) {
        for (size_t i = 0; i < count; ++i) result.shares[i] = result.lineCosts[i] / result.total * 100.0f;
    }
    return result;
}

}  // namespace kv
