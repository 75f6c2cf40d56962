// `KV0VP`, the version poll program. Every program that finds `RunRequest` "99" starts it
// with its version text in `ProgramVersion`. When the block names a reply file (the
// launcher's version list), the version is written there and the program ends without
// touching the screen; otherwise, within the suite, it shows the version and goes back to
// the main menu.
#pragma once

#include "common/program.h"

namespace kv {

class VersionPoll : public Program {
public:
    ProgramIdentity identity() const override { return {"KV0VP", "1.0:001"}; }
    // It reads `ProgramVersion` as the polled program left it.
    bool runsStartUpSequence() const override { return false; }
    void run(Context& ctx) override;
};

}  // namespace kv
