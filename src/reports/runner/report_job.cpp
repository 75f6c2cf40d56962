/*
 * Running and delivering are separate steps: prepareReport() keeps the whole output in memory, and
 * deliverReport() writes those bytes without running the report again. The caller has to look at
 * `output.stopped` between the two, because deliverReport() does not.
 */
#include "reports/runner/report_job.h"

#include "common/error_handler.h"
#include "platform/run_error.h"

namespace kv {

std::optional<PreparedReport> prepareReport(Context& ctx, const std::string& name, const ReportRunOptions& options,
                                            std::string& message) {
    auto definition = loadReportDefinition(ctx.files, ctx.state.DataPath, name, message);
    if (!definition) return std::nullopt;
    std::string dataFile = ctx.storeFile(definition->baseName);
    if (!ctx.files.exists(dataFile)) {
        message = "The data file " + definition->baseName + "." + ctx.state.StoreSuffix + " of " + name +
                  " is not in the data folder";
        return std::nullopt;
    }
    std::string bytes = reportedHere([&] { return ctx.files.readAll(ctx.files.resolve(dataFile)); });
    // The definition moves first and the run reads it from its new place; the old one no longer
    // holds it.
    PreparedReport prepared{std::move(*definition), {}};
    prepared.output = runReport(prepared.definition, bytes, options);
    return prepared;
}

bool deliverReport(Context& ctx, const PreparedReport& report, const ReportFolders& folders, std::string& message) {
    const ReportDefinition& d = report.definition;
    if (!d.commaSeparated()) {
        // The step holds just the write and the end of the job, so repeating it sends the same
        // bytes again.
        printingStep(ctx, [&] {
            ctx.printer.write(report.output.bytes);
            ctx.printer.endJob();
        });
        message = reportSummary(report, "printed");
        return true;
    }
    auto file = csvDestination(d.tpl.control.outputPath(), d.name, folders, message);
    if (!file) return false;
    reportedHere([&] { ctx.files.replaceContent(*file, report.output.bytes); });
    message = reportSummary(report, "written to " + *file);
    return true;
}

std::string reportSummary(const PreparedReport& report, const std::string& where) {
    const ReportOutput& o = report.output;
    std::string text = report.definition.name + " " + where + ": " + std::to_string(o.recordsPrinted) + " of " +
                       std::to_string(o.recordsRead) + " records";
    // A CSV file carries neither mark nor note for these divisions, so this line is where they are
    // told.
    if (o.divisionsByZero) text += ", " + std::to_string(o.divisionsByZero) + " divisions by zero shown as 0";
    return text;
}

}  // namespace kv
