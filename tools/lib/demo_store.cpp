/*
 * Makes a complete demo store in memory from fixed tables and one date, and turns it into files.
 * The DemoBuilder constructor sets the calendar, resolves the names in the recipe tables to record
 * numbers and works out the costs; build() then fills a DemoStore, which demoStoreFiles encodes
 * and writeDemoStore saves. A row's position in its table, counted from 1, is its record number.
 * Sales are not stored anywhere in between: dayCount works out the same counts for the same item
 * and day whenever asked, which keeps item figures, inventory usage, financial days and hourly
 * volumes in agreement.
 */
#include "tools/lib/demo_store.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>

#include "common/dates.h"
#include "common/rounding.h"
#include "tools/lib/demo_reports.h"
#include "tools/lib/financial_year.h"
#include "tools/lib/store_builders.h"
#include "store/store_transaction.h"

namespace kv {
namespace {

// ---- The grill's data ----------------------------------------------------------------

const std::vector<InventoryPlan>& inventoryPlans() {
    // A row's position, from 1, is the item's inventory number, so GROUND BEEF 80/20 is 1.
    // Inserting a row renumbers those after it; recipe lines follow, since they name their items,
    // but the previous costs of the moved items change because the number feeds noise(). The
    // figure after the two units is how many recipe units make one inventory unit, 16 OZ to the
    // LB. It must stay above 0, as servingUsage divides by it.
    static const std::vector<InventoryPlan> plans{
        {"GROUND BEEF 80/20", "LB", "OZ", 16, {{42.50f, 10}, {44.00f, 10}, {83.00f, 20}}},
        {"CHICKEN BREAST", "LB", "OZ", 16, {{31.90f, 10}, {33.50f, 10}}},
        {"CHICKEN WINGS", "LB", "EA", 5, {{64.00f, 20}, {61.50f, 20}}},
        {"BACON SLICED", "LB", "SL", 18, {{56.00f, 15}}},
        {"PORK SHOULDER", "LB", "OZ", 16, {{38.40f, 16}, {40.00f, 16}}},
        {"RIBEYE STEAK 12OZ", "EA", "EA", 1, {{189.00f, 16}, {195.00f, 16}}},
        {"SALMON FILLET", "LB", "OZ", 16, {{119.00f, 10}}},
        {"HOT DOG 1/4 LB", "EA", "EA", 1, {{36.00f, 40}}},
        {"TURKEY BREAST SLCD", "LB", "OZ", 16, {{27.80f, 6}}},
        {"HAM SLICED", "LB", "OZ", 16, {{24.60f, 6}}},
        {"AMERICAN CHEESE", "LB", "SL", 20, {{17.40f, 5}, {18.20f, 5}}},
        {"CHEDDAR SHREDDED", "LB", "OZ", 16, {{14.90f, 5}}},
        {"SWISS CHEESE SLICE", "LB", "SL", 20, {{21.50f, 5}}},
        {"BUTTER", "LB", "OZ", 16, {{88.00f, 36}, {90.50f, 36}}},
        {"SOUR CREAM", "LB", "OZ", 16, {{12.75f, 5}}},
        {"MILK WHOLE", "GL", "OZ", 128, {{17.40f, 4}, {16.90f, 4}}},
        {"EGGS LARGE", "DZ", "EA", 12, {{45.00f, 15}, {43.20f, 15}}},
        {"HEAVY CREAM", "QT", "OZ", 32, {{38.40f, 12}}},
        {"PARMESAN GRATED", "LB", "OZ", 16, {{31.00f, 5}}},
        {"ICE CREAM VANILLA", "GL", "OZ", 128, {{27.00f, 3}}},
        {"HAMBURGER BUN", "DZ", "EA", 12, {{4.20f, 1}, {24.00f, 6}}},
        {"HOT DOG BUN", "DZ", "EA", 12, {{3.60f, 1}}},
        {"TEXAS TOAST", "LF", "SL", 20, {{3.10f, 1}, {17.50f, 6}}},
        {"FLOUR TORTILLA 12", "DZ", "EA", 12, {{4.80f, 1}}},
        {"LETTUCE ICEBERG", "HD", "OZ", 24, {{38.00f, 24}, {36.50f, 24}}},
        {"ROMAINE HEARTS", "LB", "OZ", 16, {{28.80f, 12}}},
        {"TOMATO 5X6", "LB", "SL", 16, {{29.50f, 25}, {31.00f, 25}}},
        {"ONION YELLOW", "LB", "OZ", 16, {{21.00f, 50}, {19.80f, 50}}},
        {"ONION RED", "LB", "OZ", 16, {{26.00f, 25}}},
        {"POTATO RUSSET", "LB", "OZ", 16, {{24.00f, 50}, {22.50f, 50}}},
        {"GREEN PEPPER", "LB", "OZ", 16, {{27.00f, 25}}},
        {"JALAPENO PEPPER", "LB", "OZ", 16, {{18.50f, 10}}},
        {"GARLIC PEELED", "LB", "OZ", 16, {{22.00f, 5}}},
        {"PICKLE CHIPS", "GL", "OZ", 128, {{52.00f, 4}}},
        {"LEMON", "CS", "EA", 115, {{38.00f, 1}}},
        {"AVOCADO", "CS", "EA", 48, {{52.00f, 1}, {49.00f, 1}}},
        {"MUSHROOM SLICED", "LB", "OZ", 16, {{26.00f, 10}}},
        {"CARROT", "LB", "OZ", 16, {{18.00f, 25}}},
        {"CELERY", "LB", "OZ", 16, {{24.00f, 30}}},
        {"CILANTRO", "BU", "OZ", 3, {{14.40f, 30}}},
        {"CABBAGE GREEN", "LB", "OZ", 16, {{19.00f, 50}}},
        {"FRENCH FRIES 3/8", "LB", "OZ", 16, {{32.40f, 30}, {33.90f, 30}, {65.00f, 60}}},
        {"ONION RINGS BRD", "LB", "OZ", 16, {{41.00f, 20}}},
        {"BEANS KIDNEY #10", "CN", "OZ", 108, {{42.00f, 6}}},
        {"TOMATO CRUSHED #10", "CN", "OZ", 102, {{36.00f, 6}, {34.80f, 6}}},
        {"RICE LONG GRAIN", "LB", "OZ", 16, {{18.50f, 25}}},
        {"FLOUR ALL PURPOSE", "LB", "OZ", 16, {{12.50f, 50}}},
        {"SUGAR GRANULATED", "LB", "OZ", 16, {{21.00f, 50}}},
        {"SALT", "LB", "OZ", 16, {{6.20f, 25}}},
        {"BLACK PEPPER", "LB", "OZ", 16, {{38.00f, 5}}},
        {"CHILI POWDER", "LB", "OZ", 16, {{24.00f, 5}}},
        {"CUMIN GROUND", "LB", "OZ", 16, {{26.50f, 5}}},
        {"VEGETABLE OIL", "GL", "OZ", 128, {{31.00f, 4.5f}, {29.90f, 4.5f}}},
        {"KETCHUP", "GL", "OZ", 128, {{26.40f, 6}}},
        {"MUSTARD YELLOW", "GL", "OZ", 128, {{19.80f, 4}}},
        {"MAYONNAISE", "GL", "OZ", 128, {{32.00f, 4}, {30.50f, 4}}},
        {"BBQ SAUCE", "GL", "OZ", 128, {{39.60f, 4}}},
        {"HOT SAUCE", "GL", "OZ", 128, {{34.00f, 4}}},
        {"BEEF BASE", "LB", "OZ", 16, {{48.00f, 6}}},
        {"PASTA PENNE", "LB", "OZ", 16, {{19.00f, 20}}},
        {"COLA SYRUP", "BX", "OZ", 640, {{78.00f, 1}}},
        {"CUP 16 OZ", "CS", "EA", 1000, {{58.00f, 1}}},
        {"COFFEE GROUND", "LB", "OZ", 16, {{54.00f, 10}}},
        // Items that batch recipes produce; their cost comes from the batch.
        {"BEEF STOCK (BAT)", "GL", "OZ", 128, {}},
        {"CHILI (BAT)", "GL", "OZ", 128, {}},
        {"COLE SLAW (BAT)", "LB", "OZ", 16, {}},
        {"MARINARA (BAT)", "GL", "OZ", 128, {}},
        {"RANCH DRESS (BAT)", "GL", "OZ", 128, {}},
    };
    return plans;
}

// A line naming an inventory item or a sub-recipe by name, resolved to its number.
struct NamedLine {
    // Must match a table name exactly, in case and spacing; otherwise the lookup throws while the
    // builder is constructed.
    const char* name;
    double portion;
    // Chooses the table that is searched. HOUSE SALAD is the name of a recipe and of a sub-recipe,
    // so the name alone would not tell what a line means.
    bool subRecipe = false;
};

// A line written as a plain {name, portion} means an inventory item; this helper marks the line as
// a sub-recipe, with the portion counting whole sub-recipes.
NamedLine sub(const char* name, double portion) { return {name, portion, true}; }

struct BatchPlan {
    // The inventory item that the batch produces; it needs a row of its own in inventoryPlans,
    // where its purchases are left empty.
    const char* item;
    // How much one batch makes, in the produced item's inventory units. workOutCosts divides by
    // it, so it must not be 0.
    float yield;
    std::vector<NamedLine> lines;  // portions in the ingredient's inventory units
};

const std::vector<BatchPlan>& batchPlans() {
    // Order matters here: a batch used as an ingredient must stand before the batch that uses it.
    // CHILI takes 1 GL of BEEF STOCK, so the stock comes first; the other way round, the chili
    // would be costed before the stock had its batch cost.
    static const std::vector<BatchPlan> plans{
        {"BEEF STOCK (BAT)", 4,
         {{"BEEF BASE", 0.5}, {"ONION YELLOW", 1}, {"CARROT", 1}, {"CELERY", 1}, {"SALT", 0.05},
          {"BLACK PEPPER", 0.02}}},
        {"CHILI (BAT)", 5,
         {{"GROUND BEEF 80/20", 10}, {"ONION YELLOW", 2}, {"GREEN PEPPER", 1}, {"BEANS KIDNEY #10", 2},
          {"TOMATO CRUSHED #10", 1.5}, {"CHILI POWDER", 0.25}, {"CUMIN GROUND", 0.1}, {"GARLIC PEELED", 0.25},
          {"SALT", 0.1}, {"BEEF STOCK (BAT)", 1}}},
        {"COLE SLAW (BAT)", 10,
         {{"CABBAGE GREEN", 8}, {"CARROT", 1}, {"MAYONNAISE", 0.25}, {"SUGAR GRANULATED", 0.25}, {"SALT", 0.05},
          {"BLACK PEPPER", 0.01}}},
        {"MARINARA (BAT)", 3,
         {{"TOMATO CRUSHED #10", 2}, {"ONION YELLOW", 1}, {"GARLIC PEELED", 0.25}, {"VEGETABLE OIL", 0.05},
          {"SALT", 0.05}, {"SUGAR GRANULATED", 0.1}, {"BLACK PEPPER", 0.02}}},
        {"RANCH DRESS (BAT)", 2,
         {{"MAYONNAISE", 1}, {"SOUR CREAM", 2}, {"MILK WHOLE", 0.25}, {"GARLIC PEELED", 0.05},
          {"BLACK PEPPER", 0.02}, {"SALT", 0.02}}},
    };
    return plans;
}

// One shape serves sub-recipes and recipes alike. The portions differ from those of BatchPlan:
// here 16 OZ of beef is written 16, in a batch it is 1 for 1 LB.
struct ListPlan {
    const char* name;
    std::vector<NamedLine> lines;  // portions in recipe units, or whole sub-recipes
};

const std::vector<ListPlan>& subRecipePlans() {
    // Order is free in this table: BURGER BUILD names CONDIMENTS, which stands further down. That
    // works because names are looked up in this table itself, not in the list of records built so
    // far.
    static const std::vector<ListPlan> plans{
        {"BURGER BUILD",
         {{"HAMBURGER BUN", 1}, {"LETTUCE ICEBERG", 0.5}, {"TOMATO 5X6", 2}, {"ONION RED", 0.5},
          {"PICKLE CHIPS", 0.5}, sub("CONDIMENTS", 1)}},  // a sub-recipe inside: shown, not costed
        {"FRIES SIDE", {{"FRENCH FRIES 3/8", 6}, {"SALT", 0.05}, {"KETCHUP", 1}, {"VEGETABLE OIL", 0.5}}},
        {"ONION RING SIDE", {{"ONION RINGS BRD", 5}, {"RANCH DRESS (BAT)", 1.5}, {"VEGETABLE OIL", 0.5}}},
        {"HOUSE SALAD",
         {{"ROMAINE HEARTS", 3}, {"TOMATO 5X6", 2}, {"CARROT", 0.5}, {"ONION RED", 0.25},
          {"RANCH DRESS (BAT)", 2}}},
        {"COLE SLAW SIDE", {{"COLE SLAW (BAT)", 4}}},
        {"MASHED POTATO", {{"POTATO RUSSET", 6}, {"BUTTER", 0.5}, {"MILK WHOLE", 1}, {"SALT", 0.05}}},
        {"GARLIC BUTTER", {{"BUTTER", 1}, {"GARLIC PEELED", 0.1}, {"PARMESAN GRATED", 0.1}}},
        {"RICE PILAF", {{"RICE LONG GRAIN", 3}, {"BEEF STOCK (BAT)", 4}, {"ONION YELLOW", 0.5}, {"BUTTER", 0.25}}},
        {"PICO DE GALLO",
         {{"TOMATO 5X6", 2}, {"ONION RED", 0.5}, {"JALAPENO PEPPER", 0.25}, {"CILANTRO", 0.1}, {"LEMON", 0.1}}},
        {"WING SAUCE", {{"BUTTER", 0.5}, {"HOT SAUCE", 1.5}, {"CHILI POWDER", 0.05}}},
        {"CONDIMENTS", {{"KETCHUP", 1}, {"MUSTARD YELLOW", 0.5}, {"MAYONNAISE", 0.5}}},
        {"FOUNTAIN DRINK", {{"COLA SYRUP", 2.7}, {"CUP 16 OZ", 1}}},
        {"BREAKFAST SIDE", {{"EGGS LARGE", 2}, {"BUTTER", 0.25}, {"TEXAS TOAST", 2}}},
    };
    return plans;
}

const std::vector<ListPlan>& recipePlans() {
    // Lines shared by many recipes. They must be defined before the table, which copies them while
    // it is being initialised; a change here reaches each recipe that uses them.
    static const NamedLine Build = sub("BURGER BUILD", 1);
    static const NamedLine Fries = sub("FRIES SIDE", 1);
    static const std::vector<ListPlan> plans{
        {"CLASSIC BURGER", {{"GROUND BEEF 80/20", 5.333}, Build, Fries}},
        {"CHEESEBURGER", {{"GROUND BEEF 80/20", 5.333}, {"AMERICAN CHEESE", 2}, Build, Fries}},
        {"BACON CHEESEBURGER",
         {{"GROUND BEEF 80/20", 5.333}, {"AMERICAN CHEESE", 2}, {"BACON SLICED", 3}, Build, Fries}},
        {"DOUBLE CHEESEBURGR", {{"GROUND BEEF 80/20", 10.667}, {"AMERICAN CHEESE", 4}, Build, Fries}},
        {"MUSHROOM SWISS BRG",
         {{"GROUND BEEF 80/20", 5.333}, {"SWISS CHEESE SLICE", 2}, {"MUSHROOM SLICED", 1.5}, {"BUTTER", 0.25}, Build,
          Fries}},
        {"BBQ BURGER",
         {{"GROUND BEEF 80/20", 5.333}, {"CHEDDAR SHREDDED", 1}, {"BBQ SAUCE", 1}, {"ONION RINGS BRD", 2}, Build,
          Fries}},
        {"JALAPENO BURGER",
         {{"GROUND BEEF 80/20", 5.333}, {"CHEDDAR SHREDDED", 1}, {"JALAPENO PEPPER", 0.5}, sub("PICO DE GALLO", 1),
          Build, Fries}},
        {"GRILLED CHICKEN SW", {{"CHICKEN BREAST", 6}, Build, Fries}},
        {"CHICKEN CLUB",
         {{"CHICKEN BREAST", 6}, {"BACON SLICED", 2}, {"SWISS CHEESE SLICE", 1}, {"AVOCADO", 0.25},
          {"MAYONNAISE", 0.5}, {"TEXAS TOAST", 3}, {"LETTUCE ICEBERG", 0.5}, {"TOMATO 5X6", 2}, Fries}},
        {"BLT",
         {{"BACON SLICED", 5}, {"LETTUCE ICEBERG", 0.75}, {"TOMATO 5X6", 3}, {"MAYONNAISE", 0.5},
          {"TEXAS TOAST", 2}, Fries}},
        {"TURKEY CLUB",
         {{"TURKEY BREAST SLCD", 4}, {"BACON SLICED", 2}, {"SWISS CHEESE SLICE", 1}, {"TEXAS TOAST", 3},
          {"LETTUCE ICEBERG", 0.5}, {"TOMATO 5X6", 2}, {"MAYONNAISE", 0.5}, Fries}},
        {"HAM AND SWISS",
         {{"HAM SLICED", 5}, {"SWISS CHEESE SLICE", 2}, {"MUSTARD YELLOW", 0.25}, {"TEXAS TOAST", 2}, Fries}},
        {"PATTY MELT",
         {{"GROUND BEEF 80/20", 5.333}, {"SWISS CHEESE SLICE", 2}, {"ONION YELLOW", 1}, {"TEXAS TOAST", 2},
          {"BUTTER", 0.5}, Fries}},
        {"HOT DOG", {{"HOT DOG 1/4 LB", 1}, {"HOT DOG BUN", 1}, sub("CONDIMENTS", 1), Fries}},
        {"CHILI DOG",
         {{"HOT DOG 1/4 LB", 1}, {"HOT DOG BUN", 1}, {"CHILI (BAT)", 3}, {"CHEDDAR SHREDDED", 0.5},
          {"ONION YELLOW", 0.5}, Fries}},
        {"CHILI BOWL", {{"CHILI (BAT)", 12}, {"CHEDDAR SHREDDED", 1}, {"SOUR CREAM", 1}, {"ONION RED", 0.5}}},
        {"CHILI CUP", {{"CHILI (BAT)", 6}, {"CHEDDAR SHREDDED", 0.5}}},
        {"WINGS 10 PIECE",
         {{"CHICKEN WINGS", 10}, sub("WING SAUCE", 1), {"CELERY", 1}, {"RANCH DRESS (BAT)", 2},
          {"VEGETABLE OIL", 1}}},
        {"WINGS 20 PIECE",
         {{"CHICKEN WINGS", 20}, sub("WING SAUCE", 2), {"CELERY", 2}, {"RANCH DRESS (BAT)", 4},
          {"VEGETABLE OIL", 2}}},
        {"RIBEYE DINNER",
         {{"RIBEYE STEAK 12OZ", 1}, sub("GARLIC BUTTER", 1), sub("MASHED POTATO", 1), sub("HOUSE SALAD", 1)}},
        {"GRILLED SALMON", {{"SALMON FILLET", 7}, {"LEMON", 0.25}, sub("RICE PILAF", 1), sub("HOUSE SALAD", 1)}},
        {"PULLED PORK PLATE",
         {{"PORK SHOULDER", 6}, {"BBQ SAUCE", 2}, {"HAMBURGER BUN", 1}, sub("COLE SLAW SIDE", 1), Fries}},
        {"CHICKEN TENDERS",
         {{"CHICKEN BREAST", 6}, {"FLOUR ALL PURPOSE", 1}, {"EGGS LARGE", 1}, {"VEGETABLE OIL", 1}, Fries,
          sub("CONDIMENTS", 1)}},
        {"CHICKEN QUESADILLA",
         {{"CHICKEN BREAST", 4}, {"FLOUR TORTILLA 12", 1}, {"CHEDDAR SHREDDED", 2}, sub("PICO DE GALLO", 1),
          {"SOUR CREAM", 1}}},
        {"PENNE MARINARA",
         {{"PASTA PENNE", 5}, {"MARINARA (BAT)", 6}, {"PARMESAN GRATED", 0.5}, sub("GARLIC BUTTER", 0.5),
          {"TEXAS TOAST", 1}}},
        {"CHICKEN PARM PENNE",
         {{"CHICKEN BREAST", 6}, {"PASTA PENNE", 5}, {"MARINARA (BAT)", 6}, {"PARMESAN GRATED", 1},
          {"FLOUR ALL PURPOSE", 0.5}, {"EGGS LARGE", 1}, {"VEGETABLE OIL", 1}}},
        {"HOUSE SALAD", {sub("HOUSE SALAD", 1)}},
        {"CHICKEN SALAD", {sub("HOUSE SALAD", 1), {"CHICKEN BREAST", 5}, {"CHEDDAR SHREDDED", 0.5}}},
        {"CHEF SALAD",
         {sub("HOUSE SALAD", 1), {"TURKEY BREAST SLCD", 2}, {"HAM SLICED", 2}, {"SWISS CHEESE SLICE", 1},
          {"EGGS LARGE", 1}}},
        {"SIDE FRIES", {Fries}},
        {"SIDE ONION RINGS", {sub("ONION RING SIDE", 1)}},
        {"SIDE COLE SLAW", {sub("COLE SLAW SIDE", 1)}},
        {"SIDE MASHED POTATO", {sub("MASHED POTATO", 1)}},
        {"LOADED FRIES", {Fries, {"CHEDDAR SHREDDED", 1.5}, {"BACON SLICED", 2}, {"SOUR CREAM", 1}}},
        {"FOUNTAIN DRINK", {sub("FOUNTAIN DRINK", 1)}},
        {"COFFEE", {{"COFFEE GROUND", 0.375}, {"CUP 16 OZ", 1}, {"HEAVY CREAM", 0.5}, {"SUGAR GRANULATED", 0.25}}},
        {"VANILLA SHAKE", {{"ICE CREAM VANILLA", 8}, {"MILK WHOLE", 4}, {"CUP 16 OZ", 1}}},
        {"BREAKFAST PLATTER",
         {sub("BREAKFAST SIDE", 1), {"BACON SLICED", 3}, {"POTATO RUSSET", 4}, {"BUTTER", 0.25}}},
        {"KIDS BURGER",
         {{"GROUND BEEF 80/20", 2.667}, {"HAMBURGER BUN", 1}, {"AMERICAN CHEESE", 1}, sub("FRIES SIDE", 0.5)}},
        {"KIDS TENDERS",
         {{"CHICKEN BREAST", 3}, {"FLOUR ALL PURPOSE", 0.5}, {"EGGS LARGE", 0.5}, {"VEGETABLE OIL", 0.5},
          sub("FRIES SIDE", 0.5)}},
    };
    return plans;
}

struct ItemPlan {
    const char* name;
    float price;
    // A name from recipePlans, which need not be the item's own: LUNCH CHEESEBURGER sells the
    // CHEESEBURGER recipe at another price, so both draw on the same ingredients.
    const char* recipe;
    int department;
    char menuLetter;
    int dailySold;  // a middling day's quantity
};

const std::vector<ItemPlan>& itemPlans() {
    // A row's position is the sales item's number, and more hangs on it than the record order: it
    // feeds noise() through dayCount, gives the 100 + n value in buildItems and decides which
    // items get no pending dollars. Inserting a row in the middle therefore changes the sales
    // history of the items after it; a row added at the end leaves the others' counts as they
    // were.
    static const std::vector<ItemPlan> plans{
        {"CLASSIC BURGER", 8.99f, "CLASSIC BURGER", 1, 'B', 22},
        {"CHEESEBURGER", 9.49f, "CHEESEBURGER", 1, 'B', 38},
        {"BACON CHEESEBURGER", 10.99f, "BACON CHEESEBURGER", 1, 'B', 30},
        {"DOUBLE CHEESEBURGR", 12.99f, "DOUBLE CHEESEBURGR", 1, 'B', 14},
        {"MUSHROOM SWISS BRG", 10.79f, "MUSHROOM SWISS BRG", 1, 'B', 12},
        {"BBQ BURGER", 10.99f, "BBQ BURGER", 1, 'B', 15},
        {"JALAPENO BURGER", 10.49f, "JALAPENO BURGER", 1, 'B', 9},
        {"GRILLED CHICKEN SW", 9.99f, "GRILLED CHICKEN SW", 2, 'S', 16},
        {"CHICKEN CLUB", 11.49f, "CHICKEN CLUB", 2, 'S', 13},
        {"BLT", 8.49f, "BLT", 2, 'S', 10},
        {"TURKEY CLUB", 10.49f, "TURKEY CLUB", 2, 'S', 11},
        {"HAM AND SWISS", 9.29f, "HAM AND SWISS", 2, 'S', 7},
        {"PATTY MELT", 10.29f, "PATTY MELT", 2, 'S', 9},
        {"HOT DOG", 5.49f, "HOT DOG", 3, 'D', 12},
        {"CHILI DOG", 6.49f, "CHILI DOG", 3, 'D', 10},
        {"CHILI BOWL", 6.99f, "CHILI BOWL", 3, 'D', 9},
        {"CHILI CUP", 4.29f, "CHILI CUP", 3, 'D', 11},
        {"WINGS 10 PIECE", 11.99f, "WINGS 10 PIECE", 4, 'W', 18},
        {"WINGS 20 PIECE", 21.99f, "WINGS 20 PIECE", 4, 'W', 7},
        {"RIBEYE DINNER", 24.99f, "RIBEYE DINNER", 4, 'E', 8},
        {"GRILLED SALMON", 19.99f, "GRILLED SALMON", 4, 'E', 7},
        {"PULLED PORK PLATE", 14.49f, "PULLED PORK PLATE", 4, 'E', 9},
        {"CHICKEN TENDERS", 10.49f, "CHICKEN TENDERS", 4, 'E', 15},
        {"CHICKEN QUESADILLA", 10.99f, "CHICKEN QUESADILLA", 4, 'E', 10},
        {"PENNE MARINARA", 11.49f, "PENNE MARINARA", 4, 'E', 6},
        {"CHICKEN PARM PENNE", 14.99f, "CHICKEN PARM PENNE", 4, 'E', 8},
        {"HOUSE SALAD", 5.99f, "HOUSE SALAD", 5, 'L', 9},
        {"CHICKEN SALAD", 11.49f, "CHICKEN SALAD", 5, 'L', 10},
        {"CHEF SALAD", 11.99f, "CHEF SALAD", 5, 'L', 6},
        {"SIDE FRIES", 3.49f, "SIDE FRIES", 6, 'I', 20},
        {"SIDE ONION RINGS", 4.29f, "SIDE ONION RINGS", 6, 'I', 12},
        {"SIDE COLE SLAW", 2.49f, "SIDE COLE SLAW", 6, 'I', 8},
        {"SIDE MASHED POTATO", 2.99f, "SIDE MASHED POTATO", 6, 'I', 9},
        {"LOADED FRIES", 7.49f, "LOADED FRIES", 6, 'I', 8},
        {"FOUNTAIN DRINK", 2.79f, "FOUNTAIN DRINK", 7, 'V', 70},
        {"COFFEE", 2.29f, "COFFEE", 7, 'V', 25},
        {"VANILLA SHAKE", 5.49f, "VANILLA SHAKE", 7, 'V', 10},
        {"BREAKFAST PLATTER", 9.99f, "BREAKFAST PLATTER", 9, 'R', 8},
        {"KIDS BURGER", 5.99f, "KIDS BURGER", 8, 'K', 8},
        {"KIDS TENDERS", 5.99f, "KIDS TENDERS", 8, 'K', 7},
        {"LUNCH CHEESEBURGER", 7.99f, "CHEESEBURGER", 1, 'B', 12},
        {"HAPPY HOUR WINGS", 8.99f, "WINGS 10 PIECE", 4, 'W', 6},
        {"KIDS DRINK", 1.49f, "FOUNTAIN DRINK", 8, 'K', 9},
        {"LARGE COFFEE", 2.89f, "COFFEE", 7, 'V', 8},
        {"SALMON SPECIAL", 16.99f, "GRILLED SALMON", 4, 'E', 3},
    };
    return plans;
}

// Labels of the financial figures D1 to D85 in the store's own description file.
std::string financialLabel(int n) {
    // The order is tied to the figure numbers that buildFinancialYear sets: the seventh label,
    // "Cash over/short", belongs to setFigure(7, ...). Moving a label without its figure would
    // mislabel the column.
    static const char* const Labels[] = {
        "Net sales",       "Gross sales",    "Sales tax",     "Cash deposits",  "Credit card sales",
        "Paid outs",       "Cash over/short", "Food purchases", "Paper purchases", "Labor dollars",
        "Guest count",     "Transactions",   "Labor hours",   "Promo dollars",  "Waste dollars",
        "Average check",   "Food cost pct",  "Labor pct"};
    // Numbers past the end of the list get a made-up label: 18 is still "Labor pct", 19 becomes
    // "Figure 19". n must be at least 1.
    if (n <= static_cast<int>(std::size(Labels))) return Labels[n - 1];
    return "Figure " + std::to_string(n);
}

// ---- Working the figures out ---------------------------------------------------------

// A repeatable number in [0, 1) for an item, a day and a purpose.
double noise(int item, DaySerial day, int purpose) {
    // No state is kept, so calls may come in any order and be repeated. The purpose keeps draws
    // for the same item and day apart: 1 to 3 are the counts in dayCount, 4 and 5 the previous
    // costs, 6 and 7 the cash figures. A new use needs a new purpose, or it would repeat the
    // values of an existing one.
    std::uint64_t x = std::uint64_t(item) * 0x9E3779B97F4A7C15ULL ^ std::uint64_t(day) * 0xC2B2AE3D27D4EB4FULL ^
                      std::uint64_t(purpose) * 0x165667B19E3779F9ULL;
    // Shifts and multiplications by turns spread each input bit over the word, so that
    // neighbouring days and items do not give neighbouring results. Unsigned overflow simply
    // wraps, which the mixing relies on.
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDULL;
    x ^= x >> 33;
    x *= 0xC4CEB9FE1A85EC53ULL;
    x ^= x >> 33;
    // The shift leaves 53 bits, as many as a double holds exactly, and the divisor is 2 to the
    // power 53. The largest result therefore stays just below 1.
    return static_cast<double>(x >> 11) / 9007199254740992.0;
}

// Busier at the weekend: Friday, Saturday, Sunday, Monday, ... (weekday index order).
constexpr double WeekdayFactor[7] = {1.30, 1.45, 1.15, 0.80, 0.85, 0.90, 1.00};

// One item's counts on one day. Promo servings are counted apart from sold ones, so food used is
// sold plus promo.
struct DayCount {
    int sold = 0;
    int waste = 0;
    int promo = 0;
};

DayCount dayCount(int item, int dailySold, DaySerial day) {
    // The day's factor is the weekday's, moved by a draw to between 0.75 and just under 1.25
    // times. For CHEESEBURGER, 38 a day, on a Saturday with a draw of 0.5: 1.45 * (0.75 + 0.25) =
    // 1.45, and 38 * 1.45 = 55.1 gives 55 sold.
    double factor = WeekdayFactor[weekdayIndex(day)] * (0.75 + 0.5 * noise(item, day, 1));
    DayCount c;
    c.sold = roundToInt(dailySold * factor);
    double w = noise(item, day, 2);
    // The draw is cut into bands: below 0.04 two servings are wasted, from there to below 0.18
    // one, otherwise none. That is about 4, 14 and 82 days in a hundred.
    c.waste = w < 0.04 ? 2 : w < 0.18 ? 1 : 0;
    c.promo = noise(item, day, 3) < 0.08 ? 1 : 0;
    return c;
}

// An amount of money as a single, to the cent.
float money(double amount) { return static_cast<float>(std::round(amount * 100) / 100); }

// Holds what the parts of the store have in common: calendar, resolved recipes and costs. All of
// it is settled in the constructor, and the build methods are const and read it, each filling its
// own lists of the DemoStore. They append, so they expect those lists to be empty.
class DemoBuilder {
public:
    explicit DemoBuilder(const DateTime& today);
    DemoStore build();

private:
    // These three lookups return a number counted from 1, so it serves directly as an index into
    // the cost lists, while the plan tables and record lists need it less 1.
    int inventoryNumber(const std::string& name) const;
    int subRecipeNumber(const std::string& name) const;
    int recipeNumber(const std::string& name) const;
    // Turns names into the signed numbers that recipe records hold: above 0 for an inventory item,
    // below 0 for a sub-recipe.
    std::vector<LinePlan> resolve(const std::vector<NamedLine>& lines) const;

