// The batch recipe program KV0601. The main menu starts it with a function number: 1 the
// batch recipe maintenance screen, 2 the batch recipe report, 3 the review screen (no
// Add, no ingredient editor). Start-up opens the files; the request dispatch then runs
// the one function and the program returns to the main menu.
#pragma once

#include "common/program.h"

namespace kv {

class BatchProgram : public Program {
public:
    ProgramIdentity identity() const override { return {"KV0601", "4.1:003"}; }
    void run(Context& ctx) override;
};

}  // namespace kv
