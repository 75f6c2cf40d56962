// The pictures of a report's print cells: the suite's pictures plus the two characters
// only reports use, "," (a thousands separator among the "#" of a number field) and a
// leading "$". A picture with a backslash or "!" is a text field; any other is a number
// field with what stands before and after it (the "$", a "%" of a percent cell) copied.
#pragma once

#include <string>
#include <string_view>

#include "reports/runner/report_value.h"

namespace kv {

// `value` through `picture`. A number field writes its digits with a "," between each
// group of three when the picture holds one, right-aligned in the positions the picture
// gives (its "#" and ","); a value too wide is written whole after a "%" and the line
// grows, as every picture of the suite does. With `separators` false the commas are left
// out (a comma-separated file, where a comma would split the field).
std::string formatReportPicture(std::string_view picture, const ReportValue& value, bool separators = true);

// Marks a number worked out from a division by zero (shown as 0): the blank just before
// the number becomes "*", or a "*" goes in front when there is none.
std::string markDivisionByZero(std::string formatted);

}  // namespace kv
