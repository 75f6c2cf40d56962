// How the recipe programs open the files they change or read: a file the program finds
// empty gets its blank record 1 at once, as a save of its own (store/record_writes.h).
#pragma once

#include "common/context.h"
#include "platform/source_place.h"
#include "store/record_writes.h"
#include "store/view_file.h"

namespace kv {

// What a program's function does with the store.
enum class StoreUse { Changes, Reading };

// The record access of a function's files: for changes a missing file is created empty;
// for reading a missing file reads as empty and nothing is made.
inline RecordAccess recordAccessFor(StoreUse use) {
    return use == StoreUse::Changes ? RecordAccess::ReadWrite : RecordAccess::ReadIfPresent;
}

// Opens a recipe, sub-recipe or batch file of the store. For changes one without records
// gets a blank record 1 at once; for reading nothing is written. A failure is reported at
// `where`, the program's call.
template <class View>
ViewFile<View> openMaintainedFile(Context& ctx, StoreUse use = StoreUse::Changes,
                                  SourcePlace where = SourcePlace::current()) {
    ViewFile<View> file = openStoreFile<View>(ctx, recordAccessFor(use), where);
    if (use == StoreUse::Changes && file.count(where) == 0) appendRecordOf(ctx, file, View(), where);
    return file;
}

}  // namespace kv
