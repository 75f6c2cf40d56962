/*
 * Opens the batch files, then gives the dispatcher one callback for each function, in the order of
 * the function numbers. The callbacks use the open files by reference, so the files have to stay
 * alive until the dispatch returns.
 */
#include "recipes/kv0601/batch_program.h"

#include "recipes/kv0601/batch_maintenance.h"
#include "recipes/kv0601/batch_report.h"
#include "recipes/program_functions.h"
#include "recipes/reports/report_job.h"
#include "store/store_access.h"

namespace kv {

void BatchProgram::run(Context& ctx) {
    ctx.console.cls();
    // Functions 1 and 3 can write records and are named for the hold; function 2 just reads and is
    // not.
    BatchFiles files = openMaintainedFiles<BatchRecipe>(ctx, holdStoreForFunction(ctx, {1, 3}));
    auto maintain = [&](BatchMaintenance::Mode mode) { BatchMaintenance(ctx, files, mode).run(); };
    dispatchProgramFunctions(ctx, {[&] { maintain(BatchMaintenance::Mode::Maintenance); },
                                   [&] {
                                       printReportJob(ctx, RetryingPrinter::IllegalFunctionCall::Fails,
                                                      [&](Printer& out, const ReportHeading& heading) {
                                                          printBatchReport(out, files.records, files.ingredients(),
                                                                           heading, ctx.state.PrinterCodes);
                                                      });
                                   },
                                   [&] { maintain(BatchMaintenance::Mode::Review); }});
}

}  // namespace kv
