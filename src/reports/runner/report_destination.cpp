/*
 * The output path is first judged as text, for "..", and completed to a folder; then the real path
 * of that folder is compared with those of the allowed folders. The folder must exist already, as
 * none is created. The file name returned is built from the path as written, not from its real
 * path.
 */
#include "reports/runner/report_destination.h"

#include "common/blank_trim.h"
#include "platform/real_path.h"

namespace kv {
namespace {

bool hasParentStep(const std::string& path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        // Whole steps are compared: "a/../b" is caught, "a..b/c" is not.
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

// `inner` is `outer` or lies inside it (both real paths).
bool within(const std::string& inner, const std::string& outer) {
    if (inner == outer) return true;
    // The closing slash keeps "/data2" from counting as inside "/data".
    std::string prefix = outer.back() == '/' ? outer : outer + "/";
    return inner.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

std::optional<std::string> csvDestination(const std::string& outputPath, const std::string& name,
                                          const ReportFolders& folders, std::string& message) {
    std::string path(trimBlanks(outputPath));
    if (hasParentStep(path)) {
        message = "The output path \"" + path + "\" of " + name + " steps out with \"..\": the report is not written";
        return std::nullopt;
    }
    std::string folder;
    // With the data folder "/srv/store/data/", the cut path "/srv/store/da" means the data folder
    // itself.
    if (path.empty() || folders.dataFolder.compare(0, path.size(), path) == 0) folder = folders.dataFolder;
    else if (path.front() != '/') folder = folders.dataFolder + path;
    else folder = path;
    if (!folder.empty() && folder.back() != '/') folder += '/';

    auto real = realPath(folder);
    if (!real) {
        message = "The output folder " + folder + " of " + name + " does not exist";
        return std::nullopt;
    }
    auto data = realPath(folders.dataFolder);
    auto reports = folders.reportFolder.empty() ? std::nullopt : realPath(folders.reportFolder);
    // A report folder that is unset or does not resolve allows nothing.
    if (!(data && within(*real, *data)) && !(reports && within(*real, *reports))) {
        message = "The output folder " + folder + " of " + name +
                  " is outside the data folder and the report-folder setting: the report is not written";
        return std::nullopt;
    }
    return folder + name + ".CSV";
}

}  // namespace kv
