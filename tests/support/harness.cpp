/*
 * Fills the shared block for the demo store and runs programs over the harness's one context,
 * turning a script that runs out into an ordinary result.
 */
#include "support/harness.h"

namespace kv::testing {

SharedState menuState(const std::string& dataPath) {
    SharedState s;
    s.MenuMarker = 2;
    // The length is given because the text starts with a zero byte, where a plain literal would
    // end and leave the string empty.
    s.ExitKey = std::string("\0;", 2);  // F1
    s.HelpKey = std::string("\0<", 2);  // F2
    s.DataPath = dataPath;
    s.ProgramPath = "";
    s.NormalFg = 7;
    s.NormalBg = 1;
    s.HighlightFg = 1;
    s.HighlightBg = 7;
    s.WindowFg = 0;
    s.WindowBg = 0;
    s.FrameFg = 0;
    s.FrameBg = 0;
    s.StoreSuffix = "1";
    s.StoreName = "DEMO GRILL";
    s.StoreOptions = "     ";
    s.BannerOption = "";
    s.PrinterCodes = "";
    return s;
}

Harness::Harness() : ctx(console, printer, clock, launcher, files, menuState(dir.path())) {}

std::optional<std::string> Harness::run(Program& program) {
    try {
        return runProgram(ctx, program);
    } catch (const ScriptExhausted&) {
        return std::string("<script exhausted>");
    }
}

}  // namespace kv::testing
