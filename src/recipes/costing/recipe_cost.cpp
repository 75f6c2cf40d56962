/*
 * Costs the number on a recipe line and adds up a recipe's lines. Both costRecipeIngredient
 * overloads run the same costRecipeLine rule and differ only in the two callbacks, which fetch
 * records from the files or from the cache. recipeCost reads no records and works from the unit
 * costs the lines already hold.
 */
#include "recipes/costing/recipe_cost.h"

#include "recipes/costing/costing_cache.h"
#include "recipes/costing/ingredient_cost.h"
#include "recipes/costing/line_texts.h"
#include "recipes/costing/sub_recipe_cost.h"

namespace kv {

namespace {

// The recipe line rule, with sub-recipe s costed by `subRecipeOf(s)` and inventory item n
// (a record of the file) given with its recipe unit cost by `itemOf(n, unitCost)`.
template <class SubRecipeOf, class ItemOf>
RecipeLineCost costRecipeLine(double n, const IngredientFiles& files, SubRecipeOf subRecipeOf, ItemOf itemOf) {
    RecipeLineCost result;
    if (n == 0) return result;
    if (n > files.inventoryCount()) {
        result.status = LineStatus::Invalid;
        result.text = InvalidItemText;
        return result;
    }
    if (n < 0) {
        const SubRecipeCost& sub = subRecipeOf(-n);
        result.text = sub.lineText;
        result.unitCost = sub.cost;
        // An out-of-range number also comes back with badLine set, so the range is tested first;
        // otherwise it would be reported as BadSubRecipe.
        if (!files.isSubRecipe(-n)) {
            result.status = LineStatus::Invalid;
        } else if (sub.badLine) {
            result.status = LineStatus::BadSubRecipe;
        } else {
            result.status = LineStatus::SubRecipe;
        }
        return result;
    }
    // 0 < n < 1 cannot come from a whole number; it names no record either.
    if (!files.isInventoryItem(n)) {
        result.status = LineStatus::Invalid;
        result.text = InvalidItemText;
        return result;
    }
    result.status = LineStatus::Inventory;
    const InventoryItem& item = itemOf(static_cast<int>(n), result.unitCost);
    result.text = item.name() + " " + item.recipeUnit();
    return result;
}

}  // namespace

RecipeLineCost costRecipeIngredient(double n, const IngredientFiles& files) {
    // The callbacks return references to these two, so they are declared here to last until
    // costRecipeLine has copied out the text and cost.
    SubRecipeCost sub;
    InventoryItem item;
    return costRecipeLine(
        n, files,
        [&](double s) -> const SubRecipeCost& { return sub = subRecipeCost(s, files); },
        [&](int i, float& unitCost) -> const InventoryItem& {
            item = files.inventoryItem(i);
            unitCost = recipeUnitCost(item);
            return item;
        });
}

RecipeLineCost costRecipeIngredient(double n, CostingCache& cache) {
    return costRecipeLine(
        n, cache.files(), [&](double s) -> const SubRecipeCost& { return cache.subRecipe(s); },
        [&](int i, float& unitCost) -> const InventoryItem& {
            const CostedItem& costed = cache.inventoryItem(i);
            unitCost = costed.recipeUnitCost;
            return costed.item;
        });
}

RecipeCost recipeCost(std::span<const CostedLine> lines) {
    RecipeCost result;
    // Lines past the twentieth are ignored; with fewer, the remaining costs and shares stay 0.
    size_t count = lines.size() < result.lineCosts.size() ? lines.size() : result.lineCosts.size();
    for (size_t i = 0; i < count; ++i) {
        result.lineCosts[i] = lines[i].cost();
        result.total += result.lineCosts[i];
    }
    // Shares need the finished total, hence the second pass: costs 3 and 1 give 75 and 25. A total
    // of 0 would divide by zero.
    if (result.total != 0) {
        for (size_t i = 0; i < count; ++i) result.shares[i] = result.lineCosts[i] / result.total * 100.0f;
    }
    return result;
}

}  // namespace kv
