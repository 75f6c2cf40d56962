// A small store for the recipe tests: the inventory, sub-recipe, recipe, sales item and
// batch recipe files of one store in a temporary data folder, appended to record by
// record with the store builders the demo store generator uses.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/lib/store_builders.h"
#include "store/view_file.h"

namespace kv::testing {

// Lines of a recipe, sub-recipe or batch: ingredient number and portion (as typed).
using Lines = std::vector<std::pair<int, double>>;

inline std::vector<LineSpec> lineSpecs(const Lines& lines) {
    std::vector<LineSpec> specs;
    for (const auto& [n, portion] : lines) specs.push_back({n, portion});
    return specs;
}

// An inventory item costing `cost` per inventory unit with `factor` recipe units in one.
inline InventoryItem ingredient(const std::string& name, float cost, float factor,
                                const std::string& recipeUnit = "OZ", const std::string& inventoryUnit = "LB") {
    InventorySpec spec;
    spec.name = name;
    spec.inventoryUnit = inventoryUnit;
    spec.recipeUnit = recipeUnit;
    spec.conversion = factor;
    spec.currentCost = cost;
    return makeInventoryItem(spec);
}

inline BatchRecipe batchOf(const Lines& lines, int batchItem = 0, float yield = 0) {
    return makeBatchRecipe(batchItem, yield, lineSpecs(lines));
}

class RecipeStore {
public:
    explicit RecipeStore(const std::string& folder, const std::string& suffix = "1")
        : inventory(files_, folder + "KVDINVT." + suffix),
          subRecipes(files_, folder + "KVDSRECP." + suffix),
          recipes(files_, folder + "KVDRECP." + suffix),
          items(files_, folder + "KVDITEM." + suffix),
          batches(files_, folder + "KVDBRECP." + suffix) {}

    int add(const InventoryItem& item) { return inventory.append(item); }
    int addSubRecipe(const std::string& name, const Lines& lines) {
        return subRecipes.append(makeSubRecipe(name, lineSpecs(lines)));
    }
    int addRecipe(const std::string& name, const Lines& lines) { return recipes.append(makeRecipe(name, lineSpecs(lines))); }
    int addItem(const std::string& name, float price, int recipe) {
        SalesItemSpec spec;
        spec.name = name;
        spec.price = price;
        spec.recipe = recipe;
        return items.append(makeSalesItem(spec));
    }

private:
    PosixFileSystem files_;

public:
    ViewFile<InventoryItem> inventory;
    ViewFile<SubRecipe> subRecipes;
    ViewFile<Recipe> recipes;
    ViewFile<SalesItem> items;
    ViewFile<BatchRecipe> batches;
};

}  // namespace kv::testing
