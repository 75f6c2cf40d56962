// `KV0805`, report library maintenance. Every run rebuilds the report directory "rptdir"
// from the title files and compiled reports of the data folder; started with
// `RequestCode` 2 it first imports reports from the removable medium (the folder the
// settings name; the diskette drive "A:" of old). It ends by starting `kv0000`.
#pragma once

#include <string>

#include "common/program.h"

namespace kv {

class ReportLibrary : public Program {
public:
    // `removableFolder`: the folder of the removable medium, ending in "/" (or empty).
    explicit ReportLibrary(std::string removableFolder) : medium_(std::move(removableFolder)) {}

    ProgramIdentity identity() const override { return {"KV0805", "4.0:004"}; }
    void run(Context& ctx) override;

private:
    void importFromMedium();
    void waitForMedium();
    void reorganize();
    [[noreturn]] void leave();
    void showMessage(const std::string& text);
    bool answeredExit();

    std::string medium_;   // the removable-media folder of the settings
    std::string mounted_;  // where the reports were found: it, or the medium inside it
    Context* ctx_ = nullptr;
    bool windowOpen_ = false;
};

}  // namespace kv
