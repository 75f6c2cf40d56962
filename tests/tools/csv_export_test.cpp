/*
 * Turns store records built in memory into CSV text and compares headers, chosen cells and line
 * ends. The helper exported writes the bytes into a temporary folder and reads them back through a
 * RecordFile, so the file name decides the layout. Its text is then cut up by line and firstCells,
 * so that a test can state just the cells it is about.
 */
#include "tools/lib/csv_export.h"

#include <gtest/gtest.h>

#include <sstream>

#include "store/field_description.h"
#include "store/financial_day.h"
#include "store/staged_item.h"
#include "support/temp_dir.h"
#include "tools/lib/store_builders.h"

namespace kv {
namespace {

std::string exported(const std::string& content, const char* name, const FieldLabels& labels = {}) {
    kv::testing::TempDir dir;
    dir.write(name, content);
    PosixFileSystem files;
    // The name must be one that storeFileKindOf knows, since the result is used at once for the
    // record length.
    const StoreFileInfo* kind = storeFileKindOf(name);
    RecordFile file(files, dir.file(name), kind->layout->recordLength(), RecordAccess::ReadOnly);
    std::ostringstream out;
    exportCsv(file, *kind, out, labels);
    return out.str();
}

// The n-th line (from 0) of a CSV text, without its line end.
std::string line(const std::string& csv, int n) {
    std::istringstream in(csv);
    std::string l;
    for (int i = 0; i <= n; ++i) std::getline(in, l);
    // getline cuts at the newline, so the carriage return of the CSV line end is still there.
    if (!l.empty() && l.back() == '\r') l.pop_back();
    return l;
}

// The first `count` cells of a CSV line.
std::string firstCells(const std::string& l, int count) {
    std::size_t at = 0;
    bool quoted = false;
    for (; at < l.size(); ++at) {
        if (l[at] == '"') quoted = !quoted;
        if (l[at] == ',' && !quoted && --count == 0) break;
    }
    return l.substr(0, at);
}

TEST(CsvExport, SalesItemsWithTheirDataNumbersAndDecodedFields) {
    // Byte 82 is e acute in code page 437 and must come out as the UTF-8 bytes C3 A9; the comma
    // and the quotes make the cell a quoted one.
    SalesItem burger = makeSalesItem({"CAF\x82 BURGER, \"XL\"", 8.99f, 7, 1, 101, "B", {3, 0, 1, 26.97f, 0}});
    SalesItem blank;
    std::string csv = exported(fileContent(std::vector<SalesItem>{burger, blank}) + "xyz", "kvditem.1");
    EXPECT_EQ(firstCells(line(csv, 0), 7),
              "Record,D1 Sales item name,D2 PLU number,D3 Department,D4 Selling price,D5 Recipe number,"
              "D6 Cur day qty sold");
    EXPECT_EQ(firstCells(line(csv, 1), 6), "1,\"CAF\xC3\xA9 BURGER, \"\"XL\"\"\",101,1,8.99,7");
    EXPECT_EQ(firstCells(line(csv, 2), 6), "2,,0,0,0,0");
    EXPECT_NE(line(csv, 1).find(",3,0,1,26.97,0,"), std::string::npos);  // the pending group
    EXPECT_EQ(line(csv, 3), "");  // the partial record at the end is no row
    EXPECT_EQ(csv.substr(csv.size() - 2), "\r\n");
}

TEST(CsvExport, OtherLayoutsAndTheStoresOwnLabels) {
    SalesItem item;
    item.setPending({2, 1, 0, 0.5f, 0});
    std::string csv = exported(StagedItem(12, item).bytes(), "KVDITEM.$$$");
    EXPECT_EQ(line(csv, 0),
              "Record,F1 Item number,F2 Pending qty sold,F3 Pending qty wasted,F4 Pending qty promotion,"
              "F5 Pending dollars sold,F6 Pending dollars promotion");
    EXPECT_EQ(line(csv, 1), "1,12,2,1,0,0.5,0");

    FinancialFieldDescription net;
    net.setDescription("Net sales");
    FieldLabels labels = financialLabels(net.bytes());
    EXPECT_EQ(labels, (FieldLabels{{1, "Net sales"}}));
    FinancialDay day;
    day.setFigure(1, 1234.56);
    day.setFigure(11, 0.1);
    std::string fin = exported(day.bytes(), "KVDFIN.1", labels);
    // The store labels figure 1 itself; figure 2 has no such label and keeps the built-in one.
    EXPECT_EQ(firstCells(line(fin, 0), 3), "Record,D1 Net sales,D2 Financial figure 2");
    EXPECT_EQ(firstCells(line(fin, 1), 2), "1,1234.56");
    EXPECT_NE(line(fin, 1).find(",0.1,"), std::string::npos);
}

TEST(CsvExport, Cells) {
    EXPECT_EQ(csvCell("PLAIN"), "PLAIN");
    EXPECT_EQ(csvCell(" LEAD"), "\" LEAD\"");
    EXPECT_EQ(csvCell("A\"B"), "\"A\"\"B\"");
    EXPECT_EQ(csvCell("A\nB"), "\"A\nB\"");
}

}  // namespace
}  // namespace kv
