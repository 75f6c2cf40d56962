// One printed report of a recipe program from start to end: the store held for reading,
// the heading taken from the block and the clock, the report printed through the
// retrying printer (the printer dialog on a fault), the job ended.
#pragma once

#include <functional>

#include "common/context.h"
#include "recipes/reports/report_heading.h"
#include "recipes/reports/retrying_printer.h"

namespace kv {

void printReportJob(Context& ctx, RetryingPrinter::IllegalFunctionCall rule,
                    const std::function<void(Printer& out, const ReportHeading& heading)>& print);

}  // namespace kv
