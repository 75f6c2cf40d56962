/*
 * Clears the screen, opens the sub-recipe files and hands the dispatcher one callable for each
 * function; the screen and both reports work on those same open files by reference.
 */
#include "recipes/kv0602/sub_recipe_program.h"

#include "recipes/kv0602/sub_recipe_maintenance.h"
#include "recipes/kv0602/sub_recipe_reports.h"
#include "recipes/program_functions.h"
#include "recipes/reports/report_job.h"
#include "store/store_access.h"

namespace kv {

void SubRecipeProgram::run(Context& ctx) {
    ctx.console.cls();
    SubRecipeFiles files = openMaintainedFiles<SubRecipe>(ctx, holdStoreForFunction(ctx, {1}));
    // Both reports run as print jobs with the Fails setting for illegal function calls, where the
    // recipe program KV0603 passes Ignored.
    auto report = [&](const std::function<void(Printer&, const ReportHeading&)>& print) {
        printReportJob(ctx, RetryingPrinter::IllegalFunctionCall::Fails, print);
    };
    // The place in this list is the function number, so reordering the entries would change what
    // the main menu starts.
    dispatchProgramFunctions(
        ctx, {[&] { SubRecipeMaintenance(ctx, files).run(); },
              [&] {
                  report([&](Printer& out, const ReportHeading& heading) {
                      printSubRecipeListing(out, files.records, files.ingredients(), heading,
                                            ctx.state.PrinterCodes);
                  });
              },
              [&] {
                  report([&](Printer& out, const ReportHeading& heading) {
                      printSubRecipeQuickReference(out, files.records, files.ingredients(), heading);
                  });
              }});
}

}  // namespace kv
