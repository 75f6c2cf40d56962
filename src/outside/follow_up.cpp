/*
 * Hands control to the next named program when `MenuMarker` is 2, and otherwise returns without
 * starting anything.
 */
#include "outside/follow_up.h"

namespace kv {

void FollowUp::run(Context& ctx) {
    if (ctx.state.MenuMarker != 2) return;
    const std::string& next = ctx.state.NextProgram;
    bool plainName = !next.empty() && next.find('/') == std::string::npos && next != "." && next != "..";
    ctx.startProgram(plainName ? next : std::string("kv0000"));
}

}  // namespace kv
