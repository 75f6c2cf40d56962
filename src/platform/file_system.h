// The file-system seam. Names are matched without regard to case, as on the original
// file system: an existing file whose name differs only in case is the file; a new file
// gets the spelling asked for. Failures raise RunError with the failure code of the
// cause (53 not found, 61 disk full, 70 permission denied, 75 access error, 76 no path).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_lock.h"

namespace kv {

// An open file, read and written at byte offsets through one descriptor.
class File {
public:
    virtual ~File() = default;
    virtual std::uint64_t size() const = 0;
    // Reads up to `count` bytes at `offset`; returns the bytes read (fewer at the end).
    virtual std::string readAt(std::uint64_t offset, std::size_t count) const = 0;
    // Writes all of `bytes` at `offset`, or raises RunError.
    virtual void writeAt(std::uint64_t offset, std::string_view bytes) = 0;
    // Writes at the end of the file.
    virtual void append(std::string_view bytes) = 0;
    virtual void truncate(std::uint64_t length) = 0;
    // Makes the written bytes durable.
    virtual void sync() = 0;
};

enum class OpenMode {
    ReadWrite,  // existing or created empty
    ReadOnly,   // must exist
    Create,     // created empty, or an existing one cut to length 0
    Append,     // existing or created; writes go to the end
    // Must exist and be a regular file reached without following a link in its last
    // component (a link, a pipe, a device or a folder: RunError 75); opening never
    // blocks. For files from outside the suite's folders, such as a removable medium.
    ReadOnlyRegular,
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // The path with its last component spelled as the existing file is (case ignored);
    // the path as given when no such file exists.
    virtual std::string resolve(const std::string& path) const = 0;
    virtual std::unique_ptr<File> open(const std::string& path, OpenMode mode) = 0;
    virtual bool exists(const std::string& path) const = 0;
    // Removes a file; a missing file is not an error.
    virtual void remove(const std::string& path) = 0;
    // Names of the ordinary, not hidden files of a folder ("" is the current folder),
    // sorted; a missing folder gives an empty list.
    virtual std::vector<std::string> listFiles(const std::string& folder) const = 0;
    virtual bool isFolder(const std::string& path) const = 0;
    // Names of the folders inside a folder (not hidden), sorted; a missing folder gives an
    // empty list. A file system without folders answers none.
    virtual std::vector<std::string> listFolders(const std::string&) const { return {}; }
    // Names of the other entries of a folder (not hidden), sorted: links that lead
    // nowhere, pipes, devices, sockets. A file system without such entries answers none.
    virtual std::vector<std::string> listOtherEntries(const std::string&) const { return {}; }
    // Whole-file helpers built on the above.
    std::string readAll(const std::string& path);
    // Replaces a file's content safely: written beside it, synced, then renamed over it.
    virtual void replaceContent(const std::string& path, std::string_view bytes) = 0;
    // Makes the folder's entries durable: a file made in it or removed from it stays so
    // after a power loss. A file system without folders does nothing.
    virtual void syncFolder(const std::string&) {}
    // Takes a kernel lock on the file at `path` (see lockFileAt): nothing when `wait` is No
    // and another holder has it. A file system without kernel locks gives a lock that
    // holds nothing.
    virtual std::unique_ptr<FileLock> lock(const std::string& path, LockKind kind, LockWait wait);
};

// The real file system, through POSIX calls.
class PosixFileSystem : public FileSystem {
public:
    std::string resolve(const std::string& path) const override;
    std::unique_ptr<File> open(const std::string& path, OpenMode mode) override;
    bool exists(const std::string& path) const override;
    void remove(const std::string& path) override;
    std::vector<std::string> listFiles(const std::string& folder) const override;
    bool isFolder(const std::string& path) const override;
    std::vector<std::string> listFolders(const std::string& folder) const override;
    std::vector<std::string> listOtherEntries(const std::string& folder) const override;
    void replaceContent(const std::string& path, std::string_view bytes) override;
    void syncFolder(const std::string& folder) override;
    std::unique_ptr<FileLock> lock(const std::string& path, LockKind kind, LockWait wait) override;
};

// Case-blind comparison of two names (ASCII letters only, as DOS did).
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

// Appends `bytes` to the file at `path`, creating it when missing: for a log, whose
// writer goes on whatever happens to it. Returns false when it cannot be written; never
// raises.
bool appendToLog(FileSystem& files, const std::string& path, std::string_view bytes);

}  // namespace kv
