// The compiled report file "name.PRE": the form of a checked template that the
// report-running program executes. It maps the data numbers, keywords and print cells the
// report uses, carries the pictures and text segments of the format line, the compiled
// formulas of every cell and the condition, and the report's constants.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reports/compiler/data_dictionary.h"
#include "reports/editor/report_template.h"

namespace kv {

// The lines of the compiled report file of `tpl` (which must have passed the check), in
// file order. `printerCodes` is the printer control text of the shared state: its
// characters 1 to 3 set a wide report up, 4 to 6 reset the printer after it.
std::vector<std::string> compiledReportLines(const ReportTemplate& tpl, const ReportDictionary& dictionary,
                                             std::string_view printerCodes);

// The file's bytes: every line ended by carriage return and line feed.
std::string compiledReportText(const std::vector<std::string>& lines);

}  // namespace kv
