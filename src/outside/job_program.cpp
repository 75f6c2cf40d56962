#include "outside/job_program.h"

#include "common/store_lock.h"

namespace kv {

void JobProgram::run(Context& ctx) {
    if (ctx.state.MenuMarker != 2) return;
    // The two job names differ only in case: each names its own road. Along the posting
    // chain the store's write lock goes on with it.
    if (ctx.state.JobName == "SALEPST" || ctx.state.JobName == "Salepst") keepWriteLockForNextProgram(ctx);
    if (ctx.state.JobName == "SALEPST") ctx.startProgram("KV0620");
    if (ctx.state.JobName == "Salepst") ctx.startProgram("KV0610");
    ctx.startProgram("KV0000");
}

}  // namespace kv
