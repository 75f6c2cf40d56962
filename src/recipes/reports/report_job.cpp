/*
 * Takes the heading once, after the store is held, so pages printed from it carry the same time;
 * endJob follows printing.
 */
#include "recipes/reports/report_job.h"

#include "store/store_access.h"

namespace kv {

void printReportJob(Context& ctx, RetryingPrinter::IllegalFunctionCall rule,
                    const std::function<void(Printer& out, const ReportHeading& heading)>& print) {
    holdStoreForReading(ctx);
    RetryingPrinter printer(ctx, rule);
    print(printer, reportHeading(ctx.state, ctx.clock.now()));
    printer.endJob();
}

}  // namespace kv
