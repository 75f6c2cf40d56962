/*
 * Turns plain plans into store records by copying their values through the record setters. The
 * three recipe builders share one routine for their lines, and list sizes are checked before the
 * lists are copied, so an oversized plan raises an error instead of yielding a record.
 */
#include "tools/lib/store_builders.h"

#include "platform/run_error.h"

namespace kv {
namespace {

template <class Record>
void setLines(Record& record, const std::vector<LinePlan>& lines) {
    if (lines.size() > IngredientRecord::Lines) {
        throw RunError(failure::IllegalFunctionCall, "more than 20 ingredient lines");
    }
    // Ingredient slots count from 1, in list order; slots past the end of the list are not
    // touched.
    int k = 1;
    for (const LinePlan& line : lines) {
        record.setIngredient(k, line.ingredient);
        record.setPortion(k, line.portion);
        ++k;
    }
}

}  // namespace

InventoryItem makeInventoryItem(const InventoryPlan& plan) {
    if (plan.sources.size() > 3) throw RunError(failure::IllegalFunctionCall, "more than three sources");
    InventoryItem item;
    item.setName(plan.name);
    item.setInventoryUnit(plan.inventoryUnit);
    item.setRecipeUnit(plan.recipeUnit);
    item.setConversionFactor(plan.conversion);
    int source = 1;
    for (const PurchaseSource& s : plan.sources) {
        item.setPurchaseCost(source, s.cost);
        item.setUnitsPerPurchase(source, s.units);
        ++source;
    }
    item.setCurrentCost(plan.currentCost);
    return item;
}

float averagePurchaseCost(const InventoryPlan& plan) {
    float sum = 0;
    int n = 0;
    for (const PurchaseSource& s : plan.sources) {
        // Testing the units first keeps a zero from reaching the division. The mean is unweighted:
        // 10 for 5 units, 9 for 3 and 4 for 0 give (2 + 3) / 2 = 2.5.
        if (s.units > 0 && s.cost / s.units > 0) {
            sum += s.cost / s.units;
            ++n;
        }
    }
    return n == 0 ? 0.0f : sum / static_cast<float>(n);
}

Recipe makeRecipe(const std::string& name, const std::vector<LinePlan>& lines) {
    Recipe r;
    r.setName(name);
    setLines(r, lines);
    return r;
}

SubRecipe makeSubRecipe(const std::string& name, const std::vector<LinePlan>& lines) {
    SubRecipe r;
    r.setName(name);
    setLines(r, lines);
    return r;
}

// Identified by an item number where the other recipes take a name.
BatchRecipe makeBatchRecipe(int batchItem, float yield, const std::vector<LinePlan>& lines) {
    BatchRecipe r;
    r.setBatchItem(batchItem);
    r.setYield(yield);
    setLines(r, lines);
    return r;
}

// Nothing here compares the recipe number with a recipe list; the caller keeps them in step.
SalesItem makeSalesItem(const SalesItemPlan& plan) {
    SalesItem item;
    item.setName(plan.name);
    item.setPrice(plan.price);
    item.setRecipeNumber(plan.recipe);
    item.setDepartment(plan.department);
    item.setPluNumber(plan.plu);
    item.setMenuLetter(plan.menuLetter);
    item.setPending(plan.pending);
    return item;
}

}  // namespace kv
