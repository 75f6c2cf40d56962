// `ERRBEEP`, the data-entry error box: "Data entry error [ value ] " with a message
// (default "Invalid selection"), a rising three-tone sound, and "Press [Esc] to return".
#pragma once

#include <string>

#include "common/context.h"

namespace kv {

// Shows the box for `value` and `message`, waits for Esc (other keys are ignored), closes
// the box and empties `message`.
void ERRBEEP(Context& ctx, std::string& message, const std::string& value);

}  // namespace kv
