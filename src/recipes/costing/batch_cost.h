// The cost of a batch and what one inventory unit of its batch item costs: the batch's
// ingredient lines at batch unit cost, divided by the theoretical yield, which becomes the
// batch item's current cost (field 43) in KVDINVT. The batch program saves that record
// together with the batch in one store transaction.
#pragma once

#include <optional>

#include "recipes/costing/ingredient_files.h"
#include "store/recipe_records.h"
#include "store/view_file.h"

namespace kv {

// Sum over the batch's 20 lines of batch unit cost x portion; a line naming a number
// outside KVDINVT (negative, 0 or beyond the file) adds nothing.
float batchCost(const BatchRecipe& batch, const IngredientFiles& files);

// Cost per inventory unit of the batch item: batch cost / yield when the yield is above
// 0.01 as a single (0.00999999978), else 0.
float batchItemCost(float batchCost, float yield);

// Record `batchItem` of `inventory` as the batch item cost leaves it: field 43 becomes
// batchItemCost(batchCost, yield), and a conversion factor of 0 becomes 1.0; every other
// byte stays. Nothing when `batchItem` is not a record of the file. A cost beyond the
// file's number format raises RunError 6.
std::optional<InventoryItem> withBatchItemCost(const ViewFile<InventoryItem>& inventory, int batchItem,
                                               float batchCost, float yield);

}  // namespace kv
