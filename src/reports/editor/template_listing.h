// The printed listing of a template (Ctrl P): its report control information, storage
// cells, header and format lines under the rulers with the cell map, and print cells.
#pragma once

#include <string>

#include "common/context.h"
#include "reports/editor/report_template.h"

namespace kv {

// The listing as the printer gets it: the first three characters of `printerCodes`, the
// five sections, a form feed.
std::string templateListing(const ReportTemplate& tpl, const std::string& printerCodes);

// Prints the listing; a printer that is not ready gets the retry dialog.
void printTemplateListing(Context& ctx, const ReportTemplate& tpl);

}  // namespace kv
