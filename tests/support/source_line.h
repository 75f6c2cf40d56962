// The line of the suite's source where a call is written, for tests of the error
// handler's LINE: the number a failure of that call must show. Tests find the line by
// its text, so that editing the program above the call does not break them.
#pragma once

#include <fstream>
#include <string>

namespace kv::testing {

// The number of the only line of `file` (relative to the source tree) holding `text`;
// 0 when none does or more than one does.
inline int sourceLineOf(const std::string& file, const std::string& text) {
    std::ifstream in(std::string(KV_SOURCE_DIR) + "/" + file);
    std::string line;
    int found = 0;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.find(text) == std::string::npos) continue;
        if (found) return 0;
        found = n;
    }
    return found;
}

}  // namespace kv::testing
