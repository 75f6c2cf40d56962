// The three functions of a recipe program, as the request dispatch runs them: the main
// menu's function number 1, 2 or 3 picks one, any other number runs none.
#pragma once

#include <array>
#include <functional>

#include "common/context.h"

namespace kv {

using ProgramFunctions = std::array<std::function<void()>, 3>;

// The request dispatch over `functions` (function 1 first); never returns.
[[noreturn]] void dispatchProgramFunctions(Context& ctx, const ProgramFunctions& functions);

}  // namespace kv
