#include "platform/terminfo.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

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
    if (!text.empty()) putp(text.c_str());
}

void forgetAlternateScreenEntry() { enter_ca_mode = nullptr; }

}  // namespace kv::terminfo
