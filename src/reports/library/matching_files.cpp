/*
 * Tests names against wildcard patterns with one restart point, and filters a folder's listing by
 * that test.
 */
#include "reports/library/matching_files.h"

namespace kv {
namespace {

// Folds only a to z; other bytes are compared as they are.
char folded(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool matchesPattern(std::string_view name, std::string_view pattern) {
    // Backtracking over the last "*" seen: linear for the patterns the suite uses.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || folded(pattern[p]) == folded(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // The last "*" takes one more character and matching restarts behind it: with "*.PRE"
            // and "A.B.PRE" it grows until it holds "A.B".
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Anything but stars left in the pattern means the name was too short.
    return p == pattern.size();
}

std::vector<std::string> matchingFiles(const FileSystem& files, const std::string& folder, std::string_view pattern) {
    std::vector<std::string> names;
    for (std::string& name : files.listFiles(folder))
        if (matchesPattern(name, pattern)) names.push_back(std::move(name));
    return names;
}

}  // namespace kv
