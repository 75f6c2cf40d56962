#include "store/store_transaction.h"

#include <algorithm>
#include <cstdint>

#include "common/rollback_journal.h"
#include "common/store_lock.h"
#include "platform/run_error.h"

namespace kv {

StoreTransaction::StoreTransaction(FileSystem& files, std::string dataFolder)
    : files_(files), folder_(std::move(dataFolder)) {}

StoreTransaction::~StoreTransaction() = default;

StoreTransaction::StagedFile& StoreTransaction::stagedFor(RecordFile& file) {
    for (StagedFile& s : records_) {
        if (s.file == &file) return s;
    }
    records_.push_back(StagedFile{&file, {}});
    return records_.back();
}

const StoreTransaction::StagedFile* StoreTransaction::findStaged(const RecordFile& file) const {
    for (const StagedFile& s : records_) {
        if (s.file == &file) return &s;
    }
    return nullptr;
}

int StoreTransaction::count(const RecordFile& file) const {
    int n = file.count();
    if (const StagedFile* s = findStaged(file); s && !s->records.empty()) n = std::max(n, s->records.rbegin()->first);
    return n;
}

void StoreTransaction::write(RecordFile& file, int recordNumber, std::string_view record) {
    if (recordNumber < 1 || recordNumber > count(file) + 1) {
        throw RunError(failure::BadRecordNumber, "record " + std::to_string(recordNumber) + " of " + file.path());
    }
    if (record.size() != static_cast<std::size_t>(file.recordLength())) {
        throw RunError(failure::IllegalFunctionCall,
                       "a record of " + std::to_string(record.size()) + " bytes for " + file.path());
    }
    stagedFor(file).records[recordNumber] = std::string(record);
}

int StoreTransaction::append(RecordFile& file, std::string_view record) {
    int number = count(file) + 1;
    write(file, number, record);
    return number;
}

void StoreTransaction::replaceContent(const std::string& path, std::string_view bytes) {
    for (auto& [p, content] : contents_) {
        if (p == path) {
            content = std::string(bytes);
            return;
        }
    }
    contents_.emplace_back(path, std::string(bytes));
    std::erase(removals_, path);
}

void StoreTransaction::remove(const std::string& path) {
    std::erase_if(contents_, [&](const auto& staged) { return staged.first == path; });
    if (std::find(removals_.begin(), removals_.end(), path) == removals_.end()) removals_.push_back(path);
}

std::optional<std::string> StoreTransaction::staged(const RecordFile& file, int recordNumber) const {
    if (const StagedFile* s = findStaged(file)) {
        if (auto it = s->records.find(recordNumber); it != s->records.end()) return it->second;
    }
    return std::nullopt;
}

// The save lands under the landing lock: a journal of the original bytes is made durable
// first, then the files are written and made durable, and removing the journal is the
// moment the save is done. Anything failing before that puts the originals back.
void StoreTransaction::commit(SourcePlace where) {
    if (committed_) return;
    committed_ = true;
    if (empty()) return;
    reportedAt(where, [this] {
        std::unique_ptr<FileLock> landing = holdLandingLock(files_, folder_);
        // A journal left by a save that was cut short is undone before this one lands.
        recoverFolder(files_, folder_);
        RollbackJournal journal = originals();
        if (changesNothing(journal)) return;
        writeJournal(journal);
        try {
            applyChanges();
            files_.remove(journalPath());
            files_.syncFolder(folder_);
        } catch (...) {
            undo(journal);
            throw;
        }
    });
}

std::string StoreTransaction::journalPath() const { return folder_ + JournalName; }

RollbackJournal StoreTransaction::originals() const {
    // A whole file's bytes, however long it is.
    const std::vector<std::pair<std::uint64_t, std::uint64_t>> wholeFile{{0, UINT64_MAX / 2}};
    RollbackJournal journal;
    for (const StagedFile& s : records_) {
        const std::uint64_t length = static_cast<std::uint64_t>(s.file->recordLength());
        std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;
        for (const auto& staged : s.records) ranges.emplace_back(std::uint64_t(staged.first - 1) * length, length);
        journal.entries.push_back(captureOriginal(files_, folder_, files_.resolve(s.file->path()), ranges));
    }
    for (const auto& [path, bytes] : contents_) {
        journal.entries.push_back(captureOriginal(files_, folder_, files_.resolve(path), wholeFile));
    }
    for (const std::string& path : removals_) {
        journal.entries.push_back(captureOriginal(files_, folder_, files_.resolve(path), wholeFile));
    }
    return journal;
}

namespace {

// The original bytes [offset, offset + size) as the journal entry holds them; nothing when
// it does not hold all of them (they lie past the file's end).
std::optional<std::string_view> originalBytes(const JournalEntry& entry, std::uint64_t offset, std::size_t size) {
    for (const JournalRegion& r : entry.regions) {
        if (r.offset <= offset && offset + size <= r.offset + r.bytes.size())
            return std::string_view(r.bytes).substr(static_cast<std::size_t>(offset - r.offset), size);
    }
    return std::nullopt;
}

}  // namespace

// The journal's entries come in the order originals() makes them: the record files, the
// whole contents, the removals.
bool StoreTransaction::changesNothing(const RollbackJournal& journal) const {
    auto entry = journal.entries.begin();
    for (const StagedFile& s : records_) {
        const JournalEntry& e = *entry++;
        const std::uint64_t length = static_cast<std::uint64_t>(s.file->recordLength());
        for (const auto& [n, bytes] : s.records) {
            auto before = e.existed ? originalBytes(e, std::uint64_t(n - 1) * length, bytes.size()) : std::nullopt;
            if (!before || *before != bytes) return false;
        }
    }
    for (const auto& [path, bytes] : contents_) {
        const JournalEntry& e = *entry++;
        if (!e.existed || e.length != bytes.size()) return false;
        if (!bytes.empty() && originalBytes(e, 0, bytes.size()) != std::string_view(bytes)) return false;
    }
    for (std::size_t i = 0; i < removals_.size(); ++i)
        if ((*entry++).existed) return false;
    return true;
}

void StoreTransaction::writeJournal(const RollbackJournal& journal) {
    try {
        auto file = files_.open(journalPath(), OpenMode::Create);
        file->writeAt(0, encodeJournal(journal));
        file->sync();
        files_.syncFolder(folder_);
    } catch (...) {
        // Nothing was changed yet: a journal that is not whole is only in the way.
        try {
            files_.remove(journalPath());
        } catch (...) {
        }
        throw;
    }
}

void StoreTransaction::applyChanges() {
    for (StagedFile& s : records_) {
        for (auto& [n, bytes] : s.records) s.file->write(n, bytes);
        s.file->sync();
    }
    for (auto& [path, bytes] : contents_) {
        auto file = files_.open(path, OpenMode::ReadWrite);
        file->writeAt(0, bytes);
        if (file->size() != bytes.size()) file->truncate(bytes.size());
        file->sync();
    }
    for (const std::string& path : removals_) files_.remove(path);
    // Files the save made or removed are so for good before the journal goes.
    files_.syncFolder(folder_);
}

void StoreTransaction::undo(const RollbackJournal& journal) {
    try {
        rollBack(files_, folder_, journal);
        files_.remove(journalPath());
        files_.syncFolder(folder_);
    } catch (...) {
        // The journal stays where it is: the next program that opens the store undoes
        // the save.
    }
    for (StagedFile& s : records_) {
        try {
            s.file->reviewLength();
        } catch (...) {
        }
    }
}

void saveContent(FileSystem& files, const std::string& path, std::string_view bytes, SourcePlace where) {
    auto slash = path.find_last_of('/');
    StoreTransaction save(files, slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
    save.replaceContent(path, bytes);
    save.commit(where);
}

void saveRecord(FileSystem& files, const std::string& dataFolder, RecordFile& file, int recordNumber,
                std::string_view record, SourcePlace where) {
    StoreTransaction tx(files, dataFolder);
    reportedAt(where, [&] { tx.write(file, recordNumber, record); });
    tx.commit(where);
}

}  // namespace kv
