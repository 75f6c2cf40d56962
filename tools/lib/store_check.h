// The export tool's check of a data folder, read only: files whose length is not a whole
// number of records, and references that point outside the file they name (recipe and
// sub-recipe lines, batch lines and batch items, sales item recipes, staged item numbers),
// and a financial year table whose day status letters the posting date search cannot use.
#pragma once

#include <string>
#include <vector>

#include "platform/file_system.h"

namespace kv {

// One line per problem found, in file order, each naming the file and the record. `store`
// limits the check to the files of one store (their extension); empty checks every store
// found in the folder (a path ending in "/" or empty for the current folder). A store with
// no files (or a folder with no store at all), a store file that cannot be read and one
// that is no regular file (a folder, a pipe) are problems too.
std::vector<std::string> checkStoreFolder(FileSystem& files, const std::string& folder, const std::string& store);

}  // namespace kv
