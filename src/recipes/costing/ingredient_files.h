// The files that recipe costing reads, open for the length of a program's run: the
// inventory file KVDINVT and, where the program has it open, the sub-recipe file
// KVDSRECP. Costing only reads through here; a number outside a file is the caller's to
// test (isInventoryItem, isSubRecipe) and is never read. The record counts are taken
// when the object is made: make a new one after either file has grown.
#pragma once

#include "store/inventory_item.h"
#include "store/recipe_records.h"
#include "store/view_file.h"

namespace kv {

class IngredientFiles {
public:
    // The files must outlive this object. Without a sub-recipe file every sub-recipe
    // number is out of range.
    explicit IngredientFiles(const ViewFile<InventoryItem>& inventory,
                             const ViewFile<SubRecipe>* subRecipes = nullptr)
        : inventory_(inventory), subRecipes_(subRecipes), inventoryCount_(inventory.count()),
          subRecipeCount_(subRecipes ? subRecipes->count() : 0) {}

    int inventoryCount() const { return inventoryCount_; }
    int subRecipeCount() const { return subRecipeCount_; }
    // True when n is a record of KVDINVT (1 <= n <= count).
    bool isInventoryItem(double n) const { return n >= 1 && n <= inventoryCount(); }
    bool isSubRecipe(double s) const { return s >= 1 && s <= subRecipeCount(); }

    // Record n of KVDINVT; requires isInventoryItem(n).
    InventoryItem inventoryItem(int n) const { return inventory_.read(n); }
    // Record s of KVDSRECP; requires isSubRecipe(s).
    SubRecipe subRecipe(int s) const { return subRecipes_->read(s); }

private:
    const ViewFile<InventoryItem>& inventory_;
    const ViewFile<SubRecipe>* subRecipes_;
    int inventoryCount_;
    int subRecipeCount_;
};

}  // namespace kv
