/*
 * Checks the path from what the terminal library delivers to the keys the programs read.
 * decodeTerminalKey() maps one character or key code, or gives nothing for input that is no key.
 * The sequences listed by extraKeySequences() and keypadSequences() carry key codes that must
 * decode as well, while those arriving as single characters go through EscapeSequenceFilter. The
 * filter keeps state between calls: feed() or pause() goes in first, then take() is called until
 * it gives nothing.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#define NCURSES_NOMACROS
#include <curses.h>

#include <set>
#include <string>
#include <vector>

namespace kv {
namespace {

constexpr auto Code = TerminalInput::KeyCode;
constexpr auto Char = TerminalInput::Character;

TEST(KeyDecoder, TerminalInputToSuiteKeys) {
    // The kind is part of the input because the numbers overlap: curses' key codes lie above 255,
    // where wide characters have code points too. A wide character gives its code page byte, so é
    // is 130, but ⌂ gives nothing, as its byte 127 is the code read as Backspace.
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
        // Stopping here when only one side has a key lets the lines below read both values.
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
        // Two bytes, Esc and one character, would look the same as Esc typed just before another
        // key.
        EXPECT_GE(extra.sequence.size(), 3u) << extra.sequence;
        // insert() tells whether the sequence was new. This message leaves out the first byte, so
        // that a failure does not send a raw Esc to the terminal.
        EXPECT_TRUE(sequences.insert(extra.sequence).second) << "twice: " << extra.sequence.substr(1);
        // Every sequence must lead to a key of the suite, or registering it is pointless.
        EXPECT_TRUE(decodeTerminalKey(Code, static_cast<std::uint32_t>(extra.keyCode)))
            << extra.sequence.substr(1);
        // Both flags start false, so a missing sequence fails the test just as a wrong key code
        // does.
        if (extra.sequence == "\033[1~") home = extra.keyCode == KEY_HOME;
        if (extra.sequence == "\033[4~") end = extra.keyCode == KEY_END;
    }
    EXPECT_TRUE(home);
    EXPECT_TRUE(end);
}

TEST(KeyDecoder, TheApplicationKeypadTypesWhatIsPrintedOnIt) {
    static const struct {
        std::string_view sequence;
        Key expected;
    } cases[] = {
        {"\033Op", Key::character('0')}, {"\033Oq", Key::character('1')}, {"\033Or", Key::character('2')},
        {"\033Ow", Key::character('7')}, {"\033Oy", Key::character('9')}, {"\033On", Key::character('.')},
        {"\033Ok", Key::character('+')}, {"\033Ol", Key::character('+')}, {"\033Om", Key::character('-')},
        {"\033Oj", Key::character('*')}, {"\033Oo", Key::character('/')}, {"\033OM", keys::Enter},
    };
    std::set<std::string_view> extra;
    for (const auto& e : extraKeySequences()) extra.insert(e.sequence);
    for (const auto& c : cases) {
        // `bound` is read after the loop, so the entries must outlive the call that lists them.
        const ExtraKeySequence* bound = nullptr;
        for (const auto& k : keypadSequences())
            if (k.sequence == c.sequence) bound = &k;
        ASSERT_NE(bound, nullptr) << c.sequence.substr(1);
        // A code above KEY_MAX cannot be mistaken for one of the keys the curses header defines.
        EXPECT_GT(bound->keyCode, KEY_MAX) << "a code of curses' own: " << c.sequence.substr(1);
        EXPECT_EQ(decodeTerminalKey(Code, static_cast<std::uint32_t>(bound->keyCode)), c.expected) << c.sequence.substr(1);
    }
    for (const auto& k : keypadSequences()) EXPECT_FALSE(extra.count(k.sequence)) << "bound twice: " << k.sequence.substr(1);
}

// One step of what the terminal library gives: a character, a key code, or a pause.
struct Input {
    enum { Char, Code, Pause } kind;
    std::uint32_t value = 0;
};

std::vector<Input> typed(std::string_view text) {
    std::vector<Input> in;
    // The cast keeps bytes above 127 in the range 128 to 255; a plain char may be signed and would
    // give a negative number.
    for (char c : text) in.push_back({Input::Char, static_cast<unsigned char>(c)});
    return in;
}

// An Esc is undecided until more arrives. Without a pause it yields nothing yet, a pause makes it
// the Esc key, `[` or `O` after it opens a sequence, and an x after it gives Esc and then x.
TEST(EscapeSequenceFilter, AnUnknownSequenceIsOneIgnoredKey) {
    const Input pause{Input::Pause};
    const Input up{Input::Code, KEY_UP};
    auto join = [](std::initializer_list<std::vector<Input>> parts) {
        std::vector<Input> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    static const auto esc = keys::Esc;
    // In ESC [ 1 ; 5 P b the characters 1, ; and 5 are parameters and P ends the sequence, so only
    // b is left. After ESC [ 1 ; a pause drops the sequence, and the d that follows is a typed
    // letter instead of its end.
    const struct {
        const char* what;
        std::vector<Input> input;
        std::vector<Key> expected;
    } cases[] = {
        {"plain keys pass", typed("ab"), {Key::character('a'), Key::character('b')}},
        {"a lone Esc after the pause", join({typed("\033"), {pause}}), {esc}},
        {"nothing yet before the pause", typed("\033"), {}},
        {"a control sequence nobody knows", join({typed("\033[99~a")}), {Key::character('a')}},
        {"with parameters and a letter at the end", typed("\033[1;5Pb"), {Key::character('b')}},
        {"Esc O and a letter that is no keypad key", typed("\033Ozc"), {Key::character('c')}},
        {"Esc O and a keypad letter", typed("\033Ox"), {Key::character('8')}},
        {"Esc and another key is both", typed("\033x"), {esc, Key::character('x')}},
        {"two Esc", join({typed("\033\033"), {pause}}), {esc, esc}},
        {"a key code breaks a sequence off", join({typed("\033["), {up}}), {keys::Up}},
        {"a sequence cut by the pause is dropped", join({typed("\033[1;"), {pause}, typed("d")}), {Key::character('d')}},
        {"Esc then a key code", join({typed("\033"), {up}}), {esc, keys::Up}},
    };
    for (const auto& c : cases) {
        // Each case needs a filter of its own, because unfinished input would carry over: "nothing
        // yet before the pause" ends with an Esc still held.
        EscapeSequenceFilter filter;
        std::vector<Key> got;
        // Keys are drained after every input, as one input can release two: the x after Esc yields
        // both Esc and x.
        for (const Input& i : c.input) {
            if (i.kind == Input::Pause) filter.pause();
            else filter.feed(i.kind == Input::Char ? Char : Code, i.value);
            while (auto k = filter.take()) got.push_back(*k);
        }
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

}  // namespace
}  // namespace kv
