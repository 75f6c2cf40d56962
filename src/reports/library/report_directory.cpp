/*
 * Rebuilds the report directory from the files of the data folder. Title files and templates are
 * first read into entries, the entries are then laid out as fixed-length records by category, and
 * the result is saved as one file. Nothing is kept between calls.
 */
#include "reports/library/report_directory.h"

#include "common/basic_val.h"
#include "common/dir_picker.h"
#include "platform/run_error.h"
#include "reports/editor/report_template.h"
#include "reports/library/report_file_names.h"
#include "store/store_transaction.h"

namespace kv {
namespace {

// The first `count` lines of a text file, ended by CR LF (a lone CR or LF ends a line too).
std::vector<std::string> firstLines(const std::string& bytes, std::size_t count) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (lines.size() < count && start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        // Steps over CR LF as one line end: in "A", CR, LF, "B" the end is at 1 and the next line
        // starts at 3. Stepping by 1 there would add an empty line.
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    // Fills up with empty lines, so the caller can index all `count` of them even for an empty
    // file.
    lines.resize(count);
    return lines;
}

}  // namespace

std::vector<ReportEntry> gatherReportEntries(FileSystem& files, const std::string& dataPath) {
    std::vector<ReportEntry> entries;
    for (const std::string& file : DIRSUB(files, dataPath + "KV0RP*.TTL")) {
        std::string titleFile = dataPath + baseName(file) + ".ttl";
        if (!files.exists(titleFile)) continue;
        auto lines = firstLines(reportedHere([&] { return files.readAll(titleFile); }), 3);
        // The file has the order title, name, category; the entry wants the category first.
        entries.push_back({lines[2], lines[0], lines[1]});
    }
    for (const std::string& file : DIRSUB(files, dataPath + "*.PRE")) {
        std::string name = baseName(file);
        std::string templateFile = dataPath + name + ".RPT";
        // A compiled report cannot run without its template.
        if (!files.exists(templateFile)) continue;
        // Padding to 79 keeps the cuts below in range for a short or empty template: 49 + 30 = 79.
        std::string record =
            fitted(reportedHere([&] { return files.open(templateFile, OpenMode::ReadOnly)->readAt(0, 79); }), 79);
        entries.push_back({record.substr(1, 2), record.substr(49, 30), name});
    }
    return entries;
}

std::string reportDirectoryRecords(const std::vector<ReportEntry>& entries) {
    std::string records;
    // One pass per category keeps the listing order inside each group, which an unstable sort
    // might not. A record is 1 + 2 + 30 + 8 = 41 bytes.
    for (int category = 0; category <= 9; ++category)
        for (const ReportEntry& e : entries)
            if (basicVal(e.category) == category)
                records += " " + fitted(e.category, 2) + fitted(e.title, 30) + fitted(e.name, 8);
    return records;
}

void rebuildReportDirectory(FileSystem& files, const std::string& dataPath) {
    // All records are ready before the save, so a failure while reading leaves the old directory
    // as it was.
    std::string records = reportDirectoryRecords(gatherReportEntries(files, dataPath));
    reportedHere([&] { saveContent(files, dataPath + "rptdir", records); });
}

}  // namespace kv
