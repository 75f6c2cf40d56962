/*
 * Ties file kinds, file names and record layouts together through one table, built on first use.
 * Both lookups scan it and hand out references or pointers into it, which stay valid because the
 * table is not changed afterwards. A lookup by name drops the folder, then tries the staging file,
 * the description names and the table's rows, in that order.
 */
#include "store/store_files.h"

#include <stdexcept>

#include "platform/file_system.h"
#include "store/file_layouts.h"

namespace kv {

const std::vector<StoreFileInfo>& storeFileKinds() {
    static const std::vector<StoreFileInfo> kinds{
        {StoreFileKind::SalesItems, "KVDITEM", &fieldTableFor(DataFileCode::SalesItem), true},
        {StoreFileKind::Inventory, "KVDINVT", &fieldTableFor(DataFileCode::Inventory), true},
        {StoreFileKind::Recipes, "KVDRECP", &recipeLayout(), false},
        {StoreFileKind::SubRecipes, "KVDSRECP", &subRecipeLayout(), false},
        {StoreFileKind::BatchRecipes, "KVDBRECP", &batchRecipeLayout(), false},
        {StoreFileKind::Financial, "KVDFIN", &fieldTableFor(DataFileCode::Financial), true},
        {StoreFileKind::Hourly, "KVDHOUR", &fieldTableFor(DataFileCode::Hourly), true},
        {StoreFileKind::StoreParameters, "KVDEMP", &storeParameterLayout(), false},
        {StoreFileKind::DayVolume, "KVDAYSTK", &dayVolumeLayout(), false},
        {StoreFileKind::Control, "kvdmisc", &controlLayout(), false},
        {StoreFileKind::FinancialTotals, "KVDPOS", &financialTotalLayout(), false},
        {StoreFileKind::Staging, "KVDITEM.$$$", &stagingLayout(), false},
        {StoreFileKind::PayPeriods, "kvdpaydt", &payPeriodLayout(), false},
        {StoreFileKind::FinancialDescriptions, "KVDDFINA", &financialDescriptionLayout(), false},
        {StoreFileKind::Payroll, "KVDPAY", &fieldTableFor(DataFileCode::Payroll), true},
        {StoreFileKind::Summary, "KVDSUMM", &fieldTableFor(DataFileCode::CurSummary), true},
        {StoreFileKind::FieldDescriptions, "kvdfinv", &fieldDescriptionLayout(), false},
    };
    return kinds;
}

const StoreFileInfo& storeFileInfo(StoreFileKind kind) {
    // Searched, not indexed by the enum value, because the orders differ: Recipes is at index 2
    // here but has enum value 11.
    for (const StoreFileInfo& info : storeFileKinds()) {
        if (info.kind == kind) return info;
    }
    throw std::logic_error("unknown store file kind");
}

const StoreFileInfo* storeFileKindOf(std::string_view fileName) {
    auto slash = fileName.find_last_of('/');
    if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
    // Has to precede the cut at the dot, which would leave KVDITEM and match the sales items row.
    if (sameNameIgnoringCase(fileName, "KVDITEM.$$$")) return &storeFileInfo(StoreFileKind::Staging);
    // With no dot, find gives npos and the whole name is kept; "data/kvdinvt.12" becomes "kvdinvt"
    // and matches Inventory.
    std::string_view base = fileName.substr(0, fileName.find('.'));
    // These four names share one kind, but its row holds just kvdfinv, so the scan below would
    // miss the other three.
    for (std::string_view description : {"kvdfinv", "kvdfpay", "kvdfsls", "kvdfhr"}) {
        if (sameNameIgnoringCase(base, description)) return &storeFileInfo(StoreFileKind::FieldDescriptions);
    }
    for (const StoreFileInfo& info : storeFileKinds()) {
        if (info.kind != StoreFileKind::Staging && sameNameIgnoringCase(base, info.baseName)) return &info;
    }
    return nullptr;
}

}  // namespace kv
