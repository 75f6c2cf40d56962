// The printer codes of the shared state (`PrinterCodes`): characters 1 to 3 are sent to
// the printer before a report, 4 to 6 after it. A code shorter than its three places has
// them filled with character 0, which is no part of the code: only the characters set
// are sent, so a code cannot end in character 0.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// The code sent before a report: characters 1 to 3, less the filling at their end.
std::string printerCodesBefore(std::string_view printerCodes);
// The code sent after a report: characters 4 to 6, less the filling at their end.
std::string printerCodesAfter(std::string_view printerCodes);

}  // namespace kv
