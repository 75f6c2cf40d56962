#include "reports/runner/report_run.h"

#include <gtest/gtest.h>

#include "common/printer_codes.h"
#include "reports/runner/report_fixture.h"
#include "store/record.h"
#include "tools/lib/demo_reports.h"

namespace kv {
namespace {

using testing::definitionOf;
using testing::inventoryFile;
using testing::linesOf;
using testing::printed;
using Lines = std::vector<std::string>;

const std::string ThreeItems = inventoryFile({
    {"TOMATO", 1.25f, 1234.5f},
    {"BEEF PATTY", 2.5f, 400},
    {"ONION", 0.4f, 20.25f},
});

ReportTemplate demo(const std::string& name) {
    for (const DemoReport& r : demoReports())
        if (r.name == name) return r.report;
    ADD_FAILURE() << name;
    return {};
}

// The demo inventory report: sorted by name, the "$" and "," pictures, a storage cell,
// the report total line with the two total cells under their columns; 63 columns wide,
// so no printer codes go around it.
TEST(ReportRun, InventoryDemoReport) {
    EXPECT_EQ(printed(demo("STOCKUSE"), ThreeItems), (Lines{
        "Item                Unit cost Period usage    Usage cost",
        "------------------  --------- ------------   -----------",
        "BEEF PATTY            $  2.50        400.0   $  1,000.00",
        "ONION                 $  0.40         20.3   $      8.10",
        "TOMATO                $  1.25      1,234.5   $  1,543.13",
        "Report total                       1,654.8   $  2,551.23",
        "\f",
    }));

    // The reserved fields of the template are kept and play no part.
    ReportTemplate reserved = demo("STOCKUSE");
    reserved.control.reservedFlag = "Y";
    reserved.control.reservedCode = "7654321";
    reserved.control.reservedConditions = {"D43>100", "X", "", "NONE"};
    reserved.control.reservedA = {"N", "Y", "B", "Y", "LABELS", "Y", "0123456789"};
    EXPECT_EQ(printed(reserved, ThreeItems), printed(demo("STOCKUSE"), ThreeItems));
}

std::string salesItemFile() {
    struct Sold {
        std::string name;
        float price;
        int periodSold;      // D16
        float periodDollars; // D19
    };
    std::vector<SalesItem> items;
    for (const Sold& s : std::vector<Sold>{{"CHEESEBURGER", 6.5f, 120, 780},
                                           {"COFFEE REFILL", 0, 300, 0},
                                           {"FRIES \"LARGE\"", 2.25f, 7, 15.75f}}) {
        SalesItem item = makeSalesItem({s.name, s.price});
        item.fields().setInt16(16, s.periodSold);
        item.fields().setSingle(19, s.periodDollars);
        items.push_back(item);
    }
    return fileContent(items);
}

// The demo comma-separated report: the header line as the file's first row, only the
// priced items (print if D04>0), texts quoted with their quotes doubled, numbers without
// blanks, no comma after the last column, no total lines and no printer codes.
TEST(ReportRun, CommaSeparatedDemoReport) {
    EXPECT_EQ(printed(demo("ITEMSCSV"), salesItemFile()), (Lines{
        "Item,Price,Period sold,Period dollars",
        "\"CHEESEBURGER\",6.50,120,780.00",
        "\"FRIES \"\"LARGE\"\"\",2.25,7,15.75",
    }));
}

// The editor cannot start a cell in column 8 of its view, so a CSV template designed there
// has one blank before its first cell: that blank is no column of its own, while a text
// there is one.
TEST(ReportRun, CommaSeparatedRowsStartWithTheFirstCell) {
    ReportTemplate t = newTemplate('3', "");
    t.control.format = "C";
    t.writeText(0, 8, "Item,Price");
    t.cells[0] = testing::alphaCell(18, "D01");
    t.cells[1] = testing::numericCell("N", 3, 2, false, false, "D04");
    t.placeCell(0, 9);
    t.placeCell(1, 30);
    std::string file = salesItemFile().substr(0, 200);
    EXPECT_EQ(printed(t, file), (Lines{"Item,Price", "\"CHEESEBURGER\",6.50"}));

    t.unplaceCell(0);
    t.writeText(2, 8, "X");
    t.placeCell(0, 10);
    EXPECT_EQ(printed(t, file), (Lines{"Item,Price", "X,\"CHEESEBURGER\",6.50"}));
}

std::string financialDay(const std::string& date, int week, double sales) {
    Record day(fieldTableFor(DataFileCode::Financial));
    day.setText(91, date);
    day.setInt16(93, week);
    day.setDouble(1, sales);
    return day.bytes();
}

// Weekly groups over the financial file: records grouped by week (D93, the financial
// template's default group), sorted by sales inside each week; each group ends with its
// descriptor, its number and its total, the report with its total on a line of its own
// when the label does not fit before the figures. A figure too wide for its picture is
// written whole after "%".
TEST(ReportRun, GroupsWithTheirTotals) {
    ReportTemplate t = newTemplate('5', "");
    t.control.primarySortKey = "D01";
    t.control.printTotals = "Y";
    t.writeText(0, 8, "Date");
    t.writeText(0, 20, "Sales");
    t.cells[0] = testing::alphaCell(8, "D91");
    t.cells[1] = testing::numericCell("N", 6, 2, true, true, "D01");
    t.placeCell(0, 8);
    t.placeCell(1, 18);
    std::string file = financialDay("20261208", 2, 50.25) + financialDay("20261201", 1, 200) +
                       financialDay("20261202", 1, 100.5) + financialDay("20261209", 2, 1234567.891);
    EXPECT_EQ(printed(t, file), (Lines{
        "Date        Sales",
        "",
        "20261202      100.50",
        "20261201      200.00",
        "WEEK 1        300.50",
        "",
        "20261208       50.25",
        "20261209  %1,234,567.89",
        "WEEK 2    %1,234,618.14",
        "",
        "Report total",
        "          %1,234,918.64",
        "\f",
    }));
}

// Shares within the group and of the whole report: GRP and TOT are the totals of the
// records the report prints.
TEST(ReportRun, GroupAndReportTotalsInFormulas) {
    ReportTemplate t = newTemplate('5', "");
    t.cells[0] = testing::alphaCell(8, "D91");
    t.cells[1] = testing::numericCell("P", 3, 1, false, false, "D01/GRP01*100");
    t.cells[2] = testing::numericCell("P", 3, 1, false, false, "D01/TOT01*100");
    t.placeCell(0, 8);
    t.placeCell(1, 17);
    t.placeCell(2, 24);
    t.control.printIf = "D01>0";
    std::string file = financialDay("20261201", 1, 300) + financialDay("20261202", 1, 100) +
                       financialDay("20261203", 1, 0) + financialDay("20261208", 2, 600);
    EXPECT_EQ(printed(t, file), (Lines{
        "",
        "",
        "20261201  75.0%  30.0%",
        "20261202  25.0%  10.0%",
        "WEEK 1",
        "",
        "20261208 100.0%  60.0%",
        "WEEK 2",
        "",
        "\f",
    }));
}

// A report of 80 columns or more gets the printer codes of the block around it; every
// page starts with the header lines, 60 lines to a page.
TEST(ReportRun, PagesOfAWideReport) {
    ReportTemplate t = newTemplate('1', "");
    t.writeText(0, 8, "Item");
    t.writeText(1, 80, "|");
    t.cells[0] = testing::alphaCell(18, "D01");
    t.placeCell(0, 8);
    std::vector<testing::Stock> items;
    for (int i = 1; i <= 120; ++i) items.push_back({"ITEM " + std::to_string(i), 1, 1});
    std::string out = runReport(definitionOf(t), inventoryFile(items)).bytes;
    std::string header = "Item\r\n" + std::string(72, ' ') + "|\r\n";
    ASSERT_EQ(out.substr(0, 3 + header.size()), "<S>" + header);
    EXPECT_EQ(out.substr(out.size() - 4), "\f{R}");
    Lines lines = linesOf(out.substr(3, out.size() - 7));
    ASSERT_EQ(lines.size(), 3u * 2 + 120);
    for (std::size_t page : {0u, 60u, 120u}) EXPECT_EQ(lines[page], page ? "\fItem" : "Item") << page;
    EXPECT_EQ(lines[2], "ITEM 1");
    EXPECT_EQ(lines[59], "ITEM 58");
    EXPECT_EQ(lines[62], "ITEM 59");
    EXPECT_EQ(lines.back(), "ITEM 120");
}

// Printer codes may hold line ends (the settings take "\r" and "\n"): compiled, they
// must leave the file's lines whole, and the run must send them as they were set. A code
// without them is written as it stands.
TEST(ReportRun, PrinterCodesHoldingLineEndsReachThePrinter) {
    ReportTemplate t = newTemplate('1', "");
    t.writeText(0, 8, "Item");
    t.writeText(1, 80, "|");
    t.cells[0] = testing::alphaCell(18, "D01");
    t.placeCell(0, 8);
    const std::size_t plainLines = compiledReportLines(t, storeDictionary(), "<S>{R}").size();
    static const struct {
        std::string codes;  // before, then after
        const char* line9;
        const char* line10;
    } cases[] = {
        {"\r\n!\f\r\n", "\\x0D\\x0A!", "\f\\x0D\\x0A"},
        {std::string("\n\0\0\r", 4), "\\x0A", "\\x0D"},
        {"\\\r\\x0", "\\x5C\\x0D\\x5C", "x0"},  // a backslash beside a line end
        {"\\x4\x1b@", "\\x4", "\x1b@"},              // none: as they stand
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.codes));
        Lines lines = compiledReportLines(t, storeDictionary(), c.codes);
        ASSERT_EQ(linesOf(compiledReportText(lines)).size(), plainLines);
        EXPECT_EQ(lines[8], c.line9);
        EXPECT_EQ(lines[9], c.line10);
        std::string out = runReport(definitionOf(t, c.codes), inventoryFile({{"SALT", 1, 1}})).bytes;
        const std::string before = printerCodesBefore(c.codes), after = printerCodesAfter(c.codes);
        EXPECT_EQ(out.substr(0, before.size() + 4), before + "Item");
        EXPECT_EQ(out.substr(out.size() - after.size() - 1), "\f" + after);
    }
}

