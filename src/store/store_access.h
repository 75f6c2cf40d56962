// Who may change the store, and when. A program function that changes the store's files
// holds the store's write lock for its whole run; a second terminal that wants to change
// the same store is told who holds it and goes back to the menu with nothing changed.
// Reports and listings read under the read lock, so they never see half of a save. A
// lock dies with its holder, and the posting chain keeps it across its hand-overs.
#pragma once

#include "common/context.h"

namespace kv {

// Takes the store's write lock for the rest of the running program (held in the
// context). When another program holds it, shows who (user, terminal, program, since
// when), waits for a key and goes back to the main menu: never returns then. A store
// whose folder cannot hold a lock file (a read-only copy) cannot be changed either: the
// same path with its own message.
void holdStoreForChanges(Context& ctx);

// Keeps the write lock held across the next program start (the posting chain), instead of
// letting it end with the running program.
void keepStoreLockAcrossHandOver(Context& ctx);

// Takes the store's read lock for the rest of the running program: reports and listings.
// Waits while a save is landing; a folder without a lock file is read as it is.
void holdStoreForReading(Context& ctx);

}  // namespace kv
