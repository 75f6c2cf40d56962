/*
 * Prints batch reports into memory and compares their lines, for the content and for the page
 * breaks. A test appends batches to a prepared inventory of eight items and then prints, with or
 * without printer codes. Ingredient lines go two to a row, and a batch with the same name as the
 * one printed before it gets ditto marks in place of the name, which decides several of the
 * expected lines.
 */
#include "recipes/kv0601/batch_report.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "recipes/recipe_store_fixture.h"
#include "support/memory_printer.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using testing::batchOf;
using testing::joined;
using testing::MemoryPrinter;

const std::string Rule(131, '-');

std::vector<std::string> reportHeading() {
    return {"12-22-2026" + std::string(28, ' ') + "V A R N E L L O  H O S P I T A L I T Y  S O F T W A R E" +
                std::string(28, ' ') + "10:30 ",
            "                                                   ****  BATCH RECIPE REPORT  **** ",
            std::string(28, ' ') + "                                STORE # 7",
            "",
            "BATCH #. BATCH NAME         INGRED.NO.  INGREDIENT            PORTION     COST   INGRED.NO   "
            "INGREDIENT            PORTION     COST"};
}

struct BatchReport : testing::ReportFixture {

    BatchReport() {
        store.addBatchKitchen();
    }
    std::vector<std::string> print(std::string_view codes = "") {
        MemoryPrinter out;
        printBatchReport(out, store.batches, ingredients(), heading, codes);
        return out.lines();
    }
};

TEST(BatchReport, EveryBatchWithItsLinesCostAndYield) {
    BatchReport r;
    // 2 x 1.50 + 0.5 x 0 + 1.25 x 1.60 = 5.00. The third line needs a second row, where ditto
    // marks stand for the name.
    r.store.batches.append(batchOf({{3, 2}, {8, 0.5}, {1, 1.25}}, 4, 5));
    r.store.batches.append(batchOf({}, 4, 1));                  // no line: left out
    // Butter gives 2.40, item 9 lies beyond the eight items and adds 0, and the last line has no
    // portion. The two printed lines fill their row, and an empty line follows a full last row;
    // batches 1 and 4, with an odd number of lines, have none.
    r.store.batches.append(batchOf({{2, 1}, {9, 1}, {1, 0}}, 0, 2.5f));  // no batch item
    // SOUP (BAT) is printed in full again, since batch 3 came between. The yield is rounded to two
    // decimals.
    r.store.batches.append(batchOf({{1, 3}}, 4, 12.345f));      // the same batch item again
    std::vector<std::string> heading = reportHeading();
    // The first three characters of the codes come before the first heading line, the other three
    // after the last form feed.
    heading[0] = "\x1B\x0F!" + heading[0];
    EXPECT_EQ(r.print("\x1B\x0F!\x1B\x12?"),
              joined({heading,
                      {
                          Rule,
                          "  001   SOUP (BAT)               3      STOCK BASE           2.000 QT    3.000 |      8      "
                          "HERBS                0.500 BU    0.000",
                          "           ''                    1      ONION                1.250 LB    2.000 |    ",
                          "COST        :   5.00  ",
                          "BATCH YIELD :   5.00 GL",
                          // A number beyond the inventory costs 0; a line without portion is
                          // not printed.
                          Rule,
                          "  003   *INVALID INVT #*         2      BUTTER               1.000 LB    2.400 |      9      "
                          "****INVALID ITEM**   1.000       0.000",
                          "",
                          "COST        :   2.40  ",
                          "BATCH YIELD :   2.50   ",
                          Rule,
                          "  004   SOUP (BAT)               1      ONION                3.000 LB    4.800 |    ",
                          "COST        :   4.80  ",
                          "BATCH YIELD :  12.35 GL",
                          "\f",
                          "\x1B\x12?",
                      }}));
}

TEST(BatchReport, ABatchThatWouldNotFitStartsANewPage) {
    BatchReport r;
    testing::Lines twenty(20, {1, 1});
    for (int b = 1; b <= 4; ++b) r.store.batches.append(batchOf(twenty, 4, 1));
    std::vector<std::string> lines = r.print();
    // The heading counts 8, each batch 13 (ten rows, the empty line and two closing
    // lines): 21, 34, 47; the fourth (47 + 20 + 4 > 62) starts a new page.
    auto page = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(page, lines.end());
    // Five heading lines, one rule and three batches of 13 lines. Batches 2 and 3 add no rule,
    // because a rule is printed only where the name changes.
    EXPECT_EQ(page - lines.begin(), 5 + 1 + 3 * (10 + 3) + 0);
    EXPECT_EQ(std::vector<std::string>(page + 1, page + 6), reportHeading());
    // The same name as the batch before: ditto marks, on the new page too.
    EXPECT_EQ(page[6].substr(0, 35), "  004      ''                    1 ");
}

}  // namespace
}  // namespace kv
