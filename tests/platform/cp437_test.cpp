/*
 * Checks the conversion between code page 437 bytes and Unicode in both directions, for single
 * characters, strings and a row of the screen grid. Two views of a byte are kept apart:
 * toUnicode() gives each byte a code point of its own, so that it can be reversed, while
 * screenGlyph() and toUtf8() give what is shown, with bytes 0 and 255 both blank. Text without a
 * byte becomes a replacement character.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <set>
#include <string>

namespace kv {
namespace {

TEST(Cp437, EveryByteHasItsOwnCodePointAndComesBack) {
    std::set<char32_t> seen;
    for (int b = 0; b < 256; ++b) {
        auto byte = static_cast<std::uint8_t>(b);
        char32_t cp = cp437::toUnicode(byte);
        EXPECT_TRUE(seen.insert(cp).second) << "byte " << b << " shares code point " << std::hex
                                             << static_cast<std::uint32_t>(cp);
        auto back = cp437::fromUnicode(cp);
        ASSERT_TRUE(back.has_value()) << "byte " << b;
        EXPECT_EQ(*back, byte) << "byte " << b;
    }
}

TEST(Cp437, WellKnownGlyphs) {
    static const struct {
        std::uint8_t byte;
        char32_t glyph;
    } cases[] = {
        {1, U'☺'},   {2, U'☻'},   {3, U'♥'},   {7, U'•'},   {10, U'◙'},  {13, U'♪'},
        {16, U'►'},  {17, U'◄'},  {24, U'↑'},  {27, U'←'},  {31, U'▼'},  {'A', U'A'},
        {'~', U'~'}, {127, U'⌂'}, {128, U'Ç'}, {130, U'é'}, {155, U'¢'}, {158, U'₧'},
        {171, U'½'}, {176, U'░'}, {179, U'│'}, {186, U'║'}, {187, U'╗'}, {188, U'╝'},
        {196, U'─'}, {200, U'╚'}, {201, U'╔'}, {205, U'═'}, {219, U'█'}, {223, U'▀'},
        {224, U'α'}, {225, U'ß'}, {227, U'π'}, {228, U'Σ'}, {230, U'µ'}, {234, U'Ω'},
        {248, U'°'}, {250, U'·'}, {251, U'√'}, {254, U'■'}, {255, U'\u00A0'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<std::uint32_t>(cp437::toUnicode(c.byte)), static_cast<std::uint32_t>(c.glyph))
            << "byte " << int(c.byte);
}

// These lookups go one way: U+2126, the ohm sign, finds byte 234, but that byte converts to the
// Greek capital omega. A newline comes back as its own code 10, although byte 10 is drawn as ◙.
TEST(Cp437, ReverseLookupOfCharactersOutsideTheTable) {
    EXPECT_EQ(cp437::fromUnicode(U'β'), 225);  // shown with the sharp s
    EXPECT_EQ(cp437::fromUnicode(U'μ'), 230);
    EXPECT_EQ(cp437::fromUnicode(U'\u2126'), 234);
    EXPECT_EQ(cp437::fromUnicode(U'\n'), '\n');
    EXPECT_FALSE(cp437::fromUnicode(U'€'));
    EXPECT_FALSE(cp437::fromUnicode(U'\u00A9'));
    EXPECT_FALSE(cp437::fromUnicode(U'\uFFFD'));
    EXPECT_FALSE(cp437::fromUnicode(0x110000));
}

TEST(Cp437, ScreenShowsNulAndByte255Blank) {
    EXPECT_TRUE(cp437::screenGlyph(0) == U' ');
    EXPECT_TRUE(cp437::screenGlyph(255) == U' ');
    EXPECT_TRUE(cp437::screenGlyph(1) == U'☺');
    // The length is given because the literal starts with a NUL, which would otherwise end the
    // string.
    EXPECT_EQ(cp437::toUtf8(std::string("\0A\xFF", 3)), " A ");
}

// A glyph of two columns (or none) would shift the rest of the row on the terminal.
TEST(Cp437, EveryScreenGlyphIsOneColumnWide) {
    // A later setlocale() call may overwrite the name returned here, so it is copied first.
    // wcwidth() follows LC_CTYPE and needs a UTF-8 locale to judge glyphs beyond ASCII.
    std::string saved = std::setlocale(LC_CTYPE, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(wcwidth(static_cast<wchar_t>(cp437::screenGlyph(static_cast<std::uint8_t>(b)))), 1)
            << "byte " << b;
    std::setlocale(LC_CTYPE, saved.c_str());
}

TEST(Cp437, TextToUtf8AndBack) {
    EXPECT_EQ(cp437::toUtf8("\xC9\xCD\xBB Caf\x82 \xAB"), "╔═╗ Café ½");
    EXPECT_EQ(cp437::fromUtf8("╔═╗ Café ½"), "\xC9\xCD\xBB Caf\x82 \xAB");
    std::string all;
    // Bytes 0 and 255 are left out: toUtf8() turns both into a space, which comes back as 32.
    for (int b = 1; b < 255; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(cp437::fromUtf8(cp437::toUtf8(all)), all);
}

TEST(Cp437, FromUtf8ReplacesWhatItCannotShow) {
    // A sequence cut short costs one replacement and the byte that broke it is read afresh, so E2
    // 94 followed by A gives "?A". Neither C0 nor AF can start a character, so they cost one each.
    static const struct {
        std::string utf8;
        std::string expected;
    } cases[] = {
        {"5 €", "5 ?"},                      // not in the code page
        {"\xC3", "?"},                       // truncated at the end
        {"\xE2\x94" "A", "?A"},              // truncated before an ASCII letter
        {"\xC0\xAF", "??"},                  // overlong form
        {"\xED\xA0\x80", "?"},               // a surrogate
        {"\xF4\x90\x80\x80", "?"},           // beyond U+10FFFF
        {"\x80x", "?x"},                     // stray continuation byte
        {"\xF0\x9F\x98\x80!", "?!"},         // a four-byte character the code page lacks
    };
    for (const auto& c : cases) EXPECT_EQ(cp437::fromUtf8(c.utf8), c.expected) << c.utf8;
    EXPECT_EQ(cp437::fromUtf8("\xC3", '_'), "_");
}

TEST(Cp437, AppendUtf8EncodesEveryLength) {
    std::string out;
    // The first four characters take 1, 2, 3 and 4 bytes. A surrogate and a value beyond U+10FFFF
    // are no characters and come out as U+FFFD.
    for (char32_t cp : {U'A', U'é', U'═', U'\U0001F600', char32_t(0xD800), char32_t(0x110000)})
        cp437::appendUtf8(out, cp);
    EXPECT_EQ(out, "Aé═\U0001F600\uFFFD\uFFFD");
}

TEST(Cp437, GridRowAsUtf8) {
    ScreenGrid grid;
    // at() takes the row and then the column, counted from 1. Cells left unset come out as spaces,
    // so the row keeps its full width: 2 + 77 + 1 = 80.
    grid.at(2, 1) = Cell{201, 7};
    grid.at(2, 2) = Cell{205, 7};
    grid.at(2, 80) = Cell{187, 7};
    std::string row = cp437::rowToUtf8(grid, 2);
    EXPECT_EQ(row, "╔═" + std::string(77, ' ') + "╗");
}

}  // namespace
}  // namespace kv
