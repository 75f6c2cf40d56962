// The files of a folder whose names match a wildcard pattern such as "KV0RP*.TTL" or
// "*.PRE": "*" stands for any run of characters, "?" for one, and letters match without
// regard to case, as names do on the original file system.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace kv {

bool matchesPattern(std::string_view name, std::string_view pattern);

// The matching ordinary files of `folder` in the order the file system lists them
// (sorted); a missing folder has none.
std::vector<std::string> matchingFiles(const FileSystem& files, const std::string& folder, std::string_view pattern);

// A file name up to its first ".".
inline std::string baseName(std::string_view fileName) {
    return std::string(fileName.substr(0, fileName.find('.')));
}

}  // namespace kv
