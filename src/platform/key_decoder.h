// Key decoding: a pure table from what the terminal library reports (a character, or one
// of its key codes) to the suite's keys, plus the escape sequences some terminals send
// that their terminfo entries lack. Nothing here reads the keyboard.
#pragma once

#include <cstdint>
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

}  // namespace kv
