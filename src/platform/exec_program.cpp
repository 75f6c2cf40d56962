/*
 * Builds the null-terminated argument array for execv from local copies, because it takes pointers
 * to non-const characters; execv returns only on failure, so the result is the errno text.
 */
#include "platform/exec_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kv {

std::string execProgram(const std::string& path, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string name = path;
    argv.push_back(name.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(path.c_str(), argv.data());
    return std::strerror(errno);
}

}  // namespace kv
