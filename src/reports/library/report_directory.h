// The report directory file "rptdir": one 41-byte record per report the operator can
// run, pre-packaged (a title file "KV0RP*.TTL") or custom (a compiled report "*.PRE" with
// its template), grouped by category 0 to 9. It is rebuilt whole from what the data
// folder holds, so it always lists exactly the reports present.
#pragma once

#include <string>
#include <vector>

#include "platform/file_system.h"

namespace kv {

inline constexpr std::size_t ReportDirectoryRecordLength = 41;

struct ReportEntry {
    std::string category;  // its numeric value 0 to 9 groups the reports
    std::string title;
    std::string name;
    friend bool operator==(const ReportEntry&, const ReportEntry&) = default;
};

// The reports of the data folder `dataPath`: first one per title file "KV0RP*.TTL" (its
// first three lines are the title, the name and the category; a missing line is empty),
// then one per compiled report "*.PRE" whose template file is there (the category at
// bytes 2 and 3 of the template, the title at bytes 50 to 79, the name its base name),
// each in listing order.
std::vector<ReportEntry> gatherReportEntries(FileSystem& files, const std::string& dataPath);

// The directory's records: for each category 0 to 9 the entries of that category in
// their order; an entry whose category is no whole number 0 to 9 gets no record. Each
// record is a space (a byte the report-running program owns), the category (2), the
// title (30) and the name (8), padded with spaces or cut.
std::string reportDirectoryRecords(const std::vector<ReportEntry>& entries);

// Gathers the entries and replaces `dataPath` + "rptdir" with their records.
void rebuildReportDirectory(FileSystem& files, const std::string& dataPath);

}  // namespace kv
