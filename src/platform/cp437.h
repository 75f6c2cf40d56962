// Code page 437, the character set of every text inside the suite, and its conversion to
// and from Unicode. Conversion happens only at the terminal and in exports; codes 1 to 31
// and 127 are the screen's glyphs (smileys, card suits, arrows, ...), never control codes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/screen_grid.h"

namespace kv::cp437 {

// The Unicode code point of a code page 437 byte. Every byte has its own code point, so
// fromUnicode(toUnicode(b)) == b for all 256 bytes; 0 is U+0000 and 255 the no-break space.
char32_t toUnicode(std::uint8_t byte);

// The code page 437 byte of a code point, if the code page has the character. ASCII maps
// to itself (control codes included); a few look-alikes map to the byte that shows them
// (Greek small beta to 225, micro to 230, n-ary summation to 228, ohm sign to 234).
std::optional<std::uint8_t> fromUnicode(char32_t codePoint);

// The code point the screen shows for a byte: as toUnicode, but codes 0 and 255 are a
// plain blank.
char32_t screenGlyph(std::uint8_t byte);

// Decodes the UTF-8 sequence at `pos` and moves `pos` past it; nothing for a malformed
// sequence (an overlong form, a surrogate, beyond U+10FFFF, cut short), with `pos` moved
// past the lead byte and the continuation bytes seen.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& pos);

// Appends the UTF-8 encoding of a code point (invalid code points become U+FFFD).
void appendUtf8(std::string& out, char32_t codePoint);

// A code page 437 text as UTF-8, each byte as the screen shows it: for exports and tools.
std::string toUtf8(std::string_view cp437Text);

// Row `row` (1-25) of a screen grid as UTF-8, as the screen shows it (80 characters).
std::string rowToUtf8(const ScreenGrid& grid, int row);

// A UTF-8 text as code page 437. Characters the code page lacks, and malformed UTF-8
// sequences, become `replacement`.
std::string fromUtf8(std::string_view utf8, char replacement = '?');

}  // namespace kv::cp437
