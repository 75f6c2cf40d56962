#include "tools/lib/store_builders.h"

#include "platform/run_error.h"

namespace kv {
namespace {

template <class Record>
void setLines(Record& record, const std::vector<LineSpec>& lines) {
    if (lines.size() > IngredientRecord::Lines) {
        throw RunError(failure::IllegalFunctionCall, "more than 20 ingredient lines");
    }
    int k = 1;
    for (const LineSpec& line : lines) {
        record.setIngredient(k, line.ingredient);
        record.setPortion(k, line.portion);
        ++k;
    }
}

}  // namespace

InventoryItem makeInventoryItem(const InventorySpec& spec) {
    if (spec.sources.size() > 3) throw RunError(failure::IllegalFunctionCall, "more than three sources");
    InventoryItem item;
    item.setName(spec.name);
    item.setInventoryUnit(spec.inventoryUnit);
    item.setRecipeUnit(spec.recipeUnit);
    item.setConversionFactor(spec.conversion);
    int source = 1;
    for (const PurchaseSource& s : spec.sources) {
        item.setPurchaseCost(source, s.cost);
        item.setUnitsPerPurchase(source, s.units);
        ++source;
    }
    item.setCurrentCost(spec.currentCost);
    return item;
}

float averagePurchaseCost(const InventorySpec& spec) {
    float sum = 0;
    int n = 0;
    for (const PurchaseSource& s : spec.sources) {
        if (s.units > 0 && s.cost / s.units > 0) {
            sum += s.cost / s.units;
            ++n;
        }
    }
    return n == 0 ? 0.0f : sum / static_cast<float>(n);
}

Recipe makeRecipe(const std::string& name, const std::vector<LineSpec>& lines) {
    Recipe r;
    r.setName(name);
    setLines(r, lines);
    return r;
}

SubRecipe makeSubRecipe(const std::string& name, const std::vector<LineSpec>& lines) {
    SubRecipe r;
    r.setName(name);
    setLines(r, lines);
    return r;
}

BatchRecipe makeBatchRecipe(int batchItem, float yield, const std::vector<LineSpec>& lines) {
    BatchRecipe r;
    r.setBatchItem(batchItem);
    r.setYield(yield);
    setLines(r, lines);
    return r;
}

SalesItem makeSalesItem(const SalesItemSpec& spec) {
    SalesItem item;
    item.setName(spec.name);
    item.setPrice(spec.price);
    item.setRecipeNumber(spec.recipe);
    item.setDepartment(spec.department);
    item.setPluNumber(spec.plu);
    item.setMenuLetter(spec.menuLetter);
    item.setPending(spec.pending);
    return item;
}

}  // namespace kv
