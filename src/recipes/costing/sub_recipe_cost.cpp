#include "recipes/costing/sub_recipe_cost.h"

#include "recipes/costing/ingredient_cost.h"
#include "recipes/costing/line_texts.h"

namespace kv {

SubRecipeCost subRecipeCost(double s, const IngredientFiles& files) {
    SubRecipeCost result;
    if (!files.isSubRecipe(s)) {
        result.lineText = InvalidItemText;
        result.badLine = true;
        return result;
    }
    SubRecipe sub = files.subRecipe(static_cast<int>(s));
    result.shortName = sub.shortName();
    result.lineText = result.shortName + std::string(SubRecipeMark);
    for (int k = 1; k <= IngredientRecord::Lines; ++k) {
        IngredientLine line = sub.line(k);
        bool outOfRange = line.ingredient > files.inventoryCount() ||
                          (line.ingredient < 0 && !files.isSubRecipe(-line.ingredient));
        if (outOfRange) {
            result.lineText = BadSubRecipeText;
            result.badLine = true;
            return result;
        }
        if (line.ingredient > 0) {
            InventoryItem item = files.inventoryItem(line.ingredient);
            result.cost += recipeUnitCost(item) * line.portion();
        }
    }
    return result;
}

}  // namespace kv
