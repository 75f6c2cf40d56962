// How a program writes one record of a store file: every write, an appended record
// included, is a store transaction of its own (all or nothing) in the store's data folder.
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

}  // namespace kv
