// `kv0int`, the follow-up program after a posting run: it starts the program named in
// `NextProgram` ("kv0000" when that is empty or not a plain program name), with the
// block as it came.
#pragma once

#include "common/program.h"

namespace kv {

class FollowUp : public Program {
public:
    ProgramIdentity identity() const override { return {"kv0int", "1.0:001"}; }
    bool runsStartUpSequence() const override { return false; }
    void run(Context& ctx) override;
};

}  // namespace kv
