// How a program writes one record of a store file: every write, an appended record
// included, is a store transaction of its own (all or nothing) in the store's data folder.
#pragma once

#include "common/context.h"
#include "platform/run_error.h"
#include "platform/source_place.h"
#include "store/store_transaction.h"
#include "store/view_file.h"

namespace kv {

// Writes `record` whole at `recordNumber` of `file` (1 <= n <= count + 1). A failure is
// reported at `where`, the program's call.
template <class View>
void saveRecordOf(Context& ctx, ViewFile<View>& file, int recordNumber, const View& record,
                  SourcePlace where = SourcePlace::current()) {
    saveRecord(ctx.files, ctx.state.DataPath, file.file(), recordNumber, record.bytes(), where);
}

// Appends `record` as the file's next record; returns its number. A failure is reported
// at `where`.
template <class View>
int appendRecordOf(Context& ctx, ViewFile<View>& file, const View& record, SourcePlace where = SourcePlace::current()) {
    StoreTransaction tx(ctx.files, ctx.state.DataPath);
    int number = reportedAt(where, [&] { return tx.append(file.file(), record.bytes()); });
    tx.commit(where);
    return number;
}

}  // namespace kv
