// Opening the store at a program's start: a save that was cut short (a crash, a kill, a
// power loss) left its rollback journal in the data folder; it is undone before anything
// reads the files, the operator is told what was put back, and the suite's log keeps a
// line of it.
#pragma once

#include "common/context.h"

namespace kv {

// Undoes a cut-short save in the context's data folder, if one is there; shows what was
// undone and waits for Enter. Raises RunError when the files cannot be put back (a
// read-only folder): nothing is read from a store in that state.
void recoverStoreAtStart(Context& ctx);

}  // namespace kv
