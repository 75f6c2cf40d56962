// A path shown in a row of limited room: its end is what tells one file from another,
// so a path too long is cut from its left and marked with "...".
#pragma once

#include <string>

namespace kv {

// `text` when it has at most `room` characters; else "..." and as many of its last
// characters as fit beside it in `room` ("..." alone when `room` holds no more).
inline std::string shortenedFromLeft(const std::string& text, std::size_t room) {
    if (text.size() <= room) return text;
    if (room <= 3) return "...";
    return "..." + text.substr(text.size() - (room - 3));
}

}  // namespace kv
