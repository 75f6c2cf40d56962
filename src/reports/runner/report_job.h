// One run of a report from the data folder, as both the runner's screen and the command
// line do it: the report read and checked, its data file read once, the report run, and
// its output delivered (a printout to the printer, a comma-separated file to where its
// output path leads, or to a file or standard output chosen on the command line).
#pragma once

#include <optional>
#include <string>

#include "common/context.h"
#include "reports/runner/report_destination.h"
#include "reports/runner/report_run.h"

namespace kv {

struct PreparedReport {
    ReportDefinition definition;
    ReportOutput output;
};

// Reads report `name` and runs it over its data file (`DataPath` + base name + "." +
// `StoreSuffix`). Nothing, with `message`, when the report cannot run or its data file is
// not there; a stopped run comes back with `output.stopped`.
std::optional<PreparedReport> prepareReport(Context& ctx, const std::string& name, const ReportRunOptions& options,
                                            std::string& message);

// Delivers a finished report to its own destination: a standard report to the printer
// (one printing step: the printer dialog runs it again whole), a comma-separated one to
// its CSV file inside the allowed folders. Returns what the operator is told; false
// (with that message) when the file may not be written there.
bool deliverReport(Context& ctx, const PreparedReport& report, const ReportFolders& folders, std::string& message);

// The line that tells how a run went: what was printed or written and how many records.
std::string reportSummary(const PreparedReport& report, const std::string& where);

}  // namespace kv
