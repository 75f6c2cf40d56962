#include "recipes/costing/ingredient_cost.h"

#include "platform/run_error.h"

namespace kv {

std::optional<float> averagePurchaseCost(const InventoryItem& item) {
    float sum = 0;
    int counted = 0;
    for (int source = 1; source <= 3; ++source) {
        float units = item.unitsPerPurchase(source);
        float quotient = units > 0 ? item.purchaseCost(source) / units : 0.0f;
        // Every quotient goes into the sum; only those above 0 count as a source.
        sum += quotient;
        if (quotient > 0) ++counted;
    }
    if (counted == 0) return std::nullopt;
    return sum / static_cast<float>(counted);
}

float currentCost(InventoryItem& item) {
    if (item.currentCost() > 0) return item.currentCost();
    auto average = averagePurchaseCost(item);
    if (!average) return item.currentCost();
    // An average beyond what the file's single format holds (absurd purchase figures)
    // is still the cost; it just cannot be kept in the record.
    try {
        item.setCurrentCost(*average);
    } catch (const RunError&) {
    }
    return *average;
}

float recipeUnitCost(InventoryItem& item) {
    float factor = item.conversionFactor();
    if (factor <= 0) return 0;
    return currentCost(item) / factor;
}

float batchUnitCost(InventoryItem& item) {
    if (item.conversionFactor() <= 0) return 0;
    return currentCost(item);
}

}  // namespace kv
