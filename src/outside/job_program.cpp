#include "outside/job_program.h"

namespace kv {

void JobProgram::run(Context& ctx) {
    if (ctx.state.MenuMarker != 2) return;
    // The two job names differ only in case: each names its own road.
    if (ctx.state.JobName == "SALEPST") ctx.startProgram("KV0620");
    if (ctx.state.JobName == "Salepst") ctx.startProgram("KV0610");
    ctx.startProgram("KV0000");
}

}  // namespace kv
