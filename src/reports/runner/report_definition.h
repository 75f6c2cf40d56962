// A report ready to run: its template (title, header lines, cells, control information)
// and its compiled report file, read from the data folder and checked against each other
// and against the dictionary table of the report's data file. Anything the runner cannot
// run faithfully is refused here with a message that says what to do, so that a report
// that starts always runs to its end.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "reports/editor/report_template.h"
#include "reports/runner/compiled_report_file.h"
#include "store/field_table.h"

namespace kv {

struct ReportDefinition {
    std::string name;
    ReportTemplate tpl;
    CompiledReport compiled;
    const FieldTable* table = nullptr;  // the dictionary table of the data file
    std::string baseName;               // the store file read: "KVDINVT", ... "KVDSUMM"
    int summaryRecord = 0;              // 1, 2, 3 for the CUR, WTD, PTD summaries; 0 otherwise
    std::array<int, 26> cellDataNumber{};  // the data number an alpha cell shows, 0 none

    bool commaSeparated() const { return tpl.control.commaSeparated(); }
    bool printTotals() const { return !tpl.control.printTotals.empty() && tpl.control.printTotals[0] == 'Y'; }
};

// Reads report `name` from `dataPath`. Returns nothing and sets `message` when the report
// cannot run: no such template, a template or compiled file in error, the two out of
// step, a data number the data file does not have, or a keyword this runner does not run.
std::optional<ReportDefinition> loadReportDefinition(FileSystem& files, const std::string& dataPath,
                                                     const std::string& name, std::string& message);

// The checks alone, over a template and compiled file already read (for tests and for
// the loader).
bool checkReportDefinition(ReportDefinition& report, std::string& message);

}  // namespace kv
