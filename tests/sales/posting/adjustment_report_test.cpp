/*
 * Checks the adjustment report at two levels: the functions that build the title and an item line
 * as strings, and the report object that sends them to a printer. The object needs start first,
 * then one item call for each line, then end, whose argument tells whether anything was posted.
 * The printer keeps its output in memory, so the tests compare either the raw bytes or the
 * separate lines.
 */
#include "sales/posting/adjustment_report.h"

#include <gtest/gtest.h>

#include "support/memory_printer.h"

namespace kv {
namespace {

using testing::MemoryPrinter;

const std::string Title = adjustmentReportTitle("1", {1991, 6, 6, 9, 0, 0}, daySerial(1991, 6, 5));
const std::string Heading = "Rec#     Description             Sold   Waste  Promo  Dollars Sold  Dollars Promo ";
const std::string Dashes(82, '-');

TEST(AdjustmentReport, TitleAndItemLinesStandInTheirColumns) {
    EXPECT_EQ(Title, "Sales Item adjustment report     Store 1 Processed 06-06-1991 Post date  6- 5-1991");
    std::string line = adjustmentReportLine({12, "BURGER", 25, 1, 2, 62.5f, 5.0f});
    EXPECT_EQ(line, "  12     BURGER                    25       1      2        62.50          5.00    ");
    EXPECT_EQ(line.size(), 83u);
    // Offset 35 is column 36, so the 25 ends in column 37, under the last letter of Sold in the
    // heading.
    EXPECT_EQ(line.substr(35, 2), "25");  // columns 36-37
    EXPECT_EQ(line.substr(60, 5), "62.50");
    EXPECT_EQ(line.substr(75, 4), "5.00");
    // A negative figure takes a digit position; a name is cut to 18.
    EXPECT_EQ(adjustmentReportLine({999, "A NAME OF TWENTY CH", -3, 0, 0, -4.5f, 0}),
              " 999     A NAME OF TWENTY C        -3       0      0        -4.50          0.00    ");
}

TEST(AdjustmentReport, PrintsItsCodesHeadingItemsAndEnd) {
    MemoryPrinter printer;
    // The first three printer codes go out before the title and the last three after the form
    // feed.
    AdjustmentReport report(printer, Title, "ABCDEF");
    report.start();
    report.item({1, "SODA", 5, 0, 0, 6, 0});
    report.end(true);
    EXPECT_EQ(printer.output(), "ABC" + Title + "\r\n" + Heading + "\r\n" + Dashes + "\r\n" +
                                    adjustmentReportLine({1, "SODA", 5, 0, 0, 6, 0}) + "\r\n" +
                                    "***End of report***\r\n\f\r\nDEF");
}

TEST(AdjustmentReport, NothingToPostStillPrintsTheFrame) {
    MemoryPrinter printer;
    AdjustmentReport report(printer, Title, "");
    report.start();
    report.end(false);
    EXPECT_EQ(printer.lines(), (std::vector<std::string>{Title, Heading, Dashes, "Nothing to post...",
                                                         "***End of report***", "\f"}));
}

TEST(AdjustmentReport, TheFiftyEighthItemStartsASecondHeadingWithoutAFormFeed) {
    MemoryPrinter printer;
    AdjustmentReport report(printer, Title, "");
    report.start();
    for (int n = 1; n <= 58; ++n) report.item({n, "ITEM", 1, 0, 0, 1, 0});
    report.end(true);
    std::vector<std::string> lines = printer.lines();
    // Three heading lines, 57 items, three heading lines, item 58, the end line and the form feed
    // make 66, so index 60 is the second title.
    ASSERT_EQ(lines.size(), 3u + 57 + 3 + 1 + 2);
    EXPECT_EQ(lines[3 + 56], adjustmentReportLine({57, "ITEM", 1, 0, 0, 1, 0}));
    EXPECT_EQ(lines[60], Title);
    EXPECT_EQ(lines[61], Heading);
    EXPECT_EQ(lines[62], Dashes);
    EXPECT_EQ(lines[63], adjustmentReportLine({58, "ITEM", 1, 0, 0, 1, 0}));
    // Both searches find the same place, so the page change sent no form feed of its own.
    EXPECT_EQ(printer.output().find('\f'), printer.output().rfind('\f'));
}

}  // namespace
}  // namespace kv
