/*
 * Connects a requested function number to its work: holdStoreForFunction takes the write or read
 * lock and returns the matching use, and dispatchProgramFunctions runs the function.
 */
#include "recipes/program_functions.h"

#include "common/program.h"
#include "common/rounding.h"
#include "store/store_access.h"

namespace kv {

StoreUse holdStoreForFunction(Context& ctx, std::initializer_list<int> changingFunctions) {
    const int function = roundToInt(ctx.state.RequestCode);
    for (int changing : changingFunctions) {
        if (function == changing) {
            holdStoreForChanges(ctx);
            return StoreUse::Changes;
        }
    }
    holdStoreForReading(ctx);
    return StoreUse::Reading;
}

void dispatchProgramFunctions(Context& ctx, const ProgramFunctions& functions) {
    dispatchRequest(ctx, [&](int function) {
        // Function 1 sits at index 0; a number outside the array runs nothing.
        if (function >= 1 && function <= static_cast<int>(functions.size()))
            functions[static_cast<size_t>(function - 1)]();
    });
}

}  // namespace kv
