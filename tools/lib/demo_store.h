// The demo store: one realistic store, a grill, with everything the programs read. About
// 60 inventory items bought from up to three sources, five batch recipes whose items are
// named "(BAT)", a dozen sub-recipes, forty recipes using both, forty-five sales items with
// prices and one business day's pending figures, the financial year table around the
// current business day (the day before the generation date), and the other store files.
// Every figure that depends on another (costs, usage, sales totals) is worked out from the
// same data, and every reference is valid. The same date gives the same store.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/file_system.h"
#include "store/control_record.h"
#include "store/day_volume.h"
#include "store/field_description.h"
#include "store/financial_day.h"
#include "store/financial_total.h"
#include "store/hourly_sales.h"
#include "store/inventory_item.h"
#include "store/pay_period_date.h"
#include "store/recipe_records.h"
#include "store/sales_item.h"
#include "store/store_parameters.h"

namespace kv {

struct DemoStore {
    std::vector<InventoryItem> inventory;
    std::vector<BatchRecipe> batchRecipes;
    std::vector<SubRecipe> subRecipes;
    std::vector<Recipe> recipes;
    std::vector<SalesItem> salesItems;
    std::vector<FinancialDay> financialYear;
    std::vector<HourlySales> hours;
    std::vector<StoreParameters> parameters;  // records 1 to 3
    std::vector<DayVolume> dayVolumes;        // records 1 to 7, Friday first
    std::vector<ControlRecord> control;       // record 1
    std::vector<FinancialTotal> totals;       // empty: nothing posted yet
    std::vector<PayPeriodDate> payPeriods;    // 52 weekly dates
    std::vector<FinancialFieldDescription> financialDescriptions;  // 85
};

// The demo store as of `today` (the generation date; the current business day is the day
// before).
DemoStore buildDemoStore(const DateTime& today);

// The store's files as (name, content), named as the programs name them for the store
// suffix ("KVDITEM." + suffix, ...), and the demo report templates ("STOCKUSE.RPT", ...),
// which belong to no store.
std::vector<std::pair<std::string, std::string>> demoStoreFiles(const DemoStore& store, const std::string& suffix);

// Writes every file of the store into `folder` (a path ending in "/", or empty for the
// current folder), replacing files of the same names.
void writeDemoStore(FileSystem& files, const std::string& folder, const std::string& suffix, const DemoStore& store);

}  // namespace kv
