// The end of work on a damaged template file, the same in the editor and the compiler:
// "FILE CONTAINS ERRORS...", the Enter key, the main menu.
#pragma once

#include "common/context.h"

namespace kv {

[[noreturn]] void templateFileInError(Context& ctx);

}  // namespace kv
