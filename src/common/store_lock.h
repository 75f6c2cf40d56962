// The store's two kernel locks, files in the data folder:
// - "KVSTORE.LCK", the write lock: held, exclusive, by the one program function that
//   changes the store, for its whole run; the file names the holder (user, terminal,
//   program, since) for the message a second terminal gets;
// - "KVSAVE.LCK", the landing lock: exclusive while a save lands or a cut-short save is
//   undone, shared by reports and listings for their run, so that a report never reads
//   half of a save.
// Both die with their holder. The write lock can be kept across a program start.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/file_system.h"

namespace kv {

struct Context;

inline constexpr const char* StoreLockName = "KVSTORE.LCK";
inline constexpr const char* SaveLockName = "KVSAVE.LCK";

// The landing lock of `folder`, exclusive, waited for. Nothing when the folder cannot
// hold a lock file (a read-only copy, which no save can change either).
std::unique_ptr<FileLock> holdLandingLock(FileSystem& files, const std::string& folder);

// The landing lock of `folder`, shared, waited for: readers hold it so that they never
// read half of a save. Nothing when the folder cannot hold a lock file (a read-only copy,
// read as it is), or, unless `makeMissing`, when it has none yet (nothing is made then).
std::unique_ptr<FileLock> holdReadingLock(FileSystem& files, const std::string& folder, bool makeMissing);

// Who holds the write lock, as written in the lock file.
struct LockHolder {
    std::string user;
    std::string terminal;
    std::string program;
    std::string since;  // "YYYY-MM-DD HH:MM"
};
// The lock file's text for `holder`: one field a line.
std::string describeHolder(const LockHolder& holder);
// The holder named in the lock file of the context's data folder; nothing when the file
// cannot be read or names nobody.
std::optional<LockHolder> namedHolder(Context& ctx);

// The holder this running program is, for the lock file.
LockHolder holderFor(const Context& ctx);

// At program start: takes over the write lock the previous program kept for this data
// folder, if it did.
void adoptHandedOverLock(Context& ctx);
// Keeps the write lock this program holds (its own or one handed over to it) for the
// next program start: the posting chain holds the store from the date selection to the
// follow-up program. Nothing when it holds no write lock.
void keepWriteLockForNextProgram(Context& ctx);
// At program end: lets go of the store's locks, except a write lock kept for the next
// program.
void releaseStoreLocks(Context& ctx);
// The next program starts in this same process: a write lock kept for it goes to it as
// it would across an exec.
void handKeptLockToNextProgram(Context& ctx);

}  // namespace kv
