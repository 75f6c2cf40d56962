#include "common/program.h"

#include "common/error_handler.h"
#include "common/rounding.h"
#include "common/store_lock.h"
#include "common/store_recovery.h"

namespace kv {

namespace {

// A printout that the program did not end is ended when the program ends, so that
// nothing it printed is lost; the printer dialog may then send the program elsewhere.
std::optional<std::string> endPrintoutLeftOpen(Context& ctx, std::optional<std::string> next) {
    if (!ctx.printer.jobOpen()) return next;
    try {
        try {
            ctx.printer.endJob();
        } catch (const RunError& error) {
            runErrorHandler(ctx, error);
        }
    } catch (const ProgramStart& start) {
        return start.name;
    } catch (const ProgramEnd&) {
        return std::nullopt;
    }
    return next;
}

}  // namespace

std::optional<std::string> runProgram(Context& ctx, Program& program) {
    ctx.identity = program.identity();
    if (program.runsStartUpSequence()) {
        ctx.state.ProgramVersion = ctx.identity.version;
        if (ctx.state.RunRequest == "99") return std::string("KV0VP");
        if (ctx.state.MenuMarker != 2) return std::nullopt;
    }
    // The store's locks end with the program, whichever way it ends (a kept write lock
    // goes on to the next program).
    struct LockRelease {
        Context& ctx;
        ~LockRelease() { releaseStoreLocks(ctx); }
    } release{ctx};
    adoptHandedOverLock(ctx);
    // Every cell a program does not colour otherwise is in the normal colours, its first
    // clear of the screen included.
    if (program.runsStartUpSequence()) ctx.normalColours();
    try {
        try {
            // A program without the start-up sequence (the version poll, run with no
            // terminal) opens no store.
            if (program.runsStartUpSequence()) recoverStoreAtStart(ctx);
            program.run(ctx);
        } catch (const RunError& error) {
            runErrorHandler(ctx, error);
        } catch (const std::exception& error) {
            // A fault of the program itself (a standard library failure): it is logged,
            // shown and answered like any run-time failure, not left to end the suite.
            runErrorHandler(ctx, RunError(failure::InternalError, error.what()));
        }
    } catch (const ProgramStart& start) {
        return endPrintoutLeftOpen(ctx, start.name);
    } catch (const ProgramEnd&) {
    }
    return endPrintoutLeftOpen(ctx, std::nullopt);
}

void exitToMenu(Context& ctx) {
    Console& con = ctx.console;
    int fg = int(ctx.state.NormalFg), bg = int(ctx.state.NormalBg);
    con.setColour(fg + 8, bg);
    con.locate(25, 1);
    con.print("\xB3        \xB3");
    con.setColour(fg + 24, bg);
    con.locate(25, 2);
    con.print("\x11-WAIT-\x10");
    con.setColour(fg, bg);
    con.refresh();
    ctx.startProgram("KV0000");
}

void dispatchRequest(Context& ctx, const std::function<void(int)>& runFunction) {
    while (true) {
        if (ctx.state.RequestCode == 999) exitToMenu(ctx);
        int function = roundToInt(ctx.state.RequestCode);
        ctx.state.RequestCode = 999;
        if (function >= 1 && function <= 3) runFunction(function);
    }
}

}  // namespace kv
