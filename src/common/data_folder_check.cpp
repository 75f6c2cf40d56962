#include "common/data_folder_check.h"

#include "common/left_shortened.h"
#include "platform/process.h"

namespace kv {
namespace {

constexpr std::size_t MenuWidth = 78;  // the menu indents its messages by two
constexpr std::string_view StorePrefix = "KVD";
constexpr std::string_view LogName = "KVDELOG";  // the error log is no store file

bool isStoreFileOf(const std::string& name, const std::string& store) {
    auto dot = name.rfind('.');
    if (dot == std::string::npos || dot < StorePrefix.size()) return false;
    return sameNameIgnoringCase(std::string_view(name).substr(0, StorePrefix.size()), StorePrefix) &&
           !sameNameIgnoringCase(std::string_view(name).substr(0, dot), LogName) &&
           sameNameIgnoringCase(std::string_view(name).substr(dot + 1), store);
}

// The folder with the home folder written "~", as the user would type it.
std::string homeAsTilde(const std::string& folder) {
    auto home = environmentValue("HOME");
    if (!home || home->empty() || home->back() == '/') return folder;
    std::string prefix = *home + "/";
    return folder.rfind(prefix, 0) == 0 ? "~/" + folder.substr(prefix.size()) : folder;
}

// The demo store tool as the user can run it: in the program folder when installed, in
// the build tree's tools folder beside the programs folder when run from a build.
std::string demoTool(const std::string& programFolder, const FileSystem& files) {
    const std::string installed = programFolder + "kvdemo";
    const std::string built = programFolder + "../tools/kvdemo";
    return !files.exists(installed) && files.exists(built) ? built : installed;
}

DataFolderProblem problem(const std::string& folder, const std::string& what, const std::string& menuWhat,
                          const std::string& demoTool) {
    DataFolderProblem p;
    p.text = "the data folder " + folder + " " + what + ": make the demo store there with " + demoTool + " " +
             folder + ", or name the store's folder with data-folder in the settings";
    const std::string head = "Data folder ";
    const std::string tail = " " + menuWhat + " (kvdemo FOLDER, or set data-folder)";
    std::size_t room = MenuWidth > head.size() + tail.size() ? MenuWidth - head.size() - tail.size() : 0;
    p.menuLine = (head + shortenedFromLeft(homeAsTilde(folder), room) + tail).substr(0, MenuWidth);
    return p;
}

}  // namespace

std::vector<DataFolderProblem> dataFolderProblems(const Settings& settings, const FileSystem& files) {
    const std::string& folder = settings.dataFolder;
    const std::string tool = demoTool(settings.programFolder, files);
    if (!files.isFolder(folder.empty() ? std::string(".") : folder))
        return {problem(folder, "does not exist", "is missing", tool)};
    std::vector<std::string> names = files.listFiles(folder);
    std::vector<DataFolderProblem> problems;
    for (const StoreEntry& store : settings.stores) {
        bool found = false;
        for (const std::string& name : names) found = found || isStoreFileOf(name, store.number);
        if (!found)
            problems.push_back(problem(folder, "holds no files of store " + store.number,
                                       "has no store " + store.number + " files", tool));
    }
    return problems;
}

}  // namespace kv
