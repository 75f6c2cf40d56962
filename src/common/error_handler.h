// `ERRHAND`: the one error handler of every program. A run-time failure (RunError) that
// reaches the program's entry is appended to the error log "KVDELOG", shown with "PRESS
// <ENTER> TO CONTINUE...", and the program returns to the main menu. Printer-not-ready
// failures (24, 25, 27) get the retry dialog instead.
//
// A failure is an exception, and an exception cannot resume the statement it left, so
// the two ways back into a program are wrappers around the work they guard:
// - `printingStep` guards a whole printing step: after the dialog it runs the step again
//   from its start (the whole step, never the rest of it);
// - `ignoringIllegalFunctionCall` is the recipe program's rule for failure 5: the failing
//   step is given up and the program goes on with the statement after the wrapper. The
//   program wraps each step that may fail this way, as small as the step it would have
//   gone on after.
#pragma once

#include <functional>

#include "common/context.h"
#include "platform/run_error.h"

namespace kv {

// Handles a failure that reached the program's entry. Every path ends the program by
// starting `KV0000`. A printout left open is dropped, not printed as if it were whole. A
// printer-not-ready failure here was raised outside any printing step, so there is
// nothing to run again: the dialog is shown, and Enter as well as F1 return to the main
// menu (without a log line, as for F1 in the dialog).
[[noreturn]] void runErrorHandler(Context& ctx, const RunError& error);

// Runs a whole printing step; when it raises a printer-not-ready failure, shows the
// dialog and, on Enter, runs the step again from its start, as often as it takes. F1 in
// the dialog clears the screen and returns to the main menu (no log line). Every other
// failure passes through untouched. Steps may nest: the innermost one is run again.
void printingStep(Context& ctx, const std::function<void()>& step);

// The printer-not-ready dialog: "* * * P R I N T E R   N O T   R E A D Y * * *" and
// its prompt, a short beep at every round until the operator answers, the help lines
// for the help key (F2). Returns on Enter with the screen cleared; F1 drops what the
// printout holds and starts `KV0000`. Every context answers its printer with this
// dialog: a whole printout of a command or spool folder that cannot be handed over is
// sent again whole on Enter. The dialog's texts are fixed; why the printer is not ready
// (`why`: the device, the print command and what it said) goes into KVSUITE.LOG.
void printerNotReadyDialog(Context& ctx, const RunError& why);

// Runs `step`; a failure 5 (illegal function call) raised in it is ignored and the
// caller goes on after this call. Returns false when the step was given up that way.
// Every other failure passes through to the error handler.
bool ignoringIllegalFunctionCall(const std::function<void()>& step);
inline bool ignoringIllegalFunctionCall(Context&, const std::function<void()>& step) {
    return ignoringIllegalFunctionCall(step);
}

}  // namespace kv
