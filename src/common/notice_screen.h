// A notice on a screen of its own, in the error handler's form: its lines from row 1, a
// blank row, "PRESS <ENTER> TO CONTINUE...", and nothing goes on until Enter is pressed.
// The store's busy, read-only and recovery messages are such notices.
#pragma once

#include <string>
#include <vector>

#include "common/context.h"

namespace kv {

// Shows the notice in the normal colours (each line cut to 80 columns), waits for Enter
// and clears the screen.
void showNotice(Context& ctx, const std::vector<std::string>& lines);

}  // namespace kv
