/*
 * Turns ASCII small letters into capitals by their offset, whatever the locale.
 */
#include "common/upper_case.h"

namespace kv {

void upperCase(std::string& text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

}  // namespace kv
