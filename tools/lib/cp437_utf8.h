// Code page 437 text as UTF-8 for the export tool: every byte as the PC screen shows it,
// codes 1 to 31 and 127 as their glyphs (smileys, card suits, arrows), 0 and 255 as a blank.
#pragma once

#include <string>
#include <string_view>

namespace kv {

std::string cp437ToUtf8(std::string_view text);

}  // namespace kv
