// Where a path really leads: the absolute path with every symbolic link, "." and ".."
// resolved, for the checks that keep a written file inside the folders the settings name.
#pragma once

#include <optional>
#include <string>

namespace kv {

// The real path of an existing file or folder; nothing when it does not exist or cannot
// be resolved.
std::optional<std::string> realPath(const std::string& path);

}  // namespace kv
