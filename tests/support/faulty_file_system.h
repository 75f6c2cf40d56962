// A file system for tests that fails on purpose, over the real one: it can refuse the n-th
// write, run out of disk space after a number of bytes, or cut a file short before the n-th
// write, so that error paths and "nothing lost" are tested rather than hoped for. Writes are
// counted over every file opened through it, from 1.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/file_system.h"

namespace kv::testing {

class FaultyFileSystem : public FileSystem {
public:
    FaultyFileSystem() = default;

    // The n-th write raises RunError(code) and writes nothing.
    void refuseWrite(int n, int code = 61) { refuse_ = Refusal{n, code}; }
    // Only `bytes` more bytes fit on the disk: the write that crosses the limit stores what
    // fits, then raises RunError(61), as a full disk does.
    void diskFullAfter(std::uint64_t bytes) { capacity_ = bytes; }
    // Before the n-th write the file it goes to is cut to `length` bytes (a crash or another
    // program shortening it); the write itself then goes ahead.
    void truncateBeforeWrite(int n, std::uint64_t length) { truncation_ = Truncation{n, length}; }
    // Removes every fault; the write count goes on.
    void heal();

    int writes() const { return writes_; }

    std::string resolve(const std::string& path) const override { return real_.resolve(path); }
    std::unique_ptr<File> open(const std::string& path, OpenMode mode) override;
    bool exists(const std::string& path) const override { return real_.exists(path); }
    void remove(const std::string& path) override { real_.remove(path); }
    std::vector<std::string> listFiles(const std::string& folder) const override { return real_.listFiles(folder); }
    bool isFolder(const std::string& path) const override { return real_.isFolder(path); }
    std::vector<std::string> listFolders(const std::string& folder) const override { return real_.listFolders(folder); }
    void replaceContent(const std::string& path, std::string_view bytes) override;

    // Called by the files it opened before each write of `size` bytes; returns how many of
    // them may be written (raising for a refused write).
    std::size_t beforeWrite(File& file, std::size_t size);
    // Called after a write that was cut short by the full disk.
    [[noreturn]] void diskFull();

private:
    struct Refusal {
        int n;
        int code;
    };
    struct Truncation {
        int n;
        std::uint64_t length;
    };

    PosixFileSystem real_;
    int writes_ = 0;
    std::optional<Refusal> refuse_;
    std::optional<std::uint64_t> capacity_;
    std::optional<Truncation> truncation_;
};

}  // namespace kv::testing
