// Whether the process can run the suite's full-screen programs on its terminal at all:
// standard input and output must be a terminal whose type is known and can place the
// cursor. Checked by the launcher before anything is drawn, so that a redirected output
// gets one clear line instead of escape codes.
#pragma once

#include <optional>
#include <string>

namespace kv {

// Why the terminal will not do ("standard output is not a terminal", "TERM is not
// set", ...), or nothing when it will.
std::optional<std::string> fullScreenTerminalProblem();

}  // namespace kv
