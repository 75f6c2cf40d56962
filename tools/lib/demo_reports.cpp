/*
 * Builds the demo store's two report templates in memory and encodes them as files. A template
 * starts from newTemplate, then gets its heading texts, its cells and their places; the first
 * number given to placeCell is the cell's index in the cells list. demoReportFiles encodes what
 * demoReports returns, so names and content have one source.
 */
#include "tools/lib/demo_reports.h"

#include "reports/editor/template_file.h"

namespace kv {
namespace {

PrintCell alphaCell(int length, const std::string& dataNumber) {
    // The length is written with at least two digits: 8 gives "08", 18 gives "18".
    return {"A", (length < 10 ? "0" : "") + std::to_string(length), dataNumber, " ", " ", ""};
}

PrintCell numericCell(const char* type, int left, int right, bool commas, bool totals, const std::string& formula) {
    return {type, std::to_string(left), std::to_string(right), commas ? "Y" : "N", totals ? "Y" : "N", formula};
}

// Each item's current cost, its usage this period and what that usage cost (a storage
// cell), with totals of the usage and its cost, sorted by item name.
ReportTemplate inventoryValue(const std::string& dataPath) {
    ReportTemplate t = newTemplate('1', dataPath);
    t.control.title = "Inventory usage and cost";
    t.control.printTotals = "Y";
    t.control.primarySortKey = "D01";
    t.writeText(0, 8, "Item");
    t.writeText(0, 28, "Unit cost");
    t.writeText(0, 38, "Period usage");
    t.writeText(0, 54, "Usage cost");
    t.writeText(1, 8, std::string(18, '-'));
    t.writeText(1, 28, std::string(9, '-'));
    t.writeText(1, 38, std::string(12, '-'));
    t.writeText(1, 53, std::string(11, '-'));
    t.cells[0] = alphaCell(18, "D01");
    t.cells[1] = numericCell("D", 3, 2, false, false, "D43");
    t.cells[2] = numericCell("N", 5, 1, true, true, "D55");
    // This cell prints the storage cell STCA instead of a data number. setStorageFormula below
    // gives it D43*D55, so a unit cost of 2.50 and a usage of 10.0 come to 25.00.
    t.cells[3] = numericCell("D", 6, 2, true, true, "STCA");
    t.placeCell(0, 8);
    t.placeCell(1, 30);
    t.placeCell(2, 42);
    t.placeCell(3, 53);
    t.setStorageFormula(0, "D43*D55");
    return t;
}

// Every priced sales item with its price and this period's sales, for a spreadsheet.
ReportTemplate salesItemsCsv(const std::string& dataPath) {
    ReportTemplate t = newTemplate('3', dataPath);
    t.control.title = "Sales items for a spreadsheet";
    t.control.format = "C";
    t.control.printIf = "D04>0";
    // One text holds all four titles, so their order must follow that of the cells below.
    t.writeText(0, 8, "Item,Price,Period sold,Period dollars");
    t.cells[0] = alphaCell(18, "D01");
    t.cells[1] = numericCell("N", 4, 2, false, false, "D04");
    t.cells[2] = numericCell("N", 5, 0, false, true, "D16");
    t.cells[3] = numericCell("N", 6, 2, false, true, "D19");
    t.placeCell(0, 8);
    t.placeCell(1, 28);
    t.placeCell(2, 37);
    t.placeCell(3, 44);
    return t;
}

}  // namespace

std::vector<DemoReport> demoReports(const std::string& dataPath) {
    return {{"STOCKUSE", inventoryValue(dataPath)}, {"ITEMSCSV", salesItemsCsv(dataPath)}};
}

std::vector<std::pair<std::string, std::string>> demoReportFiles(const std::string& dataPath) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const DemoReport& r : demoReports(dataPath)) files.emplace_back(r.name + ".RPT", encodeTemplate(r.report));
    return files;
}

}  // namespace kv
