#include "store/store_transaction.h"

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
}

std::optional<std::string> StoreTransaction::staged(const RecordFile& file, int recordNumber) const {
    if (const StagedFile* s = findStaged(file)) {
        if (auto it = s->records.find(recordNumber); it != s->records.end()) return it->second;
    }
    return std::nullopt;
}

// First form: the changes are written in order and synced. The journal that makes them
// all or nothing replaces this body; the interface stays.
void StoreTransaction::commit() {
    if (committed_) return;
    committed_ = true;
    for (StagedFile& s : records_) {
        for (auto& [n, bytes] : s.records) s.file->write(n, bytes);
        if (!s.records.empty()) s.file->sync();
    }
    for (auto& [path, bytes] : contents_) files_.replaceContent(path, bytes);
}

void saveRecord(FileSystem& files, const std::string& dataFolder, RecordFile& file, int recordNumber,
                std::string_view record) {
    StoreTransaction tx(files, dataFolder);
    tx.write(file, recordNumber, record);
    tx.commit();
}

}  // namespace kv
