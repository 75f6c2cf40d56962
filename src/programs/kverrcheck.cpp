// kverrcheck: a check of the error handler in a real binary, a program of the suite named
// "KVTEST". Started with RequestCode 1 it fails with run-time failure 61 (disk full) at
// the line marked KVTEST-FAILURE-LINE below, so that the log line, the failure screen
// and the return to the main menu can be watched; with RequestCode 2 it prints a page in
// one printing step, so that a printer that is not ready brings up the retry dialog and
// the page is printed whole once the printer answers. Any other code returns to the menu.
#include "common/error_handler.h"
#include "common/program_main.h"
#include "common/rounding.h"

namespace {

class ErrorCheck : public kv::Program {
public:
    kv::ProgramIdentity identity() const override { return {"KVTEST", "1.0:000"}; }

    void run(kv::Context& ctx) override {
        ctx.normalColours();
        ctx.console.cls();
        switch (kv::roundToInt(ctx.state.RequestCode)) {
            case 1: fail(); break;
            case 2: printPage(ctx); break;
            default: break;
        }
        kv::exitToMenu(ctx);
    }

private:
    [[noreturn]] static void fail() {
        throw kv::RunError(kv::failure::DiskFull, "error handler check");  // KVTEST-FAILURE-LINE
    }

    static void printPage(kv::Context& ctx) {
        ctx.console.locate(12, 30);
        ctx.console.print("Printing a test page");
        ctx.console.refresh();
        kv::printingStep(ctx, [&] {
            ctx.printer.line("KVTEST PAGE");
            for (int i = 1; i <= 3; ++i) ctx.printer.line("LINE " + std::to_string(i));
            ctx.printer.formFeed();
            ctx.printer.endJob();
        });
        ctx.console.locate(12, 30);
        ctx.console.print("Test page printed    ");
    }
};

}  // namespace

int main(int argc, char** argv) {
    ErrorCheck program;
    return kv::programMain(argc, argv, program);
}
