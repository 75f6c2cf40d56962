// The upper-case helper: the letters "a".."z" of a text become capitals in place. Every
// other byte, the code page 437 accented letters included, is left as it is.
#pragma once

#include <string>

namespace kv {

void upperCase(std::string& text);

}  // namespace kv
