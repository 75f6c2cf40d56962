// A random-access file of fixed-length records numbered from 1, over the file-system seam.
// Record n lies at byte (n - 1) x length; the record count is the file length divided by
// the record length, rounded down, so a partial record at the end is not a record (the
// next append writes over it). Every read and write goes through the one open file.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>
#include <string_view>

#include "platform/file_system.h"

namespace kv {

// The name a file has on disk: a name whose last component ends in "." has no extension,
// as on the original file system ("kvdfinv." is the file "kvdfinv").
std::string nameOnDisk(const std::string& path);

enum class RecordAccess {
    ReadWrite,  // an existing file, or one created empty
    ReadOnly,   // the file must exist (RunError 53 otherwise); writes are refused
    ReadIfPresent,  // for reading only; a missing file reads as empty and is not made
};

class RecordFile {
public:
    // Opens `path` (found without regard to case) with records of `recordLength` bytes.
    // Raises RunError with the file system's failure code when it cannot be opened.
    RecordFile(FileSystem& files, const std::string& path, int recordLength,
               RecordAccess access = RecordAccess::ReadWrite);

    int recordLength() const { return length_; }
    const std::string& path() const { return path_; }
    std::uint64_t sizeInBytes() const { return file_->size(); }
    // The highest record number the suite numbers (record numbers are ints): a file that
    // holds this many records is full.
    static constexpr int MostRecords = std::numeric_limits<int>::max() - 1;
    // The number of whole records in the file, counted in 64 bits.
    std::uint64_t recordCount() const;
    // The same, at most MostRecords: a larger file counts as full, never as a small one,
    // and count() + 1 is always a number an int holds.
    int count() const;
    // True when the file's length is not a whole number of records.
    bool hasPartialRecord() const;
    bool contains(int recordNumber) const { return recordNumber >= 1 && recordNumber <= count(); }

    // Record n, 1 <= n <= count, whole. Another number is a program fault: RunError 63.
    // Each read and write is one call on the file; count() asks the file for its length.
    std::string read(int recordNumber) const;
    // Records first .. first + n - 1 (each 1 <= number <= count) in one call on the file,
    // for a program that goes through a whole file: element i is record first + i.
    std::vector<std::string> readRun(int first, int n) const;
    // Writes a whole record (exactly one record long) at n, 1 <= n <= count + 1 and
    // n <= MostRecords; n = count + 1 appends. Raises RunError 63 for another number (so a
    // full file takes no new record) and the file system's code on failure.
    void write(int recordNumber, std::string_view record);
    // Writes the record as record count + 1 and returns its number (RunError 63 when the
    // file is full).
    int append(std::string_view record);
    // Makes what was written durable.
    void sync() { file_->sync(); }
    // Forgets what it knew of the file's length, after the file was changed through
    // another opening (a save put back).
    void reviewLength() { knownSize_ = file_->size(); }

private:
    [[noreturn]] void badNumber(int recordNumber) const;

    std::unique_ptr<File> file_;
    std::string path_;
    int length_;
    bool readOnly_;
    std::uint64_t knownSize_ = 0;
};

}  // namespace kv
