#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#define NCURSES_NOMACROS
#include <curses.h>

#include <set>
#include <string>

namespace kv {
namespace {

constexpr auto Code = TerminalInput::KeyCode;
constexpr auto Char = TerminalInput::Character;

TEST(KeyDecoder, TerminalInputToSuiteKeys) {
    static const struct {
        TerminalInput kind;
        std::uint32_t value;
        std::optional<Key> expected;
    } cases[] = {
        // Function keys: F1..F10 are scan codes 59..68, F11 and F12 the extended ones.
        {Code, KEY_F(1), keys::F(1)},
        {Code, KEY_F(2), Key::extended(60)},
        {Code, KEY_F(10), Key::extended(68)},
        {Code, KEY_F(11), Key::extended(133)},
        {Code, KEY_F(12), Key::extended(134)},
        {Code, KEY_F(13), std::nullopt},
        // Cursor and editing keys.
        {Code, KEY_UP, Key::extended(72)},
        {Code, KEY_DOWN, Key::extended(80)},
        {Code, KEY_LEFT, Key::extended(75)},
        {Code, KEY_RIGHT, Key::extended(77)},
        {Code, KEY_PPAGE, Key::extended(73)},
        {Code, KEY_NPAGE, Key::extended(81)},
        {Code, KEY_HOME, Key::extended(71)},
        {Code, KEY_END, Key::extended(79)},
        {Code, KEY_IC, Key::extended(82)},
        {Code, KEY_DC, Key::extended(83)},
        {Code, KEY_BTAB, Key::extended(15)},
        {Code, KEY_SLEFT, keys::Left},
        {Code, KEY_SR, keys::Up},
        {Code, KEY_A1, keys::Home},
        {Code, KEY_C3, keys::PgDn},
        // Enter and Backspace whatever the terminal sends.
        {Code, KEY_ENTER, Key::character(13)},
        {Char, '\r', Key::character(13)},
        {Char, '\n', Key::character(13)},
        {Code, KEY_BACKSPACE, Key::character(8)},
        {Char, 127, Key::character(8)},
        {Char, 8, Key::character(8)},
        // Control characters the suite uses pass as themselves.
        {Char, 27, keys::Esc},
        {Char, 9, keys::Tab},
        {Char, 16, keys::CtrlP},
        {Char, 3, Key::character(3)},
        {Char, 0, std::nullopt},
        // Plain and wide characters.
        {Char, 'a', Key::character('a')},
        {Char, '?', Key::character('?')},
        {Char, ' ', Key::character(' ')},
        {Char, U'é', Key::character(130)},
        {Char, U'½', Key::character(171)},
        {Char, U'£', Key::character(156)},
        {Char, U'═', Key::character(205)},
        {Char, U'€', std::nullopt},
        {Char, U'☺', std::nullopt},  // a glyph of a control code is not typed as that code
        {Char, U'⌂', std::nullopt},
        {Char, 0x85, std::nullopt},  // a C1 control
        // Events that are no key.
        {Code, KEY_RESIZE, std::nullopt},
        {Code, KEY_MOUSE, std::nullopt},
    };
    for (const auto& c : cases) {
        auto got = decodeTerminalKey(c.kind, c.value);
        std::string what = (c.kind == Code ? "key code " : "character ") + std::to_string(c.value);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << what;
        if (got) {
            EXPECT_EQ(*got, *c.expected) << what << " gave " << got->name();
        }
    }
}

TEST(KeyDecoder, ExtraSequencesCoverMultiplexerHomeAndEnd) {
    std::set<std::string_view> sequences;
    bool home = false, end = false;
    for (const auto& extra : extraKeySequences()) {
        EXPECT_EQ(extra.sequence.substr(0, 1), "\033") << extra.sequence;
        EXPECT_GE(extra.sequence.size(), 3u) << extra.sequence;
        EXPECT_TRUE(sequences.insert(extra.sequence).second) << "twice: " << extra.sequence.substr(1);
        // Every sequence must lead to a key of the suite, or registering it is pointless.
        EXPECT_TRUE(decodeTerminalKey(Code, static_cast<std::uint32_t>(extra.keyCode)))
            << extra.sequence.substr(1);
        if (extra.sequence == "\033[1~") home = extra.keyCode == KEY_HOME;
        if (extra.sequence == "\033[4~") end = extra.keyCode == KEY_END;
    }
    EXPECT_TRUE(home);
    EXPECT_TRUE(end);
}

}  // namespace
}  // namespace kv
