/*
 * Checks storeFileKindOf, which works out from a file's name alone which kind of store file it is
 * and gives the layout of its records. No file is opened. The folder, the letter case and the
 * store number after the dot make no difference, but the extension $$$ does: KVDITEM.1 is sales
 * items with 200-byte records, while KVDitem.$$$ is staging with 16.
 */
#include "store/store_files.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(StoreFiles, KindFoundByNameWhateverTheCaseAndStore) {
    static const struct {
        const char* name;
        StoreFileKind kind;
        int recordLength;
    } cases[] = {
        {"KVDITEM.1", StoreFileKind::SalesItems, 200},   {"/data/kvditem.12", StoreFileKind::SalesItems, 200},
        {"KVDITEM", StoreFileKind::SalesItems, 200},     {"KVDitem.$$$", StoreFileKind::Staging, 16},
        {"KVDINVT.1", StoreFileKind::Inventory, 380},    {"KVDRECP.1", StoreFileKind::Recipes, 100},
        {"kvdsrecp.7", StoreFileKind::SubRecipes, 128},  {"KVDBRECP.1", StoreFileKind::BatchRecipes, 120},
        {"KVDFIN.1", StoreFileKind::Financial, 430},     {"KVDHOUR.1", StoreFileKind::Hourly, 24},
        {"KVDEMP.1", StoreFileKind::StoreParameters, 308}, {"KVDAYSTK.1", StoreFileKind::DayVolume, 256},
        {"KVDMISC.1", StoreFileKind::Control, 256},      {"KVDPOS.1", StoreFileKind::FinancialTotals, 32},
        {"kvdpaydt.1", StoreFileKind::PayPeriods, 8},    {"KVDDFINA.1", StoreFileKind::FinancialDescriptions, 42},
        {"kvdfinv", StoreFileKind::FieldDescriptions, 50}, {"KVDFHR.", StoreFileKind::FieldDescriptions, 50},
        {"KVDPAY.1", StoreFileKind::Payroll, 256},       {"KVDSUMM.1", StoreFileKind::Summary, 720},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StoreFileInfo* info = storeFileKindOf(c.name);
        // ASSERT rather than EXPECT, because the lines below use the pointer.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->kind, c.kind);
        EXPECT_EQ(info->layout->recordLength(), c.recordLength);
    }
    // KVDITEMS.1 shows that the whole name before the dot must match; beginning with a known name
    // is not enough.
    for (const char* other : {"KVDELOG", "REPORT.RPT", "KVDITEMS.1", "rptdir", ""}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(storeFileKindOf(other), nullptr);
    }
}

}  // namespace
}  // namespace kv
