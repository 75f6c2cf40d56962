#include "store/record_file.h"

#include <algorithm>

#include "platform/run_error.h"

namespace kv {

std::string nameOnDisk(const std::string& path) {
    if (!path.empty() && path.back() == '.') {
        auto slash = path.find_last_of('/');
        std::string_view last = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
        // "." and ".." name folders, not files without an extension.
        if (last != "." && last != "..") return path.substr(0, path.size() - 1);
    }
    return path;
}

namespace {

// The file a reader sees where a store file is missing: empty, and never written.
class AbsentFile final : public File {
public:
    explicit AbsentFile(std::string path) : path_(std::move(path)) {}
    std::uint64_t size() const override { return 0; }
    std::string readAt(std::uint64_t, std::size_t) const override { return {}; }
    void writeAt(std::uint64_t, std::string_view) override { refuse(); }
    void append(std::string_view) override { refuse(); }
    void truncate(std::uint64_t) override { refuse(); }
    void sync() override {}

private:
    [[noreturn]] void refuse() const { throw RunError(failure::PermissionDenied, path_ + " is open for reading only"); }
    std::string path_;
};

}  // namespace

RecordFile::RecordFile(FileSystem& files, const std::string& path, int recordLength, RecordAccess access)
    : path_(nameOnDisk(path)), length_(recordLength), readOnly_(access != RecordAccess::ReadWrite) {
    if (recordLength < 1) throw RunError(failure::IllegalFunctionCall, "record length " + std::to_string(recordLength));
    if (access == RecordAccess::ReadIfPresent && !files.exists(path_) && !files.isFolder(path_)) {
        file_ = std::make_unique<AbsentFile>(path_);
    } else {
        file_ = files.open(path_, readOnly_ ? OpenMode::ReadOnly : OpenMode::ReadWrite);
    }
    knownSize_ = file_->size();
}

std::uint64_t RecordFile::recordCount() const { return file_->size() / static_cast<std::uint64_t>(length_); }

int RecordFile::count() const {
    return static_cast<int>(std::min<std::uint64_t>(recordCount(), static_cast<std::uint64_t>(MostRecords)));
}

bool RecordFile::hasPartialRecord() const { return file_->size() % static_cast<std::uint64_t>(length_) != 0; }

void RecordFile::badNumber(int recordNumber) const {
    throw RunError(failure::BadRecordNumber, "record " + std::to_string(recordNumber) + " of " + path_ + " (" +
                                                 std::to_string(count()) + " records)");
}

std::string RecordFile::read(int recordNumber) const {
    if (recordNumber < 1) badNumber(recordNumber);
    // One read: a record that is not whole in the file (beyond the end, or the partial
    // record at the end) comes back short and is no record.
    std::string bytes = file_->readAt(std::uint64_t(recordNumber - 1) * std::uint64_t(length_),
                                      static_cast<std::size_t>(length_));
    if (bytes.size() != static_cast<std::size_t>(length_)) badNumber(recordNumber);
    return bytes;
}

std::vector<std::string> RecordFile::readRun(int first, int n) const {
    if (n <= 0) return {};
    if (first < 1 || n > MostRecords - first + 1) badNumber(first);
    const std::size_t length = static_cast<std::size_t>(length_);
    std::string bytes =
        file_->readAt(std::uint64_t(first - 1) * std::uint64_t(length_), static_cast<std::size_t>(n) * length);
    // Records not whole in the file come back short: the first of them is no record.
    if (bytes.size() != static_cast<std::size_t>(n) * length) badNumber(first + int(bytes.size() / length));
    std::vector<std::string> records;
    records.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) records.push_back(bytes.substr(static_cast<std::size_t>(i) * length, length));
    return records;
}

void RecordFile::write(int recordNumber, std::string_view record) {
    if (readOnly_) throw RunError(failure::PermissionDenied, path_ + " is open for reading only");
    if (record.size() != static_cast<std::size_t>(length_)) {
        throw RunError(failure::IllegalFunctionCall, "a record of " + std::to_string(record.size()) +
                                                         " bytes for " + path_);
    }
    const std::uint64_t length = static_cast<std::uint64_t>(length_);
    // The size known from opening and from this file's own writes; asked again only when
    // the number lies beyond it.
    if (recordNumber > 0 && std::uint64_t(recordNumber) > knownSize_ / length + 1) knownSize_ = file_->size();
    if (recordNumber < 1 || recordNumber > MostRecords || std::uint64_t(recordNumber) > knownSize_ / length + 1)
        badNumber(recordNumber);
    const std::uint64_t offset = std::uint64_t(recordNumber - 1) * length;
    // A write that may make the file longer and fails part-way must not leave a torn
    // record at the end: the file goes back to its old length.
    const bool mayGrow = offset + length > knownSize_;
    const std::uint64_t before = mayGrow ? file_->size() : 0;
    try {
        file_->writeAt(offset, record);
    } catch (...) {
        if (mayGrow && file_->size() > before) {
            try {
                file_->truncate(before);
            } catch (...) {
            }
        }
        throw;
    }
    knownSize_ = std::max(knownSize_, offset + length);
}

int RecordFile::append(std::string_view record) {
    int number = count() + 1;
    write(number, record);
    return number;
}

}  // namespace kv
