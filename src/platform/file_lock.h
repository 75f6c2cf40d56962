// A kernel lock on a whole file (flock): shared or exclusive, held while the object lives
// and released by the kernel when its holder dies, however it dies, so a lock is never
// left behind. Locks on two separate openings of one file conflict even inside one
// process. A lock can be kept across the next program start (an exec, or the next program run in
// the same process) and taken over there.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace kv {

enum class LockKind { Shared, Exclusive };
enum class LockWait { No, Yes };

class FileLock {
public:
    virtual ~FileLock() = default;
    virtual LockKind kind() const = 0;
    // Replaces the locked file's content with `text` (who holds the lock); false when the
    // file could only be opened for reading. A file that cannot take the text (a full
    // disk) is left empty: the holder is then unknown to the others.
    virtual bool describe(const std::string& text) = 0;
    // Keeps the lock open across the next program start: the started program finds it with
    // inheritedFileLock(). A lock of a file system without kernel locks ignores this.
    virtual void keepAcrossProgramStart() = 0;
    // The program start the lock was kept for has happened in this same process: the
    // started program takes the lock over with inheritedFileLock(), just as after an exec,
    // and this object lets go of it without releasing it. A lock that was not kept is
    // released as usual when the object goes.
    virtual void handOver() = 0;
};

// A lock handed over by the program that started this one for the file at `path`, taken
// over by the caller; nothing when none was handed over for that file. The hand-over ends
// here either way: a lock not taken over is released.
std::unique_ptr<FileLock> inheritedFileLock(const std::string& path);

// Opens `path` (created when missing and the folder allows it, else opened for reading)
// and locks it. Returns nothing when `wait` is No and another holder has a conflicting
// lock. Raises RunError with the failure code when the file can neither be made nor
// opened (a read-only folder without the file: 70).
std::unique_ptr<FileLock> lockFileAt(const std::string& path, LockKind kind, LockWait wait);

}  // namespace kv