// The escaped form of a code is read back only as the compiler writes it.
TEST(ReportRun, ADamagedPrinterCodeLineIsRefused) {
    ReportTemplate t = newTemplate('1', "");
    t.writeText(1, 80, "|");
    Lines lines = compiledReportLines(t, storeDictionary(), "");
    for (const char* line : {"\\x0D\\x0A\\x0D\\x0A", "\\x41\\x0D", "\\x0d!!", "\\x0D\\x0", "ABCD"}) {
        SCOPED_TRACE(line);
        Lines damaged = lines;
        damaged[9] = line;
        std::string error;
        EXPECT_FALSE(readCompiledReport(compiledReportText(damaged), error));
        EXPECT_EQ(error, "line 10: the printer reset text is damaged");
    }
}

// Each operator and each kind of operand, in one numeric cell over one record
// (SALT: cost D43 2, usage D55 8, D44 0).
TEST(ReportRun, OperatorsAndOperands) {
    static const struct {
        const char* formula;
        const char* storageA;
        const char* shown;
    } cases[] = {
        {"D43*D55", "", "   16.00"},
        {"D55/D43", "", "    4.00"},
        {"D55-D43", "", "    6.00"},
        {"-D43+1", "", "   -1.00"},
        {"D43*1.5", "", "    3.00"},
        {"(D43+D55)*2", "", "   20.00"},
        {"D43>1", "", "    1.00"},
        {"D43<1", "", "    0.00"},
        {"D43=2", "", "    1.00"},
        {"D43<>2", "", "    0.00"},
        {"D43>=2", "", "    1.00"},
        {"D43<=1", "", "    0.00"},
        {"D43>1 AND D55<5", "", "    0.00"},
        {"D43>1 OR D55<5", "", "    1.00"},
        {"'A' IN D01", "", "    1.00"},
        {"'Z' IN D01", "", "    0.00"},
        {"D43 IN '123'", "", "    1.00"},  // a number's digits, without its sign position
        {"D01='SALT'", "", "    1.00"},
        {"D01>'PEPPER'", "", "    1.00"},
        {"D01>5", "", "    0.00"},       // a text against a number: its numeric value, 0
        {"STCA*2", "D43+D55", "   20.00"},
        {"TOT55+GRP55", "", "   16.00"},
        {"D55/D44", "", "   *0.00"},      // division by zero: 0 and a mark
        {"D43*.5-.25", "", "    0.75"},  // constants written with no digit before the point
    };
    std::string file = inventoryFile({{"SALT", 2, 8}});
    for (const auto& c : cases) {
        ReportTemplate t = newTemplate('1', "");
        t.cells[0] = testing::numericCell("N", 5, 2, false, false, c.formula);
        t.placeCell(0, 8);
        t.setStorageFormula(0, c.storageA);
        Lines lines = printed(t, file);
        ASSERT_GE(lines.size(), 3u) << c.formula;
        EXPECT_EQ(lines[2], c.shown) << c.formula;
    }
}

