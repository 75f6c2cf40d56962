#include "recipes/program_functions.h"

#include "common/program.h"

namespace kv {

void dispatchProgramFunctions(Context& ctx, const ProgramFunctions& functions) {
    dispatchRequest(ctx, [&](int function) {
        if (function >= 1 && function <= static_cast<int>(functions.size()))
            functions[static_cast<size_t>(function - 1)]();
    });
}

}  // namespace kv
