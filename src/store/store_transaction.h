// One save of the store, all or nothing. Record writes, appends and whole-file
// replacements are collected by the transaction and land together at commit(): either
// every change is in the files afterwards or none is, whatever happens part-way (the
// process killed, the power gone, a full disk). A transaction that is destroyed without
// commit() changes nothing. Every save of the suite, a single record included, goes
// through one.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/rollback_journal.h"
#include "platform/file_system.h"
#include "platform/source_place.h"
#include "store/record_file.h"

namespace kv {

class StoreTransaction {
public:
    // A transaction over the store in `dataFolder` (ending in "/" or empty for the
    // current folder), whose files are reached through `files`.
    StoreTransaction(FileSystem& files, std::string dataFolder);
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    // Stages the whole record `record` (exactly one record long) at n of `file`,
    // 1 <= n <= the file's count + 1, counting the appends already staged. The file must
    // stay open until commit(). Raises RunError 63 for another number.
    void write(RecordFile& file, int recordNumber, std::string_view record);
    // Stages the record as the file's next record and returns its number.
    int append(RecordFile& file, std::string_view record);
    // Stages a whole new content for the file at `path` (made when missing).
    void replaceContent(const std::string& path, std::string_view bytes);
    // Stages the removal of the file at `path` (nothing when it is missing).
    void remove(const std::string& path);

    // The record n of `file` as the transaction will leave it: the staged bytes when it
    // has staged that record, else nothing.
    std::optional<std::string> staged(const RecordFile& file, int recordNumber) const;
    // The file's record count as the transaction will leave it.
    int count(const RecordFile& file) const;
    bool empty() const { return records_.empty() && contents_.empty() && removals_.empty(); }

    // Makes every staged change land, or none: on a failure part-way the files are put
    // back as they were and RunError is raised with the code of the failure (61 disk full,
    // 57 device I/O error, 70 permission denied, ...), reported at `where`, the call of
    // the program that saves. A save whose every change leaves the bytes as they are
    // (a record written back unchanged) writes nothing at all. A second commit() does
    // nothing.
    void commit(SourcePlace where = SourcePlace::current());

private:
    struct StagedFile {
        RecordFile* file;
        std::map<int, std::string> records;
    };
    StagedFile& stagedFor(RecordFile& file);
    const StagedFile* findStaged(const RecordFile& file) const;
    std::string journalPath() const;
    RollbackJournal originals() const;
    bool changesNothing(const RollbackJournal& originals) const;
    void writeJournal(const RollbackJournal& journal);
    void applyChanges();
    void undo(const RollbackJournal& journal);

    FileSystem& files_;
    std::string folder_;
    std::vector<StagedFile> records_;
    std::vector<std::pair<std::string, std::string>> contents_;
    std::vector<std::string> removals_;
    bool committed_ = false;
};

// Replaces one file's content in a transaction of its own, in the file's folder. A
// failure is reported at `where`, the caller's line.
void saveContent(FileSystem& files, const std::string& path, std::string_view bytes,
                 SourcePlace where = SourcePlace::current());

// Writes one record in a transaction of its own; a failure is reported at `where`.
void saveRecord(FileSystem& files, const std::string& dataFolder, RecordFile& file, int recordNumber,
                std::string_view record, SourcePlace where = SourcePlace::current());

}  // namespace kv
