// A small store for the recipe tests: the inventory, sub-recipe, recipe, sales item and
// batch recipe files of one store in a temporary data folder, appended to record by
// record with the store builders the demo store generator uses.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "recipes/costing/ingredient_files.h"
#include "recipes/reports/report_heading.h"
#include "store/view_file.h"
#include "support/temp_dir.h"
#include "tools/lib/store_builders.h"

namespace kv::testing {

// Lines of a recipe, sub-recipe or batch: ingredient number and portion (as typed).
using Lines = std::vector<std::pair<int, double>>;

inline std::vector<LinePlan> linePlans(const Lines& lines) {
    std::vector<LinePlan> plans;
    for (const auto& [n, portion] : lines) plans.push_back({n, portion});
    return plans;
}

// An inventory item costing `cost` per inventory unit with `factor` recipe units in one.
inline InventoryItem ingredient(const std::string& name, float cost, float factor,
                                const std::string& recipeUnit = "OZ", const std::string& inventoryUnit = "LB") {
    InventoryPlan plan;
    plan.name = name;
    plan.inventoryUnit = inventoryUnit;
    plan.recipeUnit = recipeUnit;
    plan.conversion = factor;
    plan.currentCost = cost;
    return makeInventoryItem(plan);
}

inline BatchRecipe batchOf(const Lines& lines, int batchItem = 0, float yield = 0) {
    return makeBatchRecipe(batchItem, yield, linePlans(lines));
}

// The printed lines of several parts, one after the other.
inline std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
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
    // Items 1 to 3 of most recipe tests: ONION at 0.10 an ounce, BUTTER at 1.20 a spoon
    // (inventory unit LB) and CREAM, whose conversion factor of 0 makes it cost 0.
    void addOnionButterCream() {
        add(ingredient("ONION", 1.60f, 16));
        add(ingredient("BUTTER", 2.40f, 2, "TB"));
        add(ingredient("CREAM", 3.00f, 0, "CP"));
    }
    // Items 1 to 8 of the batch tests: ONION (1.60 a pound), BUTTER, STOCK BASE (1.50 a
    // quart, 4 ounces in one), the batch items SOUP (BAT) (no conversion factor yet),
    // CHILI (BAT) and CHICKEN (BAT), CHICKEN BROTH, and HERBS (6.00, no factor: 0).
    void addBatchKitchen() {
        add(ingredient("ONION", 1.60f, 16));                  // 1
        add(ingredient("BUTTER", 2.40f, 2, "TB"));            // 2
        add(ingredient("STOCK BASE", 1.50f, 4, "OZ", "QT"));  // 3
        add(ingredient("SOUP (BAT)", 0, 0, "OZ", "GL"));      // 4
        add(ingredient("CHILI (BAT)", 0, 128, "OZ", "GL"));   // 5
        add(ingredient("CHICKEN BROTH", 2.00f, 32));          // 6
        add(ingredient("CHICKEN (BAT)", 0, 16, "OZ", "LB"));  // 7
        add(ingredient("HERBS", 6.00f, 0, "OZ", "BU"));       // 8
    }
    int addSubRecipe(const std::string& name, const Lines& lines) {
        return subRecipes.append(makeSubRecipe(name, linePlans(lines)));
    }
    int addRecipe(const std::string& name, const Lines& lines) { return recipes.append(makeRecipe(name, linePlans(lines))); }
    int addItem(const std::string& name, float price, int recipe) {
        SalesItemPlan plan;
        plan.name = name;
        plan.price = price;
        plan.recipe = recipe;
        return items.append(makeSalesItem(plan));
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

// A store for the report tests, and the heading they print: the company banner, store 7,
// 12-22-2026 at 10:30:05.
struct ReportFixture {
    TempDir dir;
    RecipeStore store{dir.path()};
    ReportHeading heading{ReportBanner::Company, "7", "12-22-2026", "10:30:05"};

    IngredientFiles ingredients() const { return IngredientFiles(store.inventory, &store.subRecipes); }
};

}  // namespace kv::testing
