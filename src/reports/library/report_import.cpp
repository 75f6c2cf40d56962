#include "reports/library/report_import.h"

#include "common/dir_picker.h"
#include "platform/run_error.h"
#include "reports/library/report_file_names.h"
#include "store/store_transaction.h"

namespace kv {
namespace {

constexpr std::uint64_t BlockLimit = 20480;

// The bytes of the open file `source` (named `from`), read in the import's blocks: the
// fewest equal blocks shorter than 20480 bytes, then the bytes left over.
std::string readInBlocks(File& source, const std::string& from) {
    std::string bytes;
    std::uint64_t length = source.size();
    std::uint64_t blocks = length / BlockLimit + 1;
    std::uint64_t block = length / blocks;
    std::uint64_t at = 0;
    reportedHere([&] {
        for (std::uint64_t i = 0; i < blocks; ++i, at += block) bytes += source.readAt(at, static_cast<std::size_t>(block));
        bytes += source.readAt(at, static_cast<std::size_t>(length - at));
    });
    if (bytes.size() != length) throw RunError(failure::PathFileAccess, "the file changed while copied: " + from);
    return bytes;
}

// The bytes of `path` when it is a regular file reached without a link, opened once for
// the test and the copy. The medium is not ours: a link on it (to a private file of the
// operator), a pipe or a missing file is no report and gives nothing.
std::optional<std::string> reportFileOnMedium(FileSystem& files, const std::string& path) {
    std::unique_ptr<File> source;
    try {
        source = files.open(path, OpenMode::ReadOnlyRegular);
    } catch (const RunError&) {
        return std::nullopt;
    }
    return readInBlocks(*source, path);
}

}  // namespace

void copyFileExactly(FileSystem& files, const std::string& from, const std::string& to) {
    auto source = reportedHere([&] { return files.open(from, OpenMode::ReadOnlyRegular); });
    std::string bytes = readInBlocks(*source, from);
    source.reset();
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
    // The data folder's files land together: a template never without its compiled report.
    StoreTransaction copies(files, dataPath);
    for (const std::string& file : DIRSUB(files, medium + "*.RPT")) {
        std::string name = baseName(file);
        auto templateBytes = reportFileOnMedium(files, medium + name + ".RPT");
        if (!templateBytes) continue;
        copies.replaceContent(dataPath + name + ".RPT", *templateBytes);
        if (auto compiled = reportFileOnMedium(files, medium + name + ".PRE"))
            copies.replaceContent(dataPath + name + ".PRE", *compiled);
        else
            copies.remove(dataPath + name + ".PRE");
    }
    for (const std::string& file : DIRSUB(files, medium + "*.TTL"))
        if (auto title = reportFileOnMedium(files, medium + file)) copies.replaceContent(dataPath + file, *title);
    copies.commit();
    for (const std::string& file : DIRSUB(files, medium + "KV0RP*.EXE"))
        if (auto program = reportFileOnMedium(files, medium + file)) files.replaceContent(programPath + file, *program);
}

}  // namespace kv
