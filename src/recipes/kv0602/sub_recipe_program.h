// The sub-recipe program KV0602. The main menu starts it with a function number: 1 the
// sub-recipe maintenance screen, 2 the complete sub-recipe listing, 3 the sub-recipe
// quick reference. Start-up opens the files; the request dispatch then runs the one
// function and the program returns to the main menu.
#pragma once

#include "common/program.h"

namespace kv {

class SubRecipeProgram : public Program {
public:
    ProgramIdentity identity() const override { return {"KV0602", "4.1:006"}; }
    void run(Context& ctx) override;
};

}  // namespace kv
