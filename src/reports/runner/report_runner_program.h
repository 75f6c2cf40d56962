// `KVRUN`, the report runner: the suite's own program that runs the reports designed in
// the report writer. Started from the main menu, it lists the report library by category
// and title; Enter runs the report under the bar over the store's data (a progress line
// while it works, F1 stops it with nothing printed), sends a standard report to the
// printer and writes a comma-separated one to its CSV file, and says how it went. F1 on
// the list goes back to the main menu. The store is read under the read lock, so a run
// never sees half of a save; the lock is held only while the files are read, never while
// the list waits for a key.
#pragma once

#include <string>
#include <vector>

#include "common/program.h"
#include "reports/library/report_directory.h"
#include "reports/runner/report_destination.h"

namespace kv {

class ReportRunnerProgram : public Program {
public:
    // `reportFolder`: the "report-folder" setting, where CSV files may go besides the
    // data folder ("" for none).
    explicit ReportRunnerProgram(std::string reportFolder = "") : reportFolder_(std::move(reportFolder)) {}

    ProgramIdentity identity() const override { return {"KVRUN", "1.0:001"}; }
    void run(Context& ctx) override;

private:
    struct ListLine {
        std::string text;
        int entry;  // the report directory entry, -1 for a category heading
    };

    void buildLines();
    void draw();
    void drawList();
    void showMessage(const std::string& text, bool blinking = false);
    void moveBar(int step);
    void runChosen();
    bool showProgress(const std::string& name, int done, int total);

    std::string reportFolder_;
    Context* ctx_ = nullptr;
    std::vector<ReportEntry> entries_;
    std::vector<ListLine> lines_;
    int bar_ = 0;  // index into lines_ of the lit entry
    int top_ = 0;  // first line shown
};

}  // namespace kv
