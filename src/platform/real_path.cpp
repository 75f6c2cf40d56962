/*
 * Lets realpath allocate the result, copies it and frees it on return; an empty path means the
 * current folder.
 */
#include "platform/real_path.h"

#include <climits>
#include <cstdlib>
#include <memory>

namespace kv {

std::optional<std::string> realPath(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.empty() ? "." : path.c_str(), nullptr),
                                                         &std::free);
    if (!resolved) return std::nullopt;
    return std::string(resolved.get());
}

}  // namespace kv
