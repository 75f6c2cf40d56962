// The three functions of a recipe program, as the request dispatch runs them: the main
// menu's function number 1, 2 or 3 picks one, any other number runs none.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>

#include "common/context.h"
#include "recipes/record_saves.h"

namespace kv {

using ProgramFunctions = std::array<std::function<void()>, 3>;

// Holds the store as the requested function (`RequestCode`) uses it, before any file is
// opened: the write lock for one of `changingFunctions`, else the read lock, so that a
// listing of a read-only copy of a store can be printed. Returns that use.
StoreUse holdStoreForFunction(Context& ctx, std::initializer_list<int> changingFunctions);

// The request dispatch over `functions` (function 1 first); never returns.
[[noreturn]] void dispatchProgramFunctions(Context& ctx, const ProgramFunctions& functions);

}  // namespace kv
