// Running a report over the records of its data file: every record's storage cells are
// worked out A to Z and the print-if condition chooses the records; the chosen ones are
// put in order (group data number, primary and secondary sort key, record number); the
// report and group totals are summed over them; then each record's print cells are
// evaluated and set into the format line. A standard report becomes a printout (header
// lines on every page, group total lines, the report total line, the printer texts around
// it), a comma-separated one the lines of a CSV file. Nothing is sent anywhere here: the
// caller gets the whole output, so a run that stops or fails leaves nothing half printed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "reports/runner/report_definition.h"

namespace kv {

inline constexpr int ReportPageLines = 60;  // printed lines on one page, header lines included

struct ReportRunOptions {
    // Called now and then with the records worked through and their count; returning
    // false stops the run (F1). Nothing: the run goes to its end.
    std::function<bool(int done, int total)> progress;
    int progressEvery = 50;
};

struct ReportOutput {
    bool stopped = false;       // the progress callback stopped the run
    std::string bytes;          // the printout (code page 437) or the CSV file (UTF-8)
    int recordsRead = 0;
    int recordsPrinted = 0;
    int divisionsByZero = 0;    // cells shown as 0 because of a division by zero
};

// Runs `report` over `fileBytes`, the whole data file (records of the table's length; a
// partial record at the end is not a record). A summary report reads only its record.
ReportOutput runReport(const ReportDefinition& report, std::string_view fileBytes, const ReportRunOptions& options = {});

// The note a printout ends with when a cell was shown as 0 for a division by zero.
inline constexpr const char* DivisionByZeroNote = "* division by zero: the value is shown as 0";

}  // namespace kv
