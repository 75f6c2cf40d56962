// Texts padded with blanks, as the fixed-width fields of the suite's files hold them:
// the blanks taken off, or put on to a width.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// `text` without its leading and trailing blanks.
inline std::string_view trimBlanks(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// `text` without its trailing blanks.
inline std::string_view trimTrailingBlanks(std::string_view text) {
    std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// `text` cut or padded with blanks to `width`.
inline std::string paddedTo(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

}  // namespace kv
