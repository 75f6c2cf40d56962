// Small wrappers over the terminfo database of the running curses screen, kept apart so
// that the terminfo header's capability macros (`lines`, `tone`, `bell`, ...) stay out of
// the rest of the terminal code.
#pragma once

#include <string>

namespace kv::terminfo {

// The string capability `name` of the current terminal; empty when it has none.
std::string string(const char* name);

// `format` (a terminfo parameterised string) with its parameters filled in.
std::string format(const std::string& format, int p1, int p2 = 0);

// Sends a capability string to the terminal at once (curses' own output is flushed at
// the end of each of its calls, so this stays in order with it).
void send(const std::string& text);

}  // namespace kv::terminfo
