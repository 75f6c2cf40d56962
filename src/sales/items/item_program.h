// The sales item program KV0600. The main menu starts it with a function number: 1 and 2
// the sales item maintenance screen, 3 the reset of sales figures. Both change the store,
// so the program holds the store for changes from its start; start-up opens the files
// (an empty item file gets a blank item 1), the request dispatch then runs the one
// function and the program returns to the main menu.
#pragma once

#include <optional>

#include "common/program.h"
#include "sales/items/item_program_files.h"

namespace kv {

class SalesItemProgram : public Program {
public:
    ProgramIdentity identity() const override { return {"KV0600", "4.1:000"}; }
    void run(Context& ctx) override;

private:
    void startUp();
    void runFunction(int function);

    Context* ctx_ = nullptr;
    std::optional<ItemProgramFiles> files_;
};

}  // namespace kv
