// The check a first start needs: does the data folder of the settings exist, and does it
// hold files of each store the settings list? Without them every function would end in a
// file error, so the launcher's settings report and the main menu say so, with the fix.
#pragma once

#include <string>
#include <vector>

#include "common/settings.h"
#include "platform/file_system.h"

namespace kv {

struct DataFolderProblem {
    std::string text;      // the whole sentence with the fix, for kv --settings
    std::string menuLine;  // the same in short, for the menu's message row (78 columns)
};

// What stands in the way of working on the settings' stores: a data folder that does not
// exist, or one that holds no store files ("KVD..." files with the store's number as
// extension, found without regard to case) of a store. Empty when there is data.
std::vector<DataFolderProblem> dataFolderProblems(const Settings& settings, const FileSystem& files);

}  // namespace kv
