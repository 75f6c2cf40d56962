// Key decoding: a pure table from what the terminal library reports (a character, or one
// of its key codes) to the suite's keys, plus the escape sequences some terminals send
// that their terminfo entries lack. Nothing here reads the keyboard.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string_view>

#include "platform/key.h"

namespace kv {

// What one read of the terminal library returned: a character (a Unicode code point) or
// a key code (the curses KEY_* numbers).
enum class TerminalInput { Character, KeyCode };

// The suite key for one terminal input, or nothing when the input is no key of the suite
// (an unknown function key, a character code page 437 lacks, a resize or mouse event).
// Enter arrives as 13 whatever the terminal sends, Backspace as 8, Ctrl-P as 16; other
// control characters pass as themselves.
std::optional<Key> decodeTerminalKey(TerminalInput kind, std::uint32_t value);

// An escape sequence and the curses key code it stands for.
struct ExtraKeySequence {
    std::string_view sequence;
    int keyCode;
};

// Sequences that terminal multiplexers and older emulators send for Home, End, the
// editing keys and the function keys, which terminfo entries of the outer terminal often
// lack. The terminal backend registers every one that is not already bound.
std::span<const ExtraKeySequence> extraKeySequences();

// The numeric keypad in application mode (Esc, "O" and a letter): its digits, ".", "+",
// "-", "*", "/" and Enter, each bound to a key code of its own above curses' codes that
// decodes to the key's character, as the PC keypad with Num Lock on gave. The terminal
// backend binds these over whatever the terminfo entry says they are (some entries call
// the corner digits Home or PgUp), so the keypad types what is printed on it.
std::span<const ExtraKeySequence> keypadSequences();

// Keeps escape sequences that curses did not know from reaching the programs as their
// letters: Esc "[" ... (a control sequence) and Esc "O" and a character are swallowed
// whole, as one ignored key. Esc followed by anything else is Esc and that key; an Esc
// with nothing after it within a pause (pause()) is the Esc key. Pure: the caller reads
// the terminal and tells the filter what came and when nothing came.
class EscapeSequenceFilter {
public:
    // One input from the terminal library; the keys it completes are queued.
    void feed(TerminalInput kind, std::uint32_t value);
    // Nothing came within the pause that follows an Esc.
    void pause();
    // True while an Esc waits to be told apart from the start of a sequence.
    bool waiting() const { return state_ != State::Idle; }
    // The next completed key, if any.
    std::optional<Key> take();

private:
    enum class State { Idle, AfterEsc, ControlSequence, SingleShift };
    void feedIdle(TerminalInput kind, std::uint32_t value);
    void push(std::optional<Key> key);

    State state_ = State::Idle;
    std::deque<Key> ready_;
};

}  // namespace kv
