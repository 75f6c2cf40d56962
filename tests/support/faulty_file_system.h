// A file system for tests that fails on purpose, over the real one. It counts every
// operation that changes the disk (write, sync, rename, remove, truncate; a folder sync
// is a sync) from 1 over every file opened through it, and can
// - fail the n-th operation, once or from then on, with a failure code;
// - fill the disk from the n-th operation on: a write that would make a file longer fails
//   with 61, writes inside a file still go through, as on a real full disk;
// - stop the process at the n-th operation, before it happens (a crash): optionally the
//   writes not yet synced are dropped first, as a power loss drops them, and files made
//   or removed since the folder's last sync come back or go again;
// - refuse the n-th write, run out of space after a number of bytes, or cut a file short
//   before the n-th write.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/file_system.h"

namespace kv::testing {

enum class FileOperation : unsigned { Write = 1, Sync = 2, Rename = 4, Remove = 8, Truncate = 16 };
inline constexpr unsigned AnyOperation = 31;

// The exit status of a process stopped by crashAt().
inline constexpr int CrashedStatus = 86;

// Makes the file at `path` hold `bytes` (made when missing), written over its old bytes
// and then cut to length: a file cut to nothing and written again is flushed to the disk
// when it is closed, which a test that puts files back thousands of times cannot wait for.
void overwriteFile(FileSystem& files, const std::string& path, std::string_view bytes);

class FaultyFileSystem : public FileSystem {
public:
    FaultyFileSystem() = default;

    // The n-th operation of one of the `kinds` (a mask of FileOperation) raises
    // RunError(code) and does nothing; with `fromThenOn` every such operation after it too.
    void failAt(int n, int code, bool fromThenOn = false, unsigned kinds = AnyOperation);
    // From the n-th operation on the disk is full.
    void fullDiskFrom(int n) { fullFrom_ = n; }
    // At the n-th operation the process ends with CrashedStatus before doing it.
    void crashAt(int n) { crashAt_ = n; }
    // At the crash, what a power loss would lose is lost first; the files `spared` names
    // keep even their unsynced writes (written back by the system before the loss), the
    // worst order a disk may choose.
    void dropUnsyncedAtCrash(bool drop = true, std::function<bool(const std::string& path)> spared = {}) {
        dropAtCrash_ = drop;
        spared_ = std::move(spared);
    }

    // The n-th write raises RunError(code) and writes nothing.
    void refuseWrite(int n, int code = 61) { refuse_ = Refusal{n, code}; }
    // Only `bytes` more bytes fit on the disk: the write that crosses the limit stores what
    // fits, then raises RunError(61), as a full disk does.
    void diskFullAfter(std::uint64_t bytes) { capacity_ = bytes; }
    // Before the n-th write the file it goes to is cut to `length` bytes (a crash or another
    // program shortening it); the write itself then goes ahead.
    void truncateBeforeWrite(int n, std::uint64_t length) { truncation_ = Truncation{n, length}; }
    // Removes every fault; the counts go on.
    void heal();

    int writes() const { return writes_; }
    int operations() const { return operations_; }

    std::string resolve(const std::string& path) const override { return real_.resolve(path); }
    std::unique_ptr<File> open(const std::string& path, OpenMode mode) override;
    bool exists(const std::string& path) const override { return real_.exists(path); }
    void remove(const std::string& path) override;
    std::vector<std::string> listFiles(const std::string& folder) const override { return real_.listFiles(folder); }
    bool isFolder(const std::string& path) const override { return real_.isFolder(path); }
    std::vector<std::string> listFolders(const std::string& folder) const override { return real_.listFolders(folder); }
    std::vector<std::string> listOtherEntries(const std::string& folder) const override {
        return real_.listOtherEntries(folder);
    }
    void replaceContent(const std::string& path, std::string_view bytes) override;
    void syncFolder(const std::string& folder) override;
    std::unique_ptr<FileLock> lock(const std::string& path, LockKind kind, LockWait wait) override {
        return real_.lock(path, kind, wait);
    }

    // Counts one operation on `path` and applies the faults due at it (raising, or ending
    // the process). Called by the files it opened.
    void operation(FileOperation kind, const std::string& path);
    // Called by the files it opened before each write of `size` bytes at `offset` of a file
    // now `fileSize` long; returns how many of them may be written (raising for a refused
    // write).
    std::size_t beforeWrite(File& file, std::uint64_t offset, std::size_t size);
    // Called after a write that was cut short by the full disk.
    [[noreturn]] void diskFull();
    // Called by a file after it was synced.
    void synced(const std::string& path);

private:
    struct Refusal {
        int n;
        int code;
    };
    struct Truncation {
        int n;
        std::uint64_t length;
    };
    struct Failure {
        int n;
        int code;
        bool fromThenOn;
        unsigned kinds;
    };
    // What a power loss would leave: every file the names have held (its content as last
    // synced), what each name holds now, and what it holds by the folder's last sync.
    std::vector<std::string> synced_;
    std::map<std::string, std::optional<std::size_t>> current_;
    std::map<std::string, std::optional<std::size_t>> durable_;

    void track(const std::string& path);
    void made(const std::string& path);
    [[noreturn]] void crash();

    PosixFileSystem real_;
    int writes_ = 0;
    int operations_ = 0;
    std::optional<Failure> failure_;
    bool failureSeen_ = false;
    std::optional<int> fullFrom_;
    std::optional<int> crashAt_;
    bool dropAtCrash_ = false;
    std::function<bool(const std::string&)> spared_;
    std::optional<Refusal> refuse_;
    std::optional<std::uint64_t> capacity_;
    std::optional<Truncation> truncation_;
};

}  // namespace kv::testing
