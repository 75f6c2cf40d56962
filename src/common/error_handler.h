// `ERRHAND`: the one error handler of every program. Printer-not-ready failures get the
// retry dialog (see `printingStep`); every other failure is appended to the error log
// "KVDELOG", shown, and the program returns to the main menu.
#pragma once

#include <functional>

#include "common/context.h"
#include "platform/run_error.h"

namespace kv {

// Handles a failure that reached the program's entry. Ends by starting `KV0000`.
[[noreturn]] void runErrorHandler(Context& ctx, const RunError& error);

// Runs a whole printing step; when the printer is not ready, shows the dialog and, on
// Enter, runs the step again from its start. F1 in the dialog returns to the main menu.
void printingStep(Context& ctx, const std::function<void()>& step);

}  // namespace kv
