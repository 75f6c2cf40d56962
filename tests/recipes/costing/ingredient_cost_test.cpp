/*
 * Checks how an inventory item's current cost is found and turned into a cost per recipe unit and
 * per batch unit. Field 43 is used unless it is 0; then the average over the purchase sources
 * takes its place and is written back into the record in memory. The recipe unit cost divides by
 * the conversion factor, while the batch unit cost only needs the factor to be above 0.
 */
#include "recipes/costing/ingredient_cost.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

struct Source {
    float cost, units;
};

InventoryItem item(float field43, float factor, std::initializer_list<Source> sources = {}) {
    InventoryItem i;
    i.setCurrentCost(field43);
    i.setConversionFactor(factor);
    // Purchase sources are numbered from 1.
    int k = 1;
    for (const Source& s : sources) {
        i.setPurchaseCost(k, s.cost);
        i.setUnitsPerPurchase(k, s.units);
        ++k;
    }
    return i;
}

TEST(IngredientCost, CurrentRecipeAndBatchUnitCosts) {
    // In the first case 12 / 24 = 0.50 and 30 / 50 = 0.60 average 0.55, the source without units
    // being left out, and 0.55 / 16 = 0.034375. In the last, 4 - 1 = 3 is divided by one source,
    // not two.
    static const struct {
        const char* what;
        InventoryItem item;
        float current, recipeUnit, batchUnit;
    } cases[] = {
        {"average of the sources with units", item(0, 16, {{12, 24}, {30, 50}, {5, 0}}), 0.55f, 0.034375f, 0.55f},
        {"field 43 wins over the sources", item(2.40f, 8, {{100, 1}}), 2.40f, 0.30f, 2.40f},
        {"no conversion factor costs nothing", item(2.40f, 0), 2.40f, 0, 0},
        {"a negative factor neither", item(2.40f, -4), 2.40f, 0, 0},
        {"a source costing 0 is no source", item(0, 2, {{0, 10}, {6, 3}}), 2.0f, 1.0f, 2.0f},
        {"no source: field 43 as it is", item(0, 4, {{7, 0}}), 0, 0, 0},
        {"a negative field 43 is used", item(-1.0f, 4), -1.0f, -0.25f, -1.0f},
        // Quotients below 0 are added but not counted, as the rule reads.
        {"a negative quotient is summed", item(0, 1, {{4, 1}, {-1, 1}}), 3.0f, 3.0f, 3.0f},
    };
    for (const auto& c : cases) {
        // Each function gets its own copy, as an average stored by one would be taken by the next
        // for a given field 43.
        InventoryItem a = c.item, b = c.item, d = c.item;
        EXPECT_FLOAT_EQ(currentCost(a), c.current) << c.what;
        EXPECT_FLOAT_EQ(recipeUnitCost(b), c.recipeUnit) << c.what;
        EXPECT_FLOAT_EQ(batchUnitCost(d), c.batchUnit) << c.what;
    }
    InventoryItem i = item(0, 16, {{12, 24}, {30, 50}});
    EXPECT_FLOAT_EQ(recipeUnitCost(i) * 4.0f, 0.1375f);
}

TEST(IngredientCost, TheAverageIsKeptInTheRecordInMemoryOnly) {
    InventoryItem i = item(0, 1, {{12, 24}, {30, 50}});
    std::string before = i.bytes();
    EXPECT_FLOAT_EQ(currentCost(i), 0.55f);
    EXPECT_FLOAT_EQ(i.currentCost(), 0.55f);
    // Only field 43 changed.
    EXPECT_EQ(i.bytes().substr(0, 172), before.substr(0, 172));
    // Field 43 takes the four bytes at offsets 172 to 175.
    EXPECT_EQ(i.bytes().substr(176), before.substr(176));

    InventoryItem none = item(0, 1);
    EXPECT_EQ(currentCost(none), 0);
    EXPECT_EQ(none.bytes(), item(0, 1).bytes());
}

TEST(IngredientCost, AnAverageBeyondTheFileFormatIsUsedButNotKept) {
    // 1e38 / 0.01 is about 1e40, more than a float can hold.
    InventoryItem i = item(0, 1, {{1e38f, 0.01f}});
    float cost = currentCost(i);
    EXPECT_GT(cost, 1e38f);
    EXPECT_EQ(i.currentCost(), 0);
}

}  // namespace
}  // namespace kv
