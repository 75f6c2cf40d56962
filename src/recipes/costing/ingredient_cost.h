// What one unit of an inventory item costs on a recipe, sub-recipe or batch line: the
// current cost per inventory unit (field 43, or the average of the purchase sources when
// it has none), turned into the cost of a recipe unit or of an inventory unit. Single
// precision throughout; nothing is rounded and nothing is written to a file.
#pragma once

#include <optional>

#include "store/inventory_item.h"

namespace kv {

// The average over the purchase sources 1 to 3 of purchase cost / units bought, taken
// for each source whose units are above 0, divided by the number of those quotients that
// are above 0; nothing when no quotient is above 0.
std::optional<float> averagePurchaseCost(const InventoryItem& item);

// The cost per inventory unit: field 43 when it is above 0; otherwise the average of the
// purchase sources, which is then also stored into field 43 of `item` (in memory only);
// with no source either, field 43 as it is (0 or less). An average too large for the
// file format is returned but not stored.
float currentCost(InventoryItem& item);

// The cost of one recipe unit (the unit of a portion on a recipe or sub-recipe line):
// current cost / conversion factor (field 19), or 0 when the factor is 0 or less.
float recipeUnitCost(InventoryItem& item);

// The cost of one inventory unit as a batch ingredient: the current cost itself, or 0
// when the conversion factor is 0 or less.
float batchUnitCost(InventoryItem& item);

}  // namespace kv
