// Opening the store at a program's start: a save that was cut short (a crash, a kill, a
// power loss) left its rollback journal in the data folder; it is undone before anything
// reads the files, the operator is told what was put back, and the suite's log keeps a
// line of it.
#pragma once

#include "common/context.h"

namespace kv {

// Undoes a cut-short save in the context's data folder, if one is there; shows what was
// undone and waits for Enter. When the files cannot be put back (a read-only folder) the
// operator is told so and the program goes on: the journal stays, and every save fails
// until a later start has undone it.
void recoverStoreAtStart(Context& ctx);

}  // namespace kv
