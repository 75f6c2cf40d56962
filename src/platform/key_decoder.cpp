#include "platform/key_decoder.h"

#define NCURSES_NOMACROS
#include <curses.h>


#include <array>
#include <iterator>

#include "platform/cp437.h"

namespace kv {
namespace {

struct KeyCodeEntry {
    int keyCode;
    std::uint8_t scan;
};

// Extended keys by curses key code. Shifted and keypad forms give the plain key, as the
// PC keyboard's editing keys did without Num Lock; Find and Select are where VT220-style
// keyboards have Home and End.
constexpr KeyCodeEntry ExtendedKeys[] = {
    {KEY_UP, scan::Up},        {KEY_DOWN, scan::Down},     {KEY_LEFT, scan::Left},
    {KEY_RIGHT, scan::Right},  {KEY_HOME, scan::Home},     {KEY_END, scan::End},
    {KEY_PPAGE, scan::PgUp},   {KEY_NPAGE, scan::PgDn},    {KEY_IC, scan::Ins},
    {KEY_DC, scan::Del},       {KEY_BTAB, scan::ShiftTab}, {KEY_SR, scan::Up},
    {KEY_SF, scan::Down},      {KEY_SLEFT, scan::Left},    {KEY_SRIGHT, scan::Right},
    {KEY_SHOME, scan::Home},   {KEY_SEND, scan::End},      {KEY_SPREVIOUS, scan::PgUp},
    {KEY_SNEXT, scan::PgDn},   {KEY_SIC, scan::Ins},       {KEY_SDC, scan::Del},
    {KEY_A1, scan::Home},      {KEY_A3, scan::PgUp},       {KEY_C1, scan::End},
    {KEY_C3, scan::PgDn},      {KEY_FIND, scan::Home},     {KEY_SELECT, scan::End},
    {KEY_PREVIOUS, scan::PgUp}, {KEY_NEXT, scan::PgDn},
};

// F11 and F12 have scan codes of their own on the extended keyboard.
constexpr std::uint8_t ScanF11 = 133;
constexpr std::uint8_t ScanF12 = 134;

// The application keypad: Esc "O" and the letter, the key's character. Some terminals
// send "l" for the key at the PC keypad's "+" (the DEC keypad's comma).
struct KeypadEntry {
    std::string_view sequence;
    std::uint8_t ch;
};
constexpr KeypadEntry KeypadKeys[] = {
    {"\033Op", '0'}, {"\033Oq", '1'}, {"\033Or", '2'}, {"\033Os", '3'}, {"\033Ot", '4'},
    {"\033Ou", '5'}, {"\033Ov", '6'}, {"\033Ow", '7'}, {"\033Ox", '8'}, {"\033Oy", '9'},
    {"\033On", '.'}, {"\033Ok", '+'}, {"\033Ol", '+'}, {"\033Om", '-'}, {"\033Oj", '*'},
    {"\033Oo", '/'}, {"\033OX", '='}, {"\033OM", 13},
};
constexpr int KeypadCodeBase = KEY_MAX + 1;
constexpr int KeypadCount = static_cast<int>(std::size(KeypadKeys));

constexpr auto makeKeypadSequences() {
    std::array<ExtraKeySequence, std::size(KeypadKeys)> table{};
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = {KeypadKeys[i].sequence, KeypadCodeBase + static_cast<int>(i)};
    return table;
}
constexpr auto KeypadSequences = makeKeypadSequences();

std::optional<Key> decodeKeyCode(int code) {
    if (code >= KeypadCodeBase && code < KeypadCodeBase + KeypadCount)
        return Key::character(KeypadKeys[code - KeypadCodeBase].ch);
    if (code >= KEY_F(1) && code <= KEY_F(10))
        return Key::extended(static_cast<std::uint8_t>(scan::F1 + (code - KEY_F(1))));
    if (code == KEY_F(11)) return Key::extended(ScanF11);
    if (code == KEY_F(12)) return Key::extended(ScanF12);
    if (code == KEY_ENTER) return keys::Enter;
    if (code == KEY_BACKSPACE) return keys::Backspace;
    for (const auto& e : ExtendedKeys)
        if (e.keyCode == code) return Key::extended(e.scan);
    return std::nullopt;
}

std::optional<Key> decodeCharacter(std::uint32_t cp) {
    if (cp == 0) return std::nullopt;  // Ctrl-Space: no key of the suite
    if (cp == '\n' || cp == '\r') return keys::Enter;
    if (cp == 127) return keys::Backspace;  // the Backspace key of most terminals
    if (cp < 128) return Key::character(static_cast<std::uint8_t>(cp));
    auto byte = cp437::fromUnicode(static_cast<char32_t>(cp));
    if (!byte || *byte < 128) return std::nullopt;  // only the code page's own letters and signs
    return Key::character(*byte);
}

constexpr ExtraKeySequence Sequences[] = {
    // Editing keys as VT220-style sequences (tmux and screen send Home and End this way).
    {"\033[1~", KEY_HOME},   {"\033[4~", KEY_END},     {"\033[7~", KEY_HOME},
    {"\033[8~", KEY_END},    {"\033[2~", KEY_IC},      {"\033[3~", KEY_DC},
    {"\033[5~", KEY_PPAGE},  {"\033[6~", KEY_NPAGE},
    // Cursor keys and Home/End in normal and application cursor mode.
    {"\033[A", KEY_UP},      {"\033[B", KEY_DOWN},     {"\033[C", KEY_RIGHT},
    {"\033[D", KEY_LEFT},    {"\033[H", KEY_HOME},     {"\033[F", KEY_END},
    {"\033OA", KEY_UP},      {"\033OB", KEY_DOWN},     {"\033OC", KEY_RIGHT},
    {"\033OD", KEY_LEFT},    {"\033OH", KEY_HOME},     {"\033OF", KEY_END},
    {"\033[Z", KEY_BTAB},
    // Function keys: VT100 PF1-PF4, the older xterm and rxvt forms, the Linux console.
    {"\033OP", KEY_F(1)},    {"\033OQ", KEY_F(2)},     {"\033OR", KEY_F(3)},
    {"\033OS", KEY_F(4)},    {"\033[11~", KEY_F(1)},   {"\033[12~", KEY_F(2)},
    {"\033[13~", KEY_F(3)},  {"\033[14~", KEY_F(4)},   {"\033[15~", KEY_F(5)},
    {"\033[17~", KEY_F(6)},  {"\033[18~", KEY_F(7)},   {"\033[19~", KEY_F(8)},
    {"\033[20~", KEY_F(9)},  {"\033[21~", KEY_F(10)},  {"\033[[A", KEY_F(1)},
    {"\033[[B", KEY_F(2)},   {"\033[[C", KEY_F(3)},    {"\033[[D", KEY_F(4)},
    {"\033[[E", KEY_F(5)},
};

}  // namespace

std::optional<Key> decodeTerminalKey(TerminalInput kind, std::uint32_t value) {
    if (kind == TerminalInput::KeyCode) return decodeKeyCode(static_cast<int>(value));
    return decodeCharacter(value);
}

std::span<const ExtraKeySequence> extraKeySequences() { return Sequences; }

std::span<const ExtraKeySequence> keypadSequences() { return KeypadSequences; }

namespace {
constexpr std::uint32_t EscChar = 27;

// The letter of an application keypad key after Esc "O", or nothing.
std::optional<Key> keypadLetter(std::uint32_t letter) {
    for (const auto& k : KeypadKeys)
        if (static_cast<std::uint32_t>(k.sequence[2]) == letter) return Key::character(k.ch);
    return std::nullopt;
}
}  // namespace

void EscapeSequenceFilter::push(std::optional<Key> key) {
    if (key) ready_.push_back(*key);
}

void EscapeSequenceFilter::feedIdle(TerminalInput kind, std::uint32_t value) {
    if (kind == TerminalInput::Character && value == EscChar) {
        state_ = State::AfterEsc;
        return;
    }
    push(decodeTerminalKey(kind, value));
}

void EscapeSequenceFilter::feed(TerminalInput kind, std::uint32_t value) {
    const bool character = kind == TerminalInput::Character;
    switch (state_) {
        case State::Idle:
            feedIdle(kind, value);
            return;
        case State::AfterEsc:
            if (character && value == '[') {
                state_ = State::ControlSequence;
                return;
            }
            if (character && value == 'O') {
                state_ = State::SingleShift;
                return;
            }
            state_ = State::Idle;
            push(keys::Esc);
            feedIdle(kind, value);
            return;
        case State::ControlSequence:
            // Parameters and intermediates (0x20-0x3F) go on; a final byte (0x40-0x7E)
            // ends the sequence. Anything else breaks it off and counts by itself.
            if (character && value >= 0x20 && value <= 0x3F) return;
            state_ = State::Idle;
            if (character && value >= 0x40 && value <= 0x7E) return;
            feedIdle(kind, value);
            return;
        case State::SingleShift:
            state_ = State::Idle;
            if (character && value >= 0x20 && value <= 0x7E) {
                push(keypadLetter(value));
                return;
            }
            feedIdle(kind, value);
            return;
    }
}

void EscapeSequenceFilter::pause() {
    if (state_ == State::AfterEsc) push(keys::Esc);
    state_ = State::Idle;
}

std::optional<Key> EscapeSequenceFilter::take() {
    if (ready_.empty()) return std::nullopt;
    Key key = ready_.front();
    ready_.pop_front();
    return key;
}

}  // namespace kv
