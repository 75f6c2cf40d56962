// Replacing the running process with another program given its arguments: the launcher
// hands a script's report run to the report runner this way.
#pragma once

#include <string>
#include <vector>

namespace kv {

// Runs `path` with `args` (argv[1] on) in place of this process, keeping the environment
// and the standard streams. Returns only when it could not be started, with the reason.
std::string execProgram(const std::string& path, const std::vector<std::string>& args);

}  // namespace kv
