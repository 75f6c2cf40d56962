#include "common/error_handler.h"

namespace kv {

// Interim handler: shows the failure and returns to the menu. The full handler with the
// log line and the printer dialog replaces it.
void runErrorHandler(Context& ctx, const RunError& error) {
    ctx.console.cls();
    ctx.console.print("PROG. " + ctx.identity.name + " ERROR # " + std::to_string(error.code()));
    ctx.startProgram("KV0000");
}

void printingStep(Context&, const std::function<void()>& step) { step(); }

}  // namespace kv
