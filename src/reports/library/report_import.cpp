#include "reports/library/report_import.h"

#include "common/dir_picker.h"
#include "platform/run_error.h"
#include "reports/library/report_file_names.h"
#include "store/store_transaction.h"

namespace kv {
namespace {

constexpr std::uint64_t BlockLimit = 20480;

}  // namespace

void copyFileExactly(FileSystem& files, const std::string& from, const std::string& to) {
    files.replaceContent(to, readFileExactly(files, from));
}

std::string readFileExactly(FileSystem& files, const std::string& from) {
    std::string bytes;
    {
        auto source = reportedHere([&] { return files.open(from, OpenMode::ReadOnly); });
        std::uint64_t length = source->size();
        std::uint64_t blocks = length / BlockLimit + 1;
        std::uint64_t block = length / blocks;
        std::uint64_t at = 0;
        reportedHere([&] {
            for (std::uint64_t i = 0; i < blocks; ++i, at += block)
                bytes += source->readAt(at, static_cast<std::size_t>(block));
            bytes += source->readAt(at, static_cast<std::size_t>(length - at));
        });
        if (bytes.size() != length) throw RunError(failure::PathFileAccess, "the file changed while copied: " + from);
    }
    return bytes;
}

bool mediumHoldsReports(FileSystem& files, const std::string& medium) {
    return !DIRSUB(files, medium + "*.TTL").empty() || !DIRSUB(files, medium + "*.RPT").empty();
}

std::optional<std::string> findReportMedium(FileSystem& files, const std::string& folder) {
    if (mediumHoldsReports(files, folder)) return folder;
    std::optional<std::string> found;
    for (const std::string& inside : files.listFolders(folder)) {
        std::string candidate = folder + inside + "/";
        if (!mediumHoldsReports(files, candidate)) continue;
        if (found) return std::nullopt;
        found = candidate;
    }
    return found;
}

void importReports(FileSystem& files, const std::string& medium, const std::string& dataPath,
                   const std::string& programPath) {
    // The data folder's files land together: a template never without its compiled report.
    StoreTransaction copies(files, dataPath);
    for (const std::string& file : DIRSUB(files, medium + "*.RPT")) {
        std::string name = baseName(file);
        if (!files.exists(medium + name + ".RPT")) continue;
        copies.replaceContent(dataPath + name + ".RPT", readFileExactly(files, medium + name + ".RPT"));
        if (files.exists(medium + name + ".PRE"))
            copies.replaceContent(dataPath + name + ".PRE", readFileExactly(files, medium + name + ".PRE"));
        else
            copies.remove(dataPath + name + ".PRE");
    }
    for (const std::string& file : DIRSUB(files, medium + "*.TTL"))
        copies.replaceContent(dataPath + file, readFileExactly(files, medium + file));
    copies.commit();
    for (const std::string& file : DIRSUB(files, medium + "KV0RP*.EXE"))
        copyFileExactly(files, medium + file, programPath + file);
}

}  // namespace kv
