// How the recipe programs change their files: every write of a record, an appended one
// included, is a store transaction of its own (all or nothing), in the store's data
// folder. A file the program finds empty gets its blank record 1 the same way.
#pragma once

#include "common/context.h"
#include "store/store_transaction.h"
#include "store/view_file.h"

namespace kv {

// Writes `record` whole at `recordNumber` of `file` (1 <= n <= count + 1).
template <class View>
void saveRecordOf(Context& ctx, ViewFile<View>& file, int recordNumber, const View& record) {
    saveRecord(ctx.files, ctx.state.DataPath, file.file(), recordNumber, record.bytes());
}

// Appends `record` as the file's next record; returns its number.
template <class View>
int appendRecordOf(Context& ctx, ViewFile<View>& file, const View& record) {
    StoreTransaction tx(ctx.files, ctx.state.DataPath);
    int number = tx.append(file.file(), record.bytes());
    tx.commit();
    return number;
}

// What a program's function does with the store.
enum class StoreUse { Changes, Reading };

// The record access of a function's files: for changes a missing file is created empty;
// for reading a missing file reads as empty and nothing is made.
inline RecordAccess recordAccessFor(StoreUse use) {
    return use == StoreUse::Changes ? RecordAccess::ReadWrite : RecordAccess::ReadIfPresent;
}

// Opens a recipe, sub-recipe or batch file of the store. For changes one without records
// gets a blank record 1 at once; for reading nothing is written.
template <class View>
ViewFile<View> openMaintainedFile(Context& ctx, StoreUse use = StoreUse::Changes) {
    ViewFile<View> file = openStoreFile<View>(ctx, recordAccessFor(use));
    if (use == StoreUse::Changes && file.count() == 0) appendRecordOf(ctx, file, View());
    return file;
}

}  // namespace kv
