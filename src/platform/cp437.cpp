/*
 * Converts between code page 437 bytes and Unicode through fixed glyph tables, with a UTF-8
 * decoder and encoder on top. Byte to code point is an array lookup; the way back is a binary
 * search in a sorted table derived from the same arrays, so the two directions agree. toUtf8 goes
 * through screenGlyph, so bytes 0 and 255 leave as blanks and come back through fromUtf8 as 32.
 */
#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace kv::cp437 {
namespace {

// Bytes 0-31: the glyphs the display shows for them (0 has none).
constexpr std::array<char32_t, 32> LowGlyphs = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

constexpr char32_t House = 0x2302;  // byte 127

// Bytes 128-255: accented letters, currency, box drawing, blocks, Greek and maths.
constexpr std::array<char32_t, 128> HighGlyphs = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 128
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 144
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 160
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // 176
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // 192
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // 208
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // 224
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // 240
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// Characters outside the table that the code page shows with one of its own glyphs.
constexpr std::pair<char32_t, std::uint8_t> LookAlikes[] = {
    {0x03B2, 225},  // Greek small beta: the sharp s glyph doubles as beta
    {0x03BC, 230},  // Greek small mu: the micro sign
    {0x2126, 234},  // ohm sign: capital omega
    {0x2211, 228},  // n-ary summation: capital sigma
    {0x2208, 238},  // element of: small epsilon
};

using ReverseTable = std::vector<std::pair<char32_t, std::uint8_t>>;

// Built on the first call and then shared. The entries must stay sorted by code point, because
// fromUnicode searches them with lower_bound.
const ReverseTable& reverseTable() {
    static const ReverseTable table = [] {
        ReverseTable t;
        for (int b = 0; b < 256; ++b) t.emplace_back(toUnicode(static_cast<std::uint8_t>(b)), b);
        for (const auto& alike : LookAlikes) t.push_back(alike);
        std::sort(t.begin(), t.end());
        return t;
    }();
    return table;
}

}  // namespace

// The caller must pass a `pos` inside `s`, as the first byte is read unchecked. Each path moves
// `pos` on by at least one, which is what lets the loop in fromUtf8 end.
std::optional<char32_t> decodeUtf8(std::string_view s, size_t& pos) {
    auto lead = static_cast<unsigned char>(s[pos]);
    size_t extra = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // C0 and C1 could only begin overlong forms, and F5 upwards would pass U+10FFFF. They fall to
    // the last branch with stray continuation bytes, and one byte is skipped.
    if (lead >= 0xC2 && lead <= 0xDF) extra = 1;
    else if (lead >= 0xE0 && lead <= 0xEF) extra = 2;
    else if (lead >= 0xF0 && lead <= 0xF4) extra = 3;
    else {
        ++pos;
        return std::nullopt;
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes. For E2 82 AC the lead gives 2, the next byte makes it 0x82 and the last 0x20AC.
    char32_t cp = lead & (0x3Fu >> extra);
    for (size_t i = 1; i <= extra; ++i) {
        // The byte that breaks the sequence is not consumed, so it is decoded on its own next:
        // after C3 41 `pos` stands on 41 and the A survives.
        if (pos + i >= s.size() || (static_cast<unsigned char>(s[pos + i]) & 0xC0) != 0x80) {
            pos += i;  // the lead and the continuation bytes seen so far make one bad sequence
            return std::nullopt;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[pos + i]) & 0x3Fu);
    }
    pos += extra + 1;
    // Smallest code point that needs each length, indexed by `extra`. E0 80 80 decodes to 0, below
    // 0x800, and is rejected as overlong.
    static constexpr std::array<char32_t, 4> minimum = {0, 0x80, 0x800, 0x10000};
    if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return cp;
}

char32_t toUnicode(std::uint8_t byte) {
    if (byte < 32) return LowGlyphs[byte];
    if (byte == 127) return House;
    if (byte < 128) return byte;
    return HighGlyphs[byte - 128u];
}

std::optional<std::uint8_t> fromUnicode(char32_t codePoint) {
    // Answered before the table, so code point 1 gives byte 1 just as its glyph 0x263A does
    // through the table.
    if (codePoint < 128) return static_cast<std::uint8_t>(codePoint);
    const auto& table = reverseTable();
    // Byte 0 makes the probe sort no later than any entry with this code point, so the search
    // lands on that entry if there is one. Otherwise it lands on the next larger code point or the
    // end, hence the check below.
    auto it = std::lower_bound(table.begin(), table.end(), std::make_pair(codePoint, std::uint8_t{0}));
    if (it == table.end() || it->first != codePoint) return std::nullopt;
    return it->second;
}

char32_t screenGlyph(std::uint8_t byte) {
    if (byte == 0 || byte == 255) return U' ';
    return toUnicode(byte);
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    auto put = [&](unsigned v) { out.push_back(static_cast<char>(v)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        // U+00E9 goes out as C3 A9: the top bits, 3, join 0xC0 and the low six, 0x29, join 0x80.
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

std::string toUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) appendUtf8(out, screenGlyph(static_cast<std::uint8_t>(c)));
    return out;
}

std::string rowToUtf8(const ScreenGrid& grid, int row) { return toUtf8(grid.rowText(row)); }

std::string fromUtf8(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        auto cp = decodeUtf8(utf8, pos);
        // One malformed sequence gives one replacement, not one for each byte: a text ending in E2
        // 82 ends in a single '?'.
        auto byte = cp ? fromUnicode(*cp) : std::nullopt;
        out.push_back(byte ? static_cast<char>(*byte) : replacement);
    }
    return out;
}

}  // namespace kv::cp437
