#include "common/error_handler.h"

#include <chrono>

#include "common/beep.h"
#include "common/error_log.h"
#include "common/left_shortened.h"
#include "common/number_style.h"
#include "common/suite_log.h"
#include "platform/cp437.h"
#include "platform/printer_failure.h"

namespace kv {
namespace {

// How long the printer dialog listens for an answer between two beeps.
constexpr std::chrono::milliseconds BeepPause{100};

// A line of the suite's log, whatever a path or a print command's message holds.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    return text;
}

// Writes a line of text from the cursor's column 1 and goes to the start of the row
// after it, as the text output routine does for a printed line.
void printLine(Console& con, const std::string& text = {}) {
    int row = con.cursorRow();
    con.print(text);
    int rows = text.empty() ? 1 : static_cast<int>((text.size() + 79) / 80);
    con.locate(row + rows, 1);
}

// The row below the prompt that shows what failed: the file and the system's reason.
constexpr int DetailRow = 5;
constexpr std::size_t DetailWidth = 79;  // the last column would wrap the line

// What failed, for a person: "PATH: reason" for a file (the path shortened from its left
// to fit), else the failure's own text. Code page 437, at most DetailWidth characters.
std::string failureDetail(const RunError& error) {
    std::string reason = error.path().empty() ? std::string(error.what()) : ": " + error.reason();
    std::string path = shortenedFromLeft(error.path(), DetailWidth > reason.size() ? DetailWidth - reason.size() : 0);
    std::string text = cp437::fromUtf8(path + reason);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 32) c = '?';
    return text.substr(0, DetailWidth);
}

// The source file of a location from the source tree's "src/" on, as a developer looks
// for it.
std::string sourceName(const char* file) {
    std::string name = file ? file : "";
    auto at = name.rfind("/src/");
    return at == std::string::npos ? name : name.substr(at + 1);
}

void showFailure(Context& ctx, const RunError& error, const DateTime& now) {
    Console& con = ctx.console;
    ctx.normalColours();
    con.cls();
    printLine(con, "PROG. " + ctx.identity.name + " ERROR #" + printedNumber(error.code()) + " LINE#" +
                       printedNumber(error.line()) + " TIME " + failureTime(now) + " DATE " + failureDate(now));
    printLine(con);
    printLine(con, "PRESS <ENTER> TO CONTINUE...");
    std::string detail = failureDetail(error);
    if (detail.empty()) return;
    int row = con.cursorRow(), col = con.cursorCol();
    con.locate(DetailRow, 1);
    con.print(detail);
    con.locate(row, col);
}

}  // namespace

void printerNotReadyDialog(Context& ctx, const RunError& why) {
    appendSuiteLog(ctx.files, ctx.clock.now(), ctx.identity.name,
                   oneLine("printer not ready (error " + std::to_string(why.code()) + "): " + why.what()));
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
        printerNotReadyDialog(ctx, error);
        ctx.startProgram("KV0000");
    }
    DateTime now = ctx.clock.now();
    appendErrorLog(ctx.files, errorLogLine(ctx.identity.name, error.code(), error.line(), now));
    appendSuiteLog(ctx.files, now, ctx.identity.name,
                   oneLine("error " + std::to_string(error.code()) + " at line " + std::to_string(error.line()) +
                           " of " + sourceName(error.sourceFile()) + ": " + error.what()));
    showFailure(ctx, error, now);
    while (ctx.console.waitKey() != keys::Enter) {
    }
    ctx.console.cls();
    ctx.startProgram("KV0000");
}

void printingStep(Context& ctx, const std::function<void()>& step) {
    retryWhileNotReady([&](const RunError& why) { printerNotReadyDialog(ctx, why); }, step);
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
