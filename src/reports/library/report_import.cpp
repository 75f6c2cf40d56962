#include "reports/library/report_import.h"

#include "common/dir_picker.h"
#include "platform/run_error.h"
#include "reports/library/report_file_names.h"

namespace kv {
namespace {

constexpr std::uint64_t BlockLimit = 20480;

}  // namespace

void copyFileExactly(FileSystem& files, const std::string& from, const std::string& to) {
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
    reportedHere([&] { files.replaceContent(to, bytes); });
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
    for (const std::string& file : DIRSUB(files, medium + "*.RPT")) {
        std::string name = baseName(file);
        if (!files.exists(medium + name + ".RPT")) continue;
        copyFileExactly(files, medium + name + ".RPT", dataPath + name + ".RPT");
        if (files.exists(medium + name + ".PRE"))
            copyFileExactly(files, medium + name + ".PRE", dataPath + name + ".PRE");
        else
            files.remove(dataPath + name + ".PRE");
    }
    for (const std::string& file : DIRSUB(files, medium + "*.TTL"))
        copyFileExactly(files, medium + file, dataPath + file);
    for (const std::string& file : DIRSUB(files, medium + "KV0RP*.EXE"))
        copyFileExactly(files, medium + file, programPath + file);
}

}  // namespace kv
