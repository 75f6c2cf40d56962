#include "reports/library/report_import.h"

#include "common/dir_picker.h"
#include "platform/run_error.h"
#include "reports/library/report_file_names.h"

namespace kv {
namespace {

constexpr std::uint64_t BlockLimit = 20480;

// True when `path` is a regular file reached without a link. The medium is not ours: a
// link on it (to a private file of the operator) or a pipe is no report and is left out.
bool regularFileOnMedium(FileSystem& files, const std::string& path) {
    try {
        files.open(path, OpenMode::ReadOnlyRegular);
        return true;
    } catch (const RunError&) {
        return false;
    }
}

}  // namespace

void copyFileExactly(FileSystem& files, const std::string& from, const std::string& to) {
    std::string bytes;
    {
        auto source = files.open(from, OpenMode::ReadOnlyRegular);
        std::uint64_t length = source->size();
        std::uint64_t blocks = length / BlockLimit + 1;
        std::uint64_t block = length / blocks;
        std::uint64_t at = 0;
        for (std::uint64_t i = 0; i < blocks; ++i, at += block) bytes += source->readAt(at, static_cast<std::size_t>(block));
        bytes += source->readAt(at, static_cast<std::size_t>(length - at));
        if (bytes.size() != length) throw RunError(failure::PathFileAccess, "the file changed while copied: " + from);
    }
    files.replaceContent(to, bytes);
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
        if (!regularFileOnMedium(files, medium + name + ".RPT")) continue;
        copyFileExactly(files, medium + name + ".RPT", dataPath + name + ".RPT");
        if (regularFileOnMedium(files, medium + name + ".PRE"))
            copyFileExactly(files, medium + name + ".PRE", dataPath + name + ".PRE");
        else
            files.remove(dataPath + name + ".PRE");
    }
    for (const std::string& file : DIRSUB(files, medium + "*.TTL"))
        if (regularFileOnMedium(files, medium + file)) copyFileExactly(files, medium + file, dataPath + file);
    for (const std::string& file : DIRSUB(files, medium + "KV0RP*.EXE"))
        if (regularFileOnMedium(files, medium + file)) copyFileExactly(files, medium + file, programPath + file);
}

}  // namespace kv