    void workOutCosts();
    // The three cost methods take the cost list as an argument, so the same recipe can be priced
    // at the current, previous week's or previous period's costs.
    float recipeUnitCost(int item, const std::vector<float>& costs) const;
    float subRecipeCost(int s, const std::vector<float>& costs) const;
    float recipeCost(int r, const std::vector<float>& costs) const;
    // Inventory units used by one serving of recipe r, by inventory number.
    std::vector<double> servingUsage(int r) const;
    // Both days are included; a range whose end lies before its start gives all zeros.
    SalesFigures figuresBetween(int item, DaySerial from, DaySerial to) const;

    void buildInventory(DemoStore& store) const;
    void buildItems(DemoStore& store) const;
    void buildFinancialYear(DemoStore& store) const;
    void buildVolumes(DemoStore& store) const;
    void buildOthers(DemoStore& store) const;

    // The calendar: the year's first day, the current business day, its week's and
    // period's first days.
    DaySerial firstDay_, currentDay_, weekStart_, periodStart_;
    // Record n of the file is element n - 1 here, in the order of the plan tables.
    std::vector<BatchRecipe> batches_;
    std::vector<SubRecipe> subRecipes_;
    std::vector<Recipe> recipes_;
    // Cost per inventory unit, by inventory number (index 0 unused): current, and at the
    // previous week's and previous period's costs.
    std::vector<float> cost_, previousWeekCost_, previousPeriodCost_;
};

DemoBuilder::DemoBuilder(const DateTime& today) {
    // The business day is the day before the date given; the calendar below counts from it, not
    // from the date itself.
    currentDay_ = daySerial(today) - 1;
    // A year of 13 periods that holds the current day in its seventh period, so that the
    // demo has closed periods behind it and open ones ahead; it starts on a Monday.
    DaySerial anchor = currentDay_ - 182;
    // Weekday index 0 is Friday, so Monday is 3 and the bracket gives the days since the last
    // Monday: for a Sunday, index 2, (2 - 3 + 7) % 7 = 6. The year thus starts 182 to 188 days
    // before the current day, which is inside the seventh 28-day period, days 168 to 195 counted
    // from 0.
    firstDay_ = anchor - ((weekdayIndex(anchor) - 3 + 7) % 7);
    // Whole-number division drops the days into the week. With the current day 185 days after the
    // first, 185 / 7 * 7 = 182 is the week's Monday, and 185 / 28 * 28 = 168 below starts the
    // period. The previous week and period then also lie inside the year.
    weekStart_ = firstDay_ + (currentDay_ - firstDay_) / 7 * 7;
    periodStart_ = firstDay_ + (currentDay_ - firstDay_) / 28 * 28;
    for (const BatchPlan& b : batchPlans()) {
        batches_.push_back(makeBatchRecipe(inventoryNumber(b.item), b.yield, resolve(b.lines)));
    }
    for (const ListPlan& s : subRecipePlans()) subRecipes_.push_back(makeSubRecipe(s.name, resolve(s.lines)));
    for (const ListPlan& r : recipePlans()) recipes_.push_back(makeRecipe(r.name, resolve(r.lines)));
    // Must come after the batches are built, because the cost of a batch item is worked out from
    // the lines of its record.
    workOutCosts();
}

int DemoBuilder::inventoryNumber(const std::string& name) const {
    const auto& plans = inventoryPlans();
    for (std::size_t i = 0; i < plans.size(); ++i) {
        if (plans[i].name == name) return static_cast<int>(i + 1);
    }
    // A misspelt name in a plan table stops the build here instead of giving a recipe with a line
    // silently left out.
    throw std::logic_error("demo store: no inventory item " + name);
}

int DemoBuilder::subRecipeNumber(const std::string& name) const {
    const auto& plans = subRecipePlans();
    for (std::size_t i = 0; i < plans.size(); ++i) {
        if (name == plans[i].name) return static_cast<int>(i + 1);
    }
    throw std::logic_error("demo store: no sub-recipe " + name);
}

int DemoBuilder::recipeNumber(const std::string& name) const {
    const auto& plans = recipePlans();
    for (std::size_t i = 0; i < plans.size(); ++i) {
        if (name == plans[i].name) return static_cast<int>(i + 1);
    }
    throw std::logic_error("demo store: no recipe " + name);
}

std::vector<LinePlan> DemoBuilder::resolve(const std::vector<NamedLine>& lines) const {
    std::vector<LinePlan> resolved;
    for (const NamedLine& l : lines) {
        // The sign carries the kind: BURGER BUILD, the first sub-recipe, becomes -1, and GROUND
        // BEEF 80/20, the first inventory item, becomes 1. Numbers start at 1, so no plan line
        // gives 0, and the costing code can skip 0 as an empty line.
        resolved.push_back({l.subRecipe ? -subRecipeNumber(l.name) : inventoryNumber(l.name), l.portion});
    }
    return resolved;
}

void DemoBuilder::workOutCosts() {
    const auto& plans = inventoryPlans();
    // One element more than there are items, so that the inventory number is the index; element 0
    // stays 0.
    cost_.assign(plans.size() + 1, 0.0f);
    // Batch items have no purchases to average; what is set for them here is replaced in the loop
    // below.
    for (std::size_t i = 0; i < plans.size(); ++i) cost_[i + 1] = averagePurchaseCost(plans[i]);
    // A batch's cost per unit from its ingredients at their inventory units; a batch made
    // from another batch comes after it, so one pass in file order settles every cost.
    for (const BatchRecipe& b : batches_) {
        float total = 0;
        for (int k = 1; k <= IngredientRecord::Lines; ++k) {
            IngredientLine line = b.line(k);
            // The portion is not converted here, because batch lines are already in inventory
            // units, as the costs are.
            if (line.ingredient > 0) total += cost_[line.ingredient] * line.portion();
        }
        // Ingredients worth 12.00 in a batch that yields 2 GL give 6.00 per GL. Writing it into
        // the same list lets a later batch, or a recipe, use the item like a bought one.
        cost_[b.batchItem()] = total / b.yield();
    }
    // The copies give both lists their size and the unused element 0; the loop replaces the rest.
    previousWeekCost_ = cost_;
    previousPeriodCost_ = cost_;
    for (std::size_t i = 1; i < cost_.size(); ++i) {
        // The previous week's cost is 0.97 to just under 1.01 times the current one, and the
        // previous period's below is 0.94 to just under 0.99 times, so prices have mostly risen.
        // Day 0 is passed to noise() so that the factors do not depend on the demo's date. A batch
        // item gets its own factor; it is not worked out again from its ingredients.
        previousWeekCost_[i] = cost_[i] * static_cast<float>(0.97 + 0.04 * noise(int(i), 0, 4));
        previousPeriodCost_[i] = cost_[i] * static_cast<float>(0.94 + 0.05 * noise(int(i), 0, 5));
    }
}

float DemoBuilder::recipeUnitCost(int item, const std::vector<float>& costs) const {
    float conversion = inventoryPlans()[item - 1].conversion;
    // The cost list is per inventory unit and recipes measure in recipe units: beef at 4.00 per LB
    // with 16 OZ to the LB costs 0.25 per OZ. A conversion of 0 gives a cost of 0 instead of a
    // division by zero.
    return conversion > 0 ? costs[item] / conversion : 0.0f;
}

float DemoBuilder::subRecipeCost(int s, const std::vector<float>& costs) const {
    float total = 0;
    for (int k = 1; k <= IngredientRecord::Lines; ++k) {
        IngredientLine line = subRecipes_[s - 1].line(k);
        // Lines below 0 are passed over, so a sub-recipe inside a sub-recipe adds nothing: the
        // cost of BURGER BUILD leaves out its CONDIMENTS line. This also means that the costing
        // goes one level deep and cannot loop.
        if (line.ingredient > 0) total += recipeUnitCost(line.ingredient, costs) * line.portion();
    }
    return total;
}

float DemoBuilder::recipeCost(int r, const std::vector<float>& costs) const {
    float total = 0;
    for (int k = 1; k <= IngredientRecord::Lines; ++k) {
        IngredientLine line = recipes_[r - 1].line(k);
        if (line.ingredient > 0) total += recipeUnitCost(line.ingredient, costs) * line.portion();
        // The portion multiplies the whole sub-recipe: WINGS 20 PIECE takes WING SAUCE twice, KIDS
        // BURGER half a FRIES SIDE.
        if (line.ingredient < 0) total += subRecipeCost(-line.ingredient, costs) * line.portion();
    }
    return total;
}

std::vector<double> DemoBuilder::servingUsage(int r) const {
    std::vector<double> usage(inventoryPlans().size() + 1, 0.0);
    // Adds instead of setting, because an item can reach a recipe by several lines. JALAPENO
    // BURGER has 2 slices of tomato from PICO DE GALLO and 2 from BURGER BUILD: 4 / 16 = 0.25 LB.
    // A batch item is counted as itself, so 12 OZ of CHILI (BAT) is 12 / 128 GL of chili and no
    // beef.
    auto add = [&](int item, double recipeUnits) {
        usage[item] += recipeUnits / inventoryPlans()[item - 1].conversion;
    };
    for (int k = 1; k <= IngredientRecord::Lines; ++k) {
        IngredientLine line = recipes_[r - 1].line(k);
        if (line.ingredient > 0) add(line.ingredient, line.portion());
        // Past this point the line is a sub-recipe; items have been added and empty lines have
        // nothing to add.
        if (line.ingredient >= 0) continue;
        const SubRecipe& s = subRecipes_[-line.ingredient - 1];
        for (int j = 1; j <= IngredientRecord::Lines; ++j) {
            IngredientLine inner = s.line(j);
            // Skips a nested sub-recipe just as subRecipeCost does, so that usage and cost cover
            // the same lines. If one of them is changed to go deeper, the other must be too.
            if (inner.ingredient > 0) add(inner.ingredient, double(inner.portion()) * line.portion());
        }
    }
    return usage;
}

SalesFigures DemoBuilder::figuresBetween(int item, DaySerial from, DaySerial to) const {
    const ItemPlan& plan = itemPlans()[item - 1];
    SalesFigures f;
    // Dollars are added up as doubles and rounded to the cent once at the end. A price such as
    // 9.49 is not exact as a float, and rounding each day would let small errors build up.
    double dollarsSold = 0, dollarsPromo = 0;
    // When the current day is a Monday the current week runs from that day to the day before it,
    // so the loop does not run and the week shows no sales yet.
    for (DaySerial d = from; d <= to; ++d) {
        DayCount c = dayCount(item, plan.dailySold, d);
        f.sold += c.sold;
        f.waste += c.waste;
        f.promo += c.promo;
        dollarsSold += c.sold * double(plan.price);
        dollarsPromo += c.promo * double(plan.price);
    }
    f.dollarsSold = money(dollarsSold);
    f.dollarsPromo = money(dollarsPromo);
    return f;
}

DemoStore DemoBuilder::build() {
    DemoStore store;
    // The recipe lists are copied, not moved, because the methods called below still read the
    // builder's own.
    store.batchRecipes = batches_;
    store.subRecipes = subRecipes_;
    store.recipes = recipes_;
    buildInventory(store);
    buildItems(store);
    buildFinancialYear(store);
    buildVolumes(store);
    buildOthers(store);
    return store;
}

void DemoBuilder::buildInventory(DemoStore& store) const {
    const auto& plans = inventoryPlans();
    // Usage and waste of every segment, exploded from the sales through the recipes.
    struct Segments {
        DaySerial from, to;
        Segment segment;
    };
    // The current segments end on the day before the current one, since that day's sales are still
    // pending in the sales items. With the current day at day 185 of the year, counted from 0, the
    // current week is days 182 to 184 and the previous period days 140 to 167. buildItems uses the
    // same four ranges; they must be changed together, or inventory usage would no longer match
    // the items sold.
    const Segments segments[] = {{weekStart_, currentDay_ - 1, Segment::CurrentWeek},
                                 {periodStart_, currentDay_ - 1, Segment::CurrentPeriod},
                                 {weekStart_ - 7, weekStart_ - 1, Segment::PreviousWeek},
                                 {periodStart_ - 28, periodStart_ - 1, Segment::PreviousPeriod}};
    std::map<Segment, std::vector<double>> usage, waste;
    for (const Segments& s : segments) {
        // Each list needs its full size before the loops add to it, as an indexed element of an
        // empty list does not exist.
        usage[s.segment].assign(plans.size() + 1, 0.0);
        waste[s.segment].assign(plans.size() + 1, 0.0);
        for (std::size_t it = 1; it <= itemPlans().size(); ++it) {
            SalesFigures f = figuresBetween(int(it), s.from, s.to);
            std::vector<double> serving = servingUsage(recipeNumber(itemPlans()[it - 1].recipe));
            for (std::size_t i = 1; i <= plans.size(); ++i) {
                // Promo servings use up food like sold ones, so they count as usage, while wasted
                // servings are kept apart below. With 20 sold, 1 promo and 2 wasted at 0.25 LB a
                // serving, usage grows by 5.25 LB and waste by 0.5 LB.
                usage[s.segment][i] += (f.sold + f.promo) * serving[i];
                waste[s.segment][i] += f.waste * serving[i];
            }
        }
    }
    for (std::size_t i = 1; i <= plans.size(); ++i) {
        InventoryItem item = makeInventoryItem(plans[i - 1]);
        item.setCurrentCost(cost_[i]);
        // Both current segments take the current cost; the previous ones take the costs varied in
        // workOutCosts, so that the demo shows a change of cost.
        item.setSegmentCost(Segment::CurrentWeek, cost_[i]);
        item.setSegmentCost(Segment::CurrentPeriod, cost_[i]);
        item.setSegmentCost(Segment::PreviousWeek, previousWeekCost_[i]);
        item.setSegmentCost(Segment::PreviousPeriod, previousPeriodCost_[i]);
        for (const Segments& s : segments) {
            // The sums are kept as doubles and narrowed to the record's single precision just
            // once, here.
            item.setUsage(s.segment, static_cast<float>(usage[s.segment][i]));
            item.setWaste(s.segment, static_cast<float>(waste[s.segment][i]));
        }
        store.inventory.push_back(std::move(item));
    }
}

void DemoBuilder::buildItems(DemoStore& store) const {
    const auto& plans = itemPlans();
    for (std::size_t n = 1; n <= plans.size(); ++n) {
        const ItemPlan& plan = plans[n - 1];
        int recipe = recipeNumber(plan.recipe);
        // The current day's counts go into the pending figures and are left out of the segments
        // set below, so that they are not in the store's totals twice once posted.
        DayCount today = dayCount(int(n), plan.dailySold, currentDay_);
        SalesFigures pending{today.sold, today.waste, today.promo, 0.0f, 0.0f};
        // Most registers send the dollars; for some items they are left to posting to work
        // out from the quantity and the price (a pending 0).
        if (n % 5 != 0) pending.dollarsSold = money(today.sold * double(plan.price));
        // The fifth value runs from 101 for the first item, so it differs for each one.
        SalesItem item = makeSalesItem({plan.name, plan.price, recipe, plan.department,
                                        static_cast<float>(100 + n), std::string(1, plan.menuLetter), pending});
        // The same day ranges as in buildInventory, which explodes these very sales into
        // ingredient usage.
        item.setFigures(Segment::CurrentWeek, figuresBetween(int(n), weekStart_, currentDay_ - 1));
        item.setFigures(Segment::CurrentPeriod, figuresBetween(int(n), periodStart_, currentDay_ - 1));
        item.setFigures(Segment::PreviousWeek, figuresBetween(int(n), weekStart_ - 7, weekStart_ - 1));
        item.setFigures(Segment::PreviousPeriod, figuresBetween(int(n), periodStart_ - 28, periodStart_ - 1));
        // One recipe priced three times, at the current costs and at those of the previous week
        // and period.
        item.setCurrentCost(recipeCost(recipe, cost_));
        item.setPreviousWeekCost(recipeCost(recipe, previousWeekCost_));
        item.setPreviousPeriodCost(recipeCost(recipe, previousPeriodCost_));
        // Average quantity sold on each weekday over the last four weeks.
        for (int w = 1; w <= 7; ++w) {
            int sold = 0;
            // The 28 days before the current one hold each weekday exactly four times, which is
            // why the sum is divided by 4 below. Sales of 20, 22, 25 and 21 on the four Fridays
            // give 88 / 4 = 22.
            for (DaySerial d = currentDay_ - 28; d < currentDay_; ++d) {
                // Weekday averages are numbered from 1 and weekdayIndex from 0, so w = 1 is
                // Friday.
                if (weekdayIndex(d) + 1 == w) sold += dayCount(int(n), plan.dailySold, d).sold;
            }
            item.setWeekdayAverage(w, static_cast<float>(sold) / 4.0f);
        }
        store.salesItems.push_back(std::move(item));
    }
}

void DemoBuilder::buildFinancialYear(DemoStore& store) const {
    // 364 days are 13 periods of 28 days, the length the period arithmetic in the constructor
    // counts on.
    store.financialYear = makeFinancialYear({firstDay_, currentDay_, 364, 'D'});
    for (int i = 0; i < 364; ++i) {
        DaySerial d = firstDay_ + i;
        // Days after the current one keep what makeFinancialYear gave them. The current day itself
        // is filled in, unlike in the sales segments.
        if (d > currentDay_) break;
        double net = 0, promo = 0, waste = 0;
        int count = 0;
        for (std::size_t n = 1; n <= itemPlans().size(); ++n) {
            const ItemPlan& plan = itemPlans()[n - 1];
            // The same draws as for the item figures, so a day's net sales agree with the
            // quantities the sales items show.
            DayCount c = dayCount(int(n), plan.dailySold, d);
            net += c.sold * double(plan.price);
            promo += c.promo * double(plan.price);
            waste += c.waste * double(plan.price);
            count += c.sold;
        }
        auto cents = [](double v) { return std::round(v * 100) / 100; };
        // Tax is rounded first and the rounded amount is shared out between figures 4 and 5. Net
        // sales of 5000.00 give a tax of 362.50, then 36 percent of 5362.50 is 1930.50 and 64
        // percent is 3432.00. Each share is rounded by itself.
        double tax = cents(net * 0.0725);
        // Assumes 14.25 a transaction, as buildVolumes does for the hours: 5000.00 gives 350.9,
        // rounded to 351.
        double transactions = std::round(net / 14.25);
        // Element i is the day i days after the first, so the list must hold one record for each
        // day in date order.
        FinancialDay& day = store.financialYear[static_cast<std::size_t>(i)];
        day.setFigure(1, cents(net));
        day.setFigure(2, cents(net + promo));
        day.setFigure(3, tax);
        day.setFigure(4, cents((net + tax) * 0.36));
        day.setFigure(5, cents((net + tax) * 0.64));
        // Item 0 stands for the store as a whole; sales items start at 1, so these draws are apart
        // from theirs. Figure 6 comes out from 20 to 60 dollars and figure 7 from 2 dollars short
        // to 2 over.
        day.setFigure(6, cents(20 + 40 * noise(0, d, 6)));
        day.setFigure(7, cents(4 * noise(0, d, 7) - 2));
        day.setFigure(8, weekdayIndex(d) == 4 ? cents(net * 2.1) : 0.0);  // food delivered on Tuesdays
        day.setFigure(9, weekdayIndex(d) == 4 ? cents(net * 0.12) : 0.0);
        day.setFigure(10, cents(net * 0.27));
        day.setFigure(11, std::round(count * 0.55));
        day.setFigure(12, transactions);
        // Labor dollars at 13.50 an hour, to the quarter hour: net sales of 5010 give 1352.70 /
        // 13.5 = 100.2 hours, times 4 is 400.8, rounded to 401, and a quarter of that is 100.25.
        day.setFigure(13, std::round(net * 0.27 / 13.5 * 4) / 4);
        day.setFigure(14, cents(promo));
        day.setFigure(15, cents(waste));
        // A day with hardly any sales can round to no transactions; the average is then 0 instead
        // of a division by zero.
        day.setFigure(16, transactions > 0 ? cents(net / transactions) : 0.0);
    }
}

void DemoBuilder::buildVolumes(DemoStore& store) const {
    // The day's sales spread over the hours the grill is open, 11:00 to 22:59.
    static const double HourShare[12] = {0.09, 0.14, 0.11, 0.05, 0.04, 0.06, 0.11, 0.13, 0.11, 0.08, 0.05, 0.03};
    double net = 0;
    for (std::size_t n = 1; n <= itemPlans().size(); ++n) {
        // Covers the current day, whose sales are the pending ones in the sales items.
        net += dayCount(int(n), itemPlans()[n - 1].dailySold, currentDay_).sold * double(itemPlans()[n - 1].price);
    }
    for (int h = 0; h < 12; ++h) {
        HourlySales hour;
        // The twelve shares add up to 1.00, so the hours together make the day's net sales apart
        // from the rounding to cents. A changed share must be balanced by another.
        hour.setSalesDollars(money(net * HourShare[h]));
        hour.setTransactions(static_cast<float>(std::round(net * HourShare[h] / 14.25)));
        // The hour's start as four digits: "1100" for h = 0 up to "2200" for h = 11.
        hour.fields().setText(3, zeroPadded(11 + h, 2) + "00");
        store.hours.push_back(std::move(hour));
    }
    // A typical day of each weekday, Friday first, hour slot h being the hour from h - 1.
    double typical = 0;
    // Uses the plain daily quantities without any draw, so these volumes are the same whatever the
    // demo's date.
    for (const ItemPlan& plan : itemPlans()) typical += plan.dailySold * double(plan.price);
    for (int w = 0; w < 7; ++w) {
        DayVolume volume;
        for (int h = 0; h < 12; ++h) {
            double dollars = typical * WeekdayFactor[w] * HourShare[h];
            // Slots are numbered one above the hour they start at, so the first open hour, 11:00,
            // goes into slot 12 and the last, 22:00, into slot 23. The closed hours are not set.
            volume.setDollars(12 + h, money(dollars));
            volume.setTransactions(12 + h, roundToInt(dollars / 14.25));
        }
        store.dayVolumes.push_back(std::move(volume));
    }
}

void DemoBuilder::buildOthers(DemoStore& store) const {
    // KVDEMP: records 1 and 2 belong to the employee side of the suite; record 3 holds the
    // volume basis, dollars here.
    for (int r = 1; r <= 3; ++r) {
        // A record of 308 blanks; the two employee records stay blank and are there so that the
        // volume basis lands in its own record.
        StoreParameters p(std::string(308, ' '));
        if (r == StoreParameters::RecordNumber) p.setVolumeBasis('D');
        store.parameters.push_back(std::move(p));
    }
    store.control.push_back(ControlRecord());
    for (int k = 0; k < PayPeriodDate::Periods; ++k) {
        PayPeriodDate date;
        // The year starts on a Monday, so 6 days on is its first Sunday and each further record is
        // 7 days later.
        date.setDate(serialToDateText(firstDay_ + 6 + 7 * k));  // each week's Sunday
        store.payPeriods.push_back(std::move(date));
    }
    for (int n = 1; n <= FinancialFieldDescription::Records; ++n) {
        FinancialFieldDescription d;
        // Record n describes figure n; financialLabels in the export reads the file back by the
        // same position.
        d.setDescription(financialLabel(n));
        store.financialDescriptions.push_back(std::move(d));
    }
}

}  // namespace

// The builder lives just for this call, and the returned store holds its own copies, so nothing
// refers back to it.
DemoStore buildDemoStore(const DateTime& today) { return DemoBuilder(today).build(); }

std::vector<std::pair<std::string, std::string>> demoStoreFiles(const DemoStore& s, const std::string& suffix) {
    // The suffix is the store's number or name: "KVDITEM" with suffix "1" gives "KVDITEM.1".
    auto name = [&](const char* base) { return std::string(base) + "." + suffix; };
    std::vector<std::pair<std::string, std::string>> files = {
        {name("KVDINVT"), fileContent(s.inventory)},
        {name("KVDBRECP"), fileContent(s.batchRecipes)},
        {name("KVDSRECP"), fileContent(s.subRecipes)},
        {name("KVDRECP"), fileContent(s.recipes)},
        {name("KVDITEM"), fileContent(s.salesItems)},
        {name("KVDFIN"), fileContent(s.financialYear)},
        {name("KVDHOUR"), fileContent(s.hours)},
        {name("KVDEMP"), fileContent(s.parameters)},
        {name("KVDAYSTK"), fileContent(s.dayVolumes)},
        {name("kvdmisc"), fileContent(s.control)},
        {name("KVDPOS"), fileContent(s.totals)},
        {name("kvdpaydt"), fileContent(s.payPeriods)},
        {name("KVDDFINA"), fileContent(s.financialDescriptions)},
    };
    // Templates carry no store suffix, so all stores in a folder share the same two files. They
    // are made with the default, empty data path.
    for (auto& report : demoReportFiles()) files.push_back(std::move(report));
    return files;
}

void writeDemoStore(FileSystem& files, const std::string& folder, const std::string& suffix, const DemoStore& store) {
    // One transaction covers the whole store, and commit comes after the last file, so an error
    // while the content is being made never reaches it. Existing files, templates included, are
    // replaced without a question, and no lock is taken here; a caller who needs either check must
    // make it first.
    StoreTransaction save(files, folder);
    for (const auto& [name, content] : demoStoreFiles(store, suffix)) {
        // Folder and name are joined as they are, so a folder that is not empty must end with a
        // slash.
        save.replaceContent(nameOnDisk(folder + name), content);
    }
    save.commit();
}

}  // namespace kv
