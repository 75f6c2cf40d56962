/*
 * The directory is cut into records of fixed length, kept in file order with no sorting or
 * filtering, and a category's text is turned into its heading.
 */
#include "reports/runner/report_list.h"

#include "common/basic_val.h"
#include "common/blank_trim.h"
#include "platform/run_error.h"
#include "reports/editor/report_template.h"

namespace kv {
std::vector<ReportEntry> readReportDirectory(FileSystem& files, const std::string& dataPath) {
    std::string path = dataPath + "rptdir";
    if (!files.exists(path)) return {};
    std::string bytes = reportedHere([&] { return files.readAll(path); });
    std::vector<ReportEntry> entries;
    // Byte 0 of a record is skipped; the three texts take 2, 30 and 8 bytes from offsets 1, 3 and
    // 33.
    for (std::size_t at = 0; at + ReportDirectoryRecordLength <= bytes.size(); at += ReportDirectoryRecordLength)
        entries.push_back({std::string(trimBlanks(bytes.substr(at + 1, 2))), std::string(trimBlanks(bytes.substr(at + 3, 30))),
                           std::string(trimBlanks(bytes.substr(at + 33, 8)))});
    return entries;
}

std::string categoryHeading(const std::string& category) {
    // A value outside 1 to 8 keeps its own text in the heading, not the number read from it.
    int n = static_cast<int>(basicVal(category));
    if (n >= 1 && n <= 8) return std::to_string(n) + " " + dataFileName(static_cast<char>('0' + n));
    return "Category " + std::string(trimBlanks(category));
}

}  // namespace kv
