// Small reports for the runner's tests: a template made as the editor makes it, put
// through the template file and the compiler as the suite does, and read back as the
// runner reads it; the records it runs over are built with the store builders.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/compiler/compiled_report.h"
#include "reports/editor/template_file.h"
#include "reports/runner/report_definition.h"
#include "reports/runner/report_run.h"
#include "tools/lib/store_builders.h"

namespace kv::testing {

inline PrintCell alphaCell(int length, const std::string& dataNumber) {
    return {"A", (length < 10 ? "0" : "") + std::to_string(length), dataNumber, " ", " ", ""};
}

inline PrintCell numericCell(const char* type, int left, int right, bool commas, bool totals,
                             const std::string& formula) {
    return {type, std::to_string(left), std::to_string(right), commas ? "Y" : "N", totals ? "Y" : "N", formula};
}

// The template as the compiler loads it from its file.
inline ReportTemplate throughFile(const ReportTemplate& t) {
    ReportTemplate loaded;
    EXPECT_TRUE(decodeTemplate(encodeTemplate(t), loaded));
    return loaded;
}

inline std::string compiledText(const ReportTemplate& t, const std::string& printerCodes = "<S>{R}") {
    return compiledReportText(compiledReportLines(throughFile(t), storeDictionary(), printerCodes));
}

// The report ready to run; a check that refuses it fails the test.
inline ReportDefinition definitionOf(const ReportTemplate& t, const std::string& printerCodes = "<S>{R}") {
    ReportDefinition d;
    d.name = "TEST";
    d.tpl = throughFile(t);
    std::string error;
    auto compiled = readCompiledReport(compiledText(t, printerCodes), error);
    EXPECT_TRUE(compiled) << error;
    if (compiled) d.compiled = *compiled;
    std::string message;
    EXPECT_TRUE(checkReportDefinition(d, message)) << message;
    return d;
}

// The output split at its line ends; a form feed stays at the start of the line after it.
inline std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

struct Stock {
    std::string name;
    float cost;   // D43, the current cost per inventory unit
    float usage;  // D55, this period's usage
};

inline std::string inventoryFile(const std::vector<Stock>& items) {
    std::vector<InventoryItem> records;
    for (const Stock& s : items) {
        InventoryItem item = makeInventoryItem({s.name, "EA", "EA", 1, {}, s.cost});
        item.fields().setSingle(43, s.cost);
        item.fields().setSingle(55, s.usage);
        records.push_back(item);
    }
    return fileContent(records);
}

inline std::vector<std::string> printed(const ReportTemplate& t, const std::string& fileBytes,
                                        const std::string& printerCodes = "<S>{R}") {
    return linesOf(runReport(definitionOf(t, printerCodes), fileBytes).bytes);
}

}  // namespace kv::testing
