#include "store/record_file.h"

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

RecordFile::RecordFile(FileSystem& files, const std::string& path, int recordLength, RecordAccess access)
    : path_(nameOnDisk(path)), length_(recordLength), readOnly_(access == RecordAccess::ReadOnly) {
    if (recordLength < 1) throw RunError(failure::IllegalFunctionCall, "record length " + std::to_string(recordLength));
    file_ = files.open(path_, readOnly_ ? OpenMode::ReadOnly : OpenMode::ReadWrite);
}

int RecordFile::count() const { return static_cast<int>(file_->size() / static_cast<std::uint64_t>(length_)); }

bool RecordFile::hasPartialRecord() const { return file_->size() % static_cast<std::uint64_t>(length_) != 0; }

void RecordFile::checkNumber(int recordNumber, int highest) const {
    if (recordNumber < 1 || recordNumber > highest) {
        throw RunError(failure::BadRecordNumber,
                       "record " + std::to_string(recordNumber) + " of " + path_ + " (" +
                           std::to_string(count()) + " records)");
    }
}

std::string RecordFile::read(int recordNumber) const {
    checkNumber(recordNumber, count());
    std::string bytes = file_->readAt(std::uint64_t(recordNumber - 1) * std::uint64_t(length_),
                                      static_cast<std::size_t>(length_));
    // The file shrank under us (another process, a failing disk): a short record is a read
    // failure, never a record padded with invented bytes.
    if (bytes.size() != static_cast<std::size_t>(length_)) {
        throw RunError(failure::PathFileAccess, "short read of record " + std::to_string(recordNumber) + " of " + path_);
    }
    return bytes;
}

void RecordFile::write(int recordNumber, std::string_view record) {
    if (readOnly_) throw RunError(failure::PermissionDenied, path_ + " is open for reading only");
    if (record.size() != static_cast<std::size_t>(length_)) {
        throw RunError(failure::IllegalFunctionCall, "a record of " + std::to_string(record.size()) +
                                                         " bytes for " + path_);
    }
    checkNumber(recordNumber, count() + 1);
    file_->writeAt(std::uint64_t(recordNumber - 1) * std::uint64_t(length_), record);
}

int RecordFile::append(std::string_view record) {
    int number = count() + 1;
    write(number, record);
    return number;
}

}  // namespace kv
