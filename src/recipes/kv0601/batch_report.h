// Function 2 of the batch recipe program: the batch recipe report. Every batch with a
// line, its ingredients in two columns at batch unit cost on a wide page, closed by the
// batch cost and the theoretical yield in the batch item's unit. Only reads the files,
// each record once at most.
#pragma once

#include <string_view>

#include "platform/printer.h"
#include "recipes/costing/ingredient_files.h"
#include "recipes/reports/report_heading.h"
#include "store/recipe_records.h"
#include "store/view_file.h"

namespace kv {

// Prints the report: the printer codes' first three characters, pages of batches (one
// never split over a page), then a form feed and the printer codes' characters 4 to 6.
void printBatchReport(Printer& out, const ViewFile<BatchRecipe>& batches, const IngredientFiles& ingredients,
                      const ReportHeading& heading, std::string_view printerCodes);

}  // namespace kv
