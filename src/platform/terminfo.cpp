#include "platform/terminfo.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

#include <cstdio>

namespace kv::terminfo {

std::string string(const char* name) {
    char* s = tigetstr(name);
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
    return s;
}

std::string format(const std::string& fmt, int p1, int p2) {
    if (fmt.empty()) return {};
    char* s = tiparm(fmt.c_str(), p1, p2);
    return s ? std::string(s) : std::string();
}

void send(const std::string& text) {
    if (text.empty()) return;
    // putp writes through the C library's stream, not through curses' own output buffer
    // (which curses flushes at the end of every update): flush it at once to keep order.
    putp(text.c_str());
    std::fflush(stdout);
}

}  // namespace kv::terminfo
