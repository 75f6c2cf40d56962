#include "common/error_handler.h"

#include <chrono>

#include "common/beep.h"
#include "common/error_log.h"
#include "common/number_style.h"

namespace kv {
namespace {

// How long the printer dialog listens for an answer between two beeps.
constexpr std::chrono::milliseconds BeepPause{100};

// Writes a line of text from the cursor's column 1 and goes to the start of the row
// after it, as the text output routine does for a printed line.
void printLine(Console& con, const std::string& text = {}) {
    int row = con.cursorRow();
    con.print(text);
    int rows = text.empty() ? 1 : static_cast<int>((text.size() + 79) / 80);
    con.locate(row + rows, 1);
}

void showFailure(Context& ctx, const RunError& error, const DateTime& now) {
    Console& con = ctx.console;
    ctx.normalColours();
    con.cls();
    printLine(con, "PROG. " + ctx.identity.name + " ERROR #" + printedNumber(error.code()) + " LINE#" +
                       printedNumber(error.line()) + " TIME " + failureTime(now) + " DATE " + failureDate(now));
    printLine(con);
    printLine(con, "PRESS <ENTER> TO CONTINUE...");
}

}  // namespace

void printerNotReadyDialog(Context& ctx) {
    Console& con = ctx.console;
    ctx.normalColours();
    con.cls();
    printLine(con, "* * * P R I N T E R   N O T   R E A D Y * * *");
    printLine(con);
    printLine(con, "PRESS <ENTER> WHEN READY OR [F1] TO EXIT THIS SECTION...");
    for (;;) {
        std::optional<Key> key = con.waitKeyFor(BeepPause);
        if (key && *key == ctx.state.ExitKey) {
            con.cls();
            ctx.printer.discardJob();  // the operator gave the printout up
            ctx.startProgram("KV0000");
        }
        if (key && *key == keys::Enter) {
            con.cls();
            return;
        }
        if (key && *key == ctx.state.HelpKey) {
            printLine(con);
            printLine(con, "PLEASE CONSULT YOUR OPERATORS MANUAL");
            printLine(con, "FOR HELP...");
        }
        shortBeep(con);
    }
}

void runErrorHandler(Context& ctx, const RunError& error) {
    // A printout that a failure cut short is not handed over as if it were whole.
    ctx.printer.discardJob();
    if (error.isPrinterNotReady()) {
        printerNotReadyDialog(ctx);
        ctx.startProgram("KV0000");
    }
    DateTime now = ctx.clock.now();
    appendErrorLog(ctx.files, errorLogLine(ctx.identity.name, error.code(), error.line(), now));
    showFailure(ctx, error, now);
    while (ctx.console.waitKey() != keys::Enter) {
    }
    ctx.console.cls();
    ctx.startProgram("KV0000");
}

void printingStep(Context& ctx, const std::function<void()>& step) {
    for (;;) {
        try {
            step();
            return;
        } catch (const RunError& error) {
            if (!error.isPrinterNotReady()) throw;
        }
        printerNotReadyDialog(ctx);
    }
}

bool ignoringIllegalFunctionCall(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const RunError& error) {
        if (error.code() != failure::IllegalFunctionCall) throw;
        return false;
    }
}

}  // namespace kv
