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

// Sends a capability string through curses, in order with its other output.
void send(const std::string& text);

// Makes curses believe the terminal has no sequence to enter the alternate screen, for a
// program that starts while the previous one has left the terminal there.
void forgetAlternateScreenEntry();

}  // namespace kv::terminfo
