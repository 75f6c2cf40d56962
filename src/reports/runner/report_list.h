// The reports the operator can run, as the report directory "rptdir" lists them: by
// category 0 to 9 and, within a category, in the directory's order. The runner shows
// them under the name of their category (the data file of a custom report).
#pragma once

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "reports/library/report_directory.h"

namespace kv {

// The entries of `dataPath` + "rptdir" (41-byte records; a partial record at the end is
// none), texts with their padding removed. A missing directory lists nothing.
std::vector<ReportEntry> readReportDirectory(FileSystem& files, const std::string& dataPath);

// The heading of a category: the data file's name for 1 to 8 ("1 Inventory"), else the
// number alone ("Category 0").
std::string categoryHeading(const std::string& category);

}  // namespace kv
