// The upper-case helper: "a".."z" become capitals in place; every other byte stays.
#pragma once

#include <string>

namespace kv {

inline void upperCase(std::string& text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

inline char upperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace kv
