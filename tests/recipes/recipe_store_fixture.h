// A small store for the recipe tests: the inventory, sub-recipe, recipe and sales item
// files of store 1 in a temporary data folder, filled record by record through the
// store's typed views.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "store/inventory_item.h"
#include "store/recipe_records.h"
#include "store/view_file.h"
#include "store/sales_item.h"
#include "support/temp_dir.h"

namespace kv::testing {

// Lines of a recipe or sub-recipe: ingredient number and portion (as typed).
using Lines = std::vector<std::pair<int, double>>;

// An inventory item costing `cost` per inventory unit with `factor` recipe units in one.
inline InventoryItem ingredient(const std::string& name, float cost, float factor,
                                const std::string& recipeUnit = "OZ", const std::string& inventoryUnit = "LB") {
    InventoryItem item;
    item.setName(name);
    item.setCurrentCost(cost);
    item.setConversionFactor(factor);
    item.setRecipeUnit(recipeUnit);
    item.setInventoryUnit(inventoryUnit);
    return item;
}

template <class R>
R withLines(const Lines& lines) {
    R r;
    int k = 1;
    for (const auto& [n, portion] : lines) {
        r.setIngredient(k, n);
        r.setPortion(k, portion);
        ++k;
    }
    return r;
}

template <class R>
R withLines(const std::string& name, const Lines& lines) {
    R r = withLines<R>(lines);
    r.setName(name);
    return r;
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
        return subRecipes.append(withLines<SubRecipe>(name, lines));
    }
    int addRecipe(const std::string& name, const Lines& lines) { return recipes.append(withLines<Recipe>(name, lines)); }
    int addItem(const std::string& name, float price, int recipe) {
        SalesItem item;
        item.setName(name);
        item.setPrice(price);
        item.setRecipeNumber(recipe);
        return items.append(item);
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
