// Builders of store records from plain descriptions, shared by the demo store generator
// and by the tests, which build their small fixtures with them: an inventory item from its
// units and purchase sources, recipes from (ingredient, portion) lines, sales items, and
// the writer that puts a list of records into a store file.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "store/inventory_item.h"
#include "store/recipe_records.h"
#include "store/record_file.h"
#include "store/sales_item.h"

namespace kv {

// Purchase cost and the inventory units it buys, of one source.
struct PurchaseSource {
    float cost = 0;
    float units = 0;
};

struct InventoryPlan {
    std::string name{};
    std::string inventoryUnit{};
    std::string recipeUnit{};
    float conversion = 1;  // recipe units per inventory unit
    std::vector<PurchaseSource> sources{};  // up to three
    float currentCost = 0;  // field 43; 0 leaves it for costing to work out
};

InventoryItem makeInventoryItem(const InventoryPlan& plan);

// The average of the sources' cost per inventory unit, over the sources that have one;
// 0 when none has.
float averagePurchaseCost(const InventoryPlan& plan);

// A recipe line as typed: ingredient number (inventory n, sub-recipe -n) and portion.
struct LinePlan {
    int ingredient = 0;
    double portion = 0;
};

Recipe makeRecipe(const std::string& name, const std::vector<LinePlan>& lines);
SubRecipe makeSubRecipe(const std::string& name, const std::vector<LinePlan>& lines);
BatchRecipe makeBatchRecipe(int batchItem, float yield, const std::vector<LinePlan>& lines);

struct SalesItemPlan {
    std::string name{};
    float price = 0;
    int recipe = 0;
    int department = 0;
    float plu = 0;
    std::string menuLetter = " ";
    SalesFigures pending{};
};

SalesItem makeSalesItem(const SalesItemPlan& plan);

// The bytes of a list of records, as a file holds them.
template <class View>
std::string fileContent(const std::vector<View>& records) {
    std::string content;
    for (const View& r : records) content += r.bytes();
    return content;
}

// Replaces the file `path` with the records, in order (record 1 first); an empty list
// leaves an empty file. The file is written beside and renamed over, so a failure leaves
// the old content.
template <class View>
void writeRecords(FileSystem& files, const std::string& path, const std::vector<View>& records) {
    files.replaceContent(nameOnDisk(path), fileContent(records));
}

}  // namespace kv