// A division by zero is counted and the printout says what the mark means.
TEST(ReportRun, DivisionByZeroIsNoted) {
    ReportTemplate t = newTemplate('1', "");
    t.cells[0] = testing::numericCell("N", 5, 2, false, true, "D55/D44");
    t.placeCell(0, 8);
    t.control.printTotals = "Y";
    ReportOutput out = runReport(definitionOf(t), inventoryFile({{"SALT", 2, 8}, {"PEPPER", 3, 4}}));
    EXPECT_EQ(out.divisionsByZero, 2);
    EXPECT_EQ(linesOf(out.bytes), (Lines{"", "", "   *0.00", "   *0.00", "Report total", "   *0.00",
                                          DivisionByZeroNote, "\f"}));
}

// The three summaries share the summary file: record 1 is the CUR summary, 2 the WTD
// and 3 the PTD summary; each report prints its own record only.
TEST(ReportRun, SummariesReadTheirOwnRecord) {
    std::string file;
    for (const char* name : {"CURRENT DAY", "WEEK TO DATE", "PERIOD TO DATE"}) {
        Record r(fieldTableFor(DataFileCode::CurSummary));
        r.setText(86, name);
        r.setDouble(1, static_cast<double>(std::string(name).size()));
        file += r.bytes();
    }
    for (char code : {'6', '7', '8'}) {
        ReportTemplate t = newTemplate(code, "");
        t.cells[0] = testing::alphaCell(15, "D86");
        t.cells[1] = testing::numericCell("N", 3, 0, false, false, "D01");
        t.placeCell(0, 8);
        t.placeCell(1, 24);
        Lines lines = printed(t, file);
        ASSERT_EQ(lines.size(), 4u) << code;
        EXPECT_EQ(lines[2], code == '6' ? "CURRENT DAY      11" : code == '7' ? "WEEK TO DATE     12" : "PERIOD TO DATE   14");
    }
    // A file without the record gives an empty report.
    ReportTemplate t = newTemplate('8', "");
    t.cells[0] = testing::alphaCell(15, "D86");
    t.placeCell(0, 8);
    EXPECT_EQ(runReport(definitionOf(t), file.substr(0, 720)).recordsRead, 0);
}

// Secondary sort inside equal primary keys, texts compared without their padding, and
// a progress callback that stops the run leaves no output at all.
TEST(ReportRun, SecondarySortAndStop) {
    ReportTemplate t = newTemplate('1', "");
    t.control.primarySortKey = "D43";
    t.control.secondarySortKey = "D01";
    t.cells[0] = testing::alphaCell(6, "D01");
    t.placeCell(0, 8);
    std::string file = inventoryFile({{"PEAR", 2, 0}, {"APPLE", 2, 0}, {"ZUCCHI", 1, 0}});
    EXPECT_EQ(printed(t, file), (Lines{"", "", "ZUCCHI", "APPLE", "PEAR", "\f"}));

    ReportRunOptions stop;
    stop.progressEvery = 1;
    stop.progress = [](int done, int) { return done < 2; };
    ReportOutput out = runReport(definitionOf(t), file, stop);
    EXPECT_TRUE(out.stopped);
    EXPECT_TRUE(out.bytes.empty());
}

}  // namespace
}  // namespace kv
