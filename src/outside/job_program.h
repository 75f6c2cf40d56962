// `KV0501`, the job program between the posting screen and the posting engine. After the
// job "SALEPST" (from the posting screen) it starts the posting engine `KV0620`; after
// "Salepst" (from the engine's "go back") it leads back to the posting screen `KV0610`;
// any other job goes back to the main menu. The block is handed on exactly as it came.
#pragma once

#include "common/program.h"

namespace kv {

class JobProgram : public Program {
public:
    ProgramIdentity identity() const override { return {"KV0501", "1.0:001"}; }
    // It hands the block on unchanged, `ProgramVersion` included.
    bool runsStartUpSequence() const override { return false; }
    void run(Context& ctx) override;
};

}  // namespace kv
