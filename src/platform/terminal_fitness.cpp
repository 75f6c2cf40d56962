/*
 * Goes from the two descriptors to TERM and then its terminfo entry, returning the first obstacle
 * met.
 */
#include "platform/terminal_fitness.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace kv {

std::optional<std::string> fullScreenTerminalProblem() {
    if (!::isatty(STDIN_FILENO)) return "standard input is not a terminal";
    if (!::isatty(STDOUT_FILENO)) return "standard output is not a terminal";
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') return "TERM is not set";
    if (std::strcmp(term, "dumb") == 0) return "TERM=dumb cannot show a full screen";
    // The terminal's description, read without starting curses and let go at once.
    TERMINAL* saved = cur_term;
    int error = 0;
    // The error pointer matters: given null instead, setupterm would print a message and exit the
    // process on an unknown type.
    if (setupterm(term, STDOUT_FILENO, &error) != OK)
        return std::string("TERM=") + term + " is a terminal type not known here";
    char* cup = tigetstr("cup");
    bool addressable = cup != nullptr && cup != reinterpret_cast<char*>(-1);
    // cup points into the description freed next, so it was judged above and only the bool is used
    // afterwards.
    TERMINAL* ours = set_curterm(saved);
    del_curterm(ours);
    if (!addressable) return std::string("TERM=") + term + " cannot place the cursor";
    return std::nullopt;
}

}  // namespace kv
