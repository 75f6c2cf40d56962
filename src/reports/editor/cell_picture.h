// The picture a print cell places on the format line, built from its attributes: a
// string field as wide as an alpha cell, or the digits, thousands separators, dollar sign,
// decimals and percent sign of a numeric cell.
#pragma once

#include <string>

#include "reports/editor/report_template.h"

namespace kv {

// Alpha cell of length n: "!" for 1, else a backslash, n - 2 dashes and a backslash
// (empty for a length below 1). Numeric cell: L = digits left (size, 0 to 8) and R =
// digits right (data, 0 to 3), each held to its range; "#" per digit with a "," before
// every third digit from the right unless commas is "N", "$" in front for a dollar
// cell, "." and R "#" when R > 0, "%" at the end for a percent cell.
std::string cellPicture(const PrintCell& cell);

}  // namespace kv
