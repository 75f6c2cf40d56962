/*
 * Takes the two locks of a data folder and carries the write lock from one program to the next. A
 * program adopts a lock handed to it at its start, may mark it as kept, and at its end releases
 * what is not marked; storeLock and storeLockKept in the context hold the state for this. The
 * landing lock belongs to the caller that asked for it, and a null pointer tells that caller there
 * is none.
 */
#include "common/store_lock.h"

#include <cstdio>

#include "common/context.h"
#include "platform/process.h"
#include "platform/run_error.h"

namespace kv {

std::unique_ptr<FileLock> holdLandingLock(FileSystem& files, const std::string& folder) {
    try {
        return files.lock(folder + SaveLockName, LockKind::Exclusive, LockWait::Yes);
    } catch (const RunError&) {
        return nullptr;
    }
}

std::unique_ptr<FileLock> holdReadingLock(FileSystem& files, const std::string& folder, bool makeMissing) {
    if (!makeMissing && !files.exists(folder + SaveLockName)) return nullptr;
    try {
        return files.lock(folder + SaveLockName, LockKind::Shared, LockWait::Yes);
    } catch (const RunError&) {
        return nullptr;
    }
}

// One field a line: user, terminal, program, since.
std::string describeHolder(const LockHolder& holder) {
    return holder.user + "\n" + holder.terminal + "\n" + holder.program + "\n" + holder.since + "\n";
}

LockHolder holderFor(const Context& ctx) {
    DateTime now = ctx.clock.now();
    char since[32];
    std::snprintf(since, sizeof since, "%04d-%02d-%02d %02d:%02d", now.year, now.month, now.day, now.hour, now.minute);
    return LockHolder{userName(), terminalName(), ctx.identity.name, since};
}

namespace {

// The holder the text of a lock file names, as describeHolder writes it.
std::optional<LockHolder> readHolder(const std::string& text) {
    std::string fields[4];
    std::size_t at = 0;
    for (std::string& field : fields) {
        std::size_t end = text.find('\n', at);
        // Each of the four fields must end in a line feed, so an empty or half-written text names
        // nobody; anything after the fourth is ignored.
        if (end == std::string::npos) return std::nullopt;
        field = text.substr(at, end - at);
        at = end + 1;
    }
    return LockHolder{fields[0], fields[1], fields[2], fields[3]};
}

}  // namespace

std::optional<LockHolder> namedHolder(Context& ctx) {
    try {
        return readHolder(ctx.files.readAll(ctx.state.DataPath + StoreLockName));
    } catch (const RunError&) {
        return std::nullopt;
    }
}

void adoptHandedOverLock(Context& ctx) {
    if (ctx.storeLock) return;
    ctx.storeLock = inheritedFileLock(ctx.files.resolve(ctx.state.DataPath + StoreLockName));
    if (!ctx.storeLock) return;
    // The lock file names the program now holding it, since the chain's start.
    std::optional<LockHolder> holder = namedHolder(ctx);
    LockHolder now = holderFor(ctx);
    // The old text has to be read before describe writes the new one. When it names nobody,
    // `since` stays the present time.
    if (holder) now.since = holder->since;
    ctx.storeLock->describe(describeHolder(now));
}

void keepWriteLockForNextProgram(Context& ctx) {
    if (!ctx.storeLock || ctx.storeLock->kind() != LockKind::Exclusive) return;
    ctx.storeLock->keepAcrossProgramStart();
    ctx.storeLockKept = true;
}

void releaseStoreLocks(Context& ctx) {
    // The mark serves for one call only: it is cleared while the lock stays in the context, so a
    // second call would release the lock.
    if (ctx.storeLockKept && ctx.storeLock && ctx.storeLock->kind() == LockKind::Exclusive) {
        ctx.storeLockKept = false;
        return;
    }
    ctx.storeLockKept = false;
    ctx.storeLock.reset();
}

// Checks for a lock, not for the mark, which releaseStoreLocks clears; it relies on that call
// having dropped any lock not meant to go on. handOver must come before reset, which gives up the
// object.
void handKeptLockToNextProgram(Context& ctx) {
    if (!ctx.storeLock) return;
    ctx.storeLock->handOver();
    ctx.storeLock.reset();
}

}  // namespace kv
