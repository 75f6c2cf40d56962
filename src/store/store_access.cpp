#include "store/store_access.h"

namespace kv {

// First form: no lock yet. The kernel lock on the store's lock file replaces these bodies;
// the interface stays.
void holdStoreForChanges(Context&) {}
void keepStoreLockAcrossHandOver(Context&) {}
void holdStoreForReading(Context&) {}

}  // namespace kv
