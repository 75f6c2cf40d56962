// A record file read and written as records of one typed view: ViewFile<SalesItem> reads
// SalesItem records and writes them back whole. The open helpers name the file as the
// programs do: per-store files DataPath + base name + "." + StoreSuffix, the staging file
// DataPath + "KVDITEM.$$$".
#pragma once

#include <string>
#include <vector>

#include "common/context.h"
#include "platform/run_error.h"
#include "platform/source_place.h"
#include "store/record_file.h"

namespace kv {

// A failure in any of these is reported at the program's call (`where`), not inside the
// store layer.
template <class View>
class ViewFile {
public:
    ViewFile(FileSystem& files, const std::string& path, RecordAccess access = RecordAccess::ReadWrite,
             SourcePlace where = SourcePlace::current())
        : file_(reportedAt(where, [&] { return RecordFile(files, path, View::layout().recordLength(), access); })) {}

    int count(SourcePlace where = SourcePlace::current()) const {
        return reportedAt(where, [&] { return file_.count(); });
    }
    bool contains(int recordNumber, SourcePlace where = SourcePlace::current()) const {
        return reportedAt(where, [&] { return file_.contains(recordNumber); });
    }
    // Record n, 1 <= n <= count (RunError 63 otherwise).
    View read(int recordNumber, SourcePlace where = SourcePlace::current()) const {
        return reportedAt(where, [&] { return View(file_.read(recordNumber)); });
    }
    // Records first .. first + n - 1 in one read (see RecordFile::readRun).
    std::vector<View> readRun(int first, int n, SourcePlace where = SourcePlace::current()) const {
        return reportedAt(where, [&] {
            std::vector<View> records;
            for (std::string& bytes : file_.readRun(first, n)) records.emplace_back(std::move(bytes));
            return records;
        });
    }
    // Writes the whole record at n, 1 <= n <= count + 1.
    void write(int recordNumber, const View& record, SourcePlace where = SourcePlace::current()) {
        reportedAt(where, [&] { file_.write(recordNumber, record.bytes()); });
    }
    // Writes the record as count + 1; returns its number.
    int append(const View& record, SourcePlace where = SourcePlace::current()) {
        return reportedAt(where, [&] { return file_.append(record.bytes()); });
    }
    RecordFile& file() { return file_; }
    const RecordFile& file() const { return file_; }

private:
    RecordFile file_;
};

// The path of a view's file for the context's data folder and store.
template <class View>
std::string storePath(const Context& ctx) {
    if constexpr (View::PerStore) {
        return ctx.storeFile(std::string(View::BaseName));
    } else {
        return ctx.dataFile(std::string(View::BaseName));
    }
}

// Opens a view's file in the context's data folder (a missing file is created empty).
template <class View>
ViewFile<View> openStoreFile(Context& ctx, RecordAccess access = RecordAccess::ReadWrite,
                             SourcePlace where = SourcePlace::current()) {
    return ViewFile<View>(ctx.files, storePath<View>(ctx), access, where);
}

}  // namespace kv
