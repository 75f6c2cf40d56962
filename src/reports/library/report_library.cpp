#include "reports/library/report_library.h"

#include "common/beep.h"
#include "common/screen_text.h"
#include "common/window_stack.h"
#include "reports/library/report_directory.h"
#include "reports/library/report_import.h"
#include "store/store_access.h"

namespace kv {

void ReportLibrary::run(Context& ctx) {
    ctx_ = &ctx;
    holdStoreForChanges(ctx);
    if (ctx.state.RequestCode == 2) importFromMedium();
    reorganize();
    leave();
}

void ReportLibrary::importFromMedium() {
    Console& con = ctx_->console;
    ctx_->normalColours();
    con.cls();
    writeCentredBar(*ctx_, 1, "Import report templates from diskette");
    waitForMedium();
    showMessage("Copying reports from disk. Please stand by...");
    importReports(ctx_->files, mounted_, ctx_->state.DataPath, ctx_->state.ProgramPath);
}

// Asks for the medium until it holds reports; F1 at either prompt abandons the import.
void ReportLibrary::waitForMedium() {
    while (true) {
        showMessage("Insert disk into drive A: and press [ENTER]");
        if (answeredExit()) leave();
        if (auto found = findReportMedium(ctx_->files, medium_)) {
            mounted_ = *found;
            return;
        }
        shortBeep(ctx_->console);
        showMessage("No reports found on diskette. Press [ENTER]...");
        if (answeredExit()) leave();
    }
}

bool ReportLibrary::answeredExit() { return ctx_->console.waitKey() == ctx_->state.ExitKey; }

void ReportLibrary::reorganize() {
    showMessage("Reorganizing reports. Please stand by...");
    rebuildReportDirectory(ctx_->files, ctx_->state.DataPath);
}

void ReportLibrary::leave() {
    ctx_->state.RequestCode = 0;
    ctx_->startProgram("kv0000");
}

// Messages blink at row 13, column 11 over 50 blanked columns; the import's window opens
// with its first message. Without an import the message lands on the screen the calling
// program left.
void ReportLibrary::showMessage(const std::string& text) {
    const SharedState& s = ctx_->state;
    if (ctx_->state.RequestCode == 2 && !windowOpen_) {
        WindowArgs window;
        window.operation = 1;
        window.rect = {10, 10, 17, 65};
        WINDOW(*ctx_, window, WindowGeneration::Early);
        windowOpen_ = true;
    }
    Console& con = ctx_->console;
    con.putText(13, 11, std::string(50, ' '), attributeOf(int(s.NormalFg), int(s.NormalBg)));
    con.putText(13, 11, text, attributeOf(int(s.NormalFg) + 16, int(s.NormalBg)));
    con.refresh();
}

}  // namespace kv
