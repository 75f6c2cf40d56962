/*
 * Builds demo stores in memory for fixed dates and checks that their records agree with each
 * other: recipes with the inventory, costs with prices, the financial year with the calendar.
 * buildDemoStore is given nothing but the generation date, so equal dates must give equal files.
 * Record numbers count from 1 and vector positions from 0, hence the shifts by one. The last test
 * calls makeFinancialYear directly, with a short table and a current day it must refuse.
 */
#include "tools/lib/demo_store.h"

#include <gtest/gtest.h>

#include <set>

#include "common/dates.h"
#include "platform/run_error.h"
#include "store/view_file.h"
#include "support/temp_dir.h"
#include "tools/lib/financial_year.h"
#include "tools/lib/store_builders.h"
#include "tools/lib/store_check.h"

namespace kv {
namespace {

// The current business day is the day before, 21 December 2026. Another date here also needs new
// values for the 06/22/26 and 20261221 expected below.
const DateTime Generated{2026, 12, 22, 9, 0, 0};

TEST(DemoStore, HoldsARealisticGrill) {
    DemoStore s = buildDemoStore(Generated);
    EXPECT_GE(s.inventory.size(), 55u);
    EXPECT_LE(s.inventory.size(), 70u);
    EXPECT_EQ(s.batchRecipes.size(), 5u);
    EXPECT_GE(s.subRecipes.size(), 11u);
    EXPECT_LE(s.subRecipes.size(), 14u);
    EXPECT_EQ(s.recipes.size(), 40u);
    EXPECT_EQ(s.salesItems.size(), 45u);

    std::set<int> sourceCounts;
    for (const InventoryItem& item : s.inventory) {
        int sources = 0;
        for (int k = 1; k <= 3; ++k) sources += item.unitsPerPurchase(k) > 0 ? 1 : 0;
        sourceCounts.insert(sources);
        EXPECT_GT(item.conversionFactor(), 0) << item.name();
        EXPECT_GT(item.currentCost(), 0) << item.name();
        EXPECT_NE(item.inventoryUnit(), "  ") << item.name();
    }
    // The set proves that each count from none to three sources occurs at least once.
    EXPECT_EQ(sourceCounts, (std::set<int>{0, 1, 2, 3}));  // batch items are bought from no one

    // Each batch produces a "(BAT)" item, and each such item has its batch.
    std::set<int> produced;
    for (const BatchRecipe& b : s.batchRecipes) {
        ASSERT_GE(b.batchItem(), 1);
        EXPECT_TRUE(s.inventory[b.batchItem() - 1].isBatchItem());
        EXPECT_GT(b.yield(), 0.01f);
        produced.insert(b.batchItem());
    }
    for (std::size_t i = 0; i < s.inventory.size(); ++i) {
        // Comparing the two truth values tests both directions: a batch item without a batch
        // fails, and so does a batch whose product is an ordinary item.
        EXPECT_EQ(s.inventory[i].isBatchItem(), produced.count(int(i + 1)) == 1) << s.inventory[i].name();
    }

    int linesNamingSubRecipes = 0, linesNamingBatchItems = 0, itemsWithPending = 0;
    for (const Recipe& r : s.recipes) {
        for (int k = 1; k <= 20; ++k) {
            IngredientLine line = r.line(k);
            linesNamingSubRecipes += line.namesSubRecipe() ? 1 : 0;
            // Above zero the ingredient is an inventory record number; any other value must not be
            // used as an index.
            if (line.ingredient > 0) linesNamingBatchItems += s.inventory[line.ingredient - 1].isBatchItem() ? 1 : 0;
        }
    }
    EXPECT_GT(linesNamingSubRecipes, 30);
    EXPECT_GT(linesNamingBatchItems, 3);
    for (const SalesItem& item : s.salesItems) {
        EXPECT_GE(item.recipeNumber(), 1);
        EXPECT_GT(item.price(), 0);
        EXPECT_GT(item.currentCost(), 0);
        EXPECT_LT(item.currentCost(), item.price()) << item.name();
        itemsWithPending += item.pending().sold > 0 ? 1 : 0;
    }
    EXPECT_GT(itemsWithPending, 40);
}

TEST(DemoStore, FinancialYearAroundTheDayBeforeGeneration) {
    DemoStore s = buildDemoStore(Generated);
    ASSERT_EQ(s.financialYear.size(), 364u);
    EXPECT_EQ(s.financialYear.front().postingOrientation(), 'D');
    DaySerial first = dateTextToSerial("06/22/26");
    int current = 0;
    for (std::size_t i = 0; i < s.financialYear.size(); ++i) {
        const FinancialDay& day = s.financialYear[i];
        EXPECT_EQ(day.date(), yearMonthDay(first + DaySerial(i)));
        // 364 days are 13 periods of 28 days, or 52 weeks. Position 182, which is 21 December,
        // gives period 182 / 28 + 1 = 7 and week 182 / 7 + 1 = 27.
        EXPECT_EQ(day.period(), int(i) / 28 + 1);
        EXPECT_EQ(day.week(), int(i) / 7 + 1);
        if (i > 0) {
            // The letters rise by character code: blank, A for the current day, F for later days,
            // M for the last one.
            EXPECT_GE(day.status(), s.financialYear[i - 1].status());
        }
        // Kept one above the position, so that 0 can mean that no current day was found.
        if (day.status() == 'A') current = int(i) + 1;
    }
    ASSERT_GT(current, 0);
    EXPECT_EQ(s.financialYear[std::size_t(current - 1)].date(), "20261221");
    EXPECT_EQ(s.financialYear.back().status(), 'M');
    EXPECT_EQ(s.financialYear[std::size_t(current - 2)].status(), ' ');
    EXPECT_EQ(s.financialYear[std::size_t(current)].status(), 'F');
    EXPECT_EQ(weekdayName(first), "MON");
}

TEST(DemoStore, TheOtherStoreFiles) {
    DemoStore s = buildDemoStore(Generated);
    ASSERT_EQ(s.parameters.size(), 3u);
    EXPECT_EQ(s.parameters[2].volumeBasis(), 'D');
    EXPECT_EQ(s.dayVolumes.size(), 7u);
    EXPECT_FALSE(s.hours.empty());
    EXPECT_EQ(s.control.size(), 1u);
    EXPECT_EQ(s.control[0].heldPostingFlag(), ' ');
    EXPECT_TRUE(s.totals.empty());
    ASSERT_EQ(s.payPeriods.size(), 52u);
    EXPECT_EQ(dateTextToSerial(s.payPeriods[1].date()) - dateTextToSerial(s.payPeriods[0].date()), 7);
    EXPECT_EQ(s.financialDescriptions.size(), 85u);
    // The description comes back padded to its full 20 characters: 9 of text and 11 blanks.
    EXPECT_EQ(s.financialDescriptions[0].description(), "Net sales" + std::string(11, ' '));
}

TEST(DemoStore, SameDateSameStoreAndEveryReferenceValid) {
    kv::testing::TempDir dir;
    PosixFileSystem files;
    writeDemoStore(files, dir.path(), "1", buildDemoStore(Generated));
    // The store is built a second time here, so the bytes match only if building it again from the
    // same date gives the same records.
    for (const auto& [name, content] : demoStoreFiles(buildDemoStore(Generated), "1")) {
        EXPECT_EQ(dir.read(name), content) << name;
    }
    EXPECT_EQ(checkStoreFolder(files, dir.path(), "1"), std::vector<std::string>{});
    EXPECT_EQ(dir.read("KVDPOS.1"), "");
    EXPECT_NE(fileContent(buildDemoStore({2026, 3, 2}).salesItems), fileContent(buildDemoStore(Generated).salesItems));
}

// The year holds the current day, before its last day, whatever the date.
TEST(DemoStore, AnyGenerationDateGivesAUsableYear) {
    // A step of 17 days moves the weekday on by three, so seven steps meet all seven weekdays. The
    // 22 dates are spread over the whole of 2024.
    for (DaySerial d = daySerial(2024, 1, 1); d < daySerial(2024, 1, 1) + 7 * 53; d += 17) {
        CalendarDate date = calendarDate(d);
        DemoStore s = buildDemoStore({date.year, date.month, date.day});
        int current = 0, yearEnd = 0;
        for (std::size_t i = 0; i < s.financialYear.size(); ++i) {
            if (s.financialYear[i].status() == 'A') current = int(i) + 1;
            if (s.financialYear[i].status() == 'M') yearEnd = int(i) + 1;
        }
        // Above 1, so that at least one day of the year lies before the current one.
        ASSERT_GT(current, 1) << d;
        EXPECT_EQ(yearEnd, 364);
        EXPECT_EQ(s.financialYear[std::size_t(current - 1)].date(), yearMonthDay(d - 1));
    }
}

TEST(FinancialYearBuilder, SmallTableForTests) {
    DaySerial first = daySerial(1991, 1, 4);
    auto year = makeFinancialYear({first, first + 30, 56, 'W'});
    ASSERT_EQ(year.size(), 56u);
    EXPECT_EQ(year[0].postingOrientation(), 'W');
    EXPECT_EQ(year[1].postingOrientation(), ' ');
    EXPECT_EQ(year[0].date(), "19910104");
    EXPECT_EQ(year[30].status(), 'A');
    EXPECT_EQ(year[55].status(), 'M');
    EXPECT_EQ(year[28].period(), 2);
    // The current day at position 30 falls in period 30 / 28 + 1 = 2, so that period is flagged C
    // and the one before it P.
    EXPECT_EQ(year[28].periodFlag(), "C");
    EXPECT_EQ(year[0].periodFlag(), "P");
    // Position 55 is the last of 56 days and has to carry M, so it cannot be the current day as
    // well.
    EXPECT_THROW(makeFinancialYear({first, first + 55, 56, 'D'}), RunError);
}

}  // namespace
}  // namespace kv
