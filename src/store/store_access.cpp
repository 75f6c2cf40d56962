#include "store/store_access.h"

#include "common/notice_screen.h"
#include "common/store_lock.h"
#include "platform/run_error.h"

namespace kv {
namespace {

const std::vector<std::string> ReadOnlyLines{"This store's folder cannot be changed (it is read-only):",
                                             "its files can be read and printed, but not saved."};

// A message in the error handler's form, then back to the main menu with nothing changed.
[[noreturn]] void refuseChanges(Context& ctx, const std::vector<std::string>& lines) {
    showNotice(ctx, lines);
    ctx.startProgram("KV0000");
}

std::vector<std::string> busyLines(Context& ctx) {
    std::optional<LockHolder> holder = namedHolder(ctx);
    std::vector<std::string> lines{"This store is being changed on another terminal:"};
    if (holder) {
        lines.push_back(holder->user + " on " + holder->terminal + " in " + holder->program + " since " +
                        holder->since + ".");
    } else {
        lines.push_back("(who holds it cannot be read).");
    }
    lines.push_back("Nothing has been changed here. Try again when that program has ended.");
    return lines;
}

}  // namespace

void holdStoreForChanges(Context& ctx) {
    if (ctx.storeLock && ctx.storeLock->kind() == LockKind::Exclusive) return;
    // A report's shared landing lock would stop this program's own saves.
    ctx.storeLock.reset();
    const std::string path = ctx.state.DataPath + StoreLockName;
    std::unique_ptr<FileLock> lock;
    try {
        lock = ctx.files.lock(path, LockKind::Exclusive, LockWait::No);
    } catch (const RunError&) {
        // A data folder that is not there is no read-only copy: the program's own first
        // open reports the missing file, as it always has.
        if (!ctx.state.DataPath.empty() && !ctx.files.isFolder(ctx.state.DataPath)) return;
        refuseChanges(ctx, ReadOnlyLines);
    }
    if (!lock) refuseChanges(ctx, busyLines(ctx));
    // A lock file that could only be opened for reading lies in a folder that cannot be
    // changed.
    if (!lock->describe(describeHolder(holderFor(ctx)))) {
        lock.reset();
        refuseChanges(ctx, ReadOnlyLines);
    }
    ctx.storeLock = std::move(lock);
}

void keepStoreLockAcrossHandOver(Context& ctx) { keepWriteLockForNextProgram(ctx); }

void holdStoreForReading(Context& ctx) {
    // The write lock already keeps every other save out.
    if (ctx.storeLock) return;
    // No lock file can be made in a read-only folder, and no save can land there.
    ctx.storeLock = holdReadingLock(ctx.files, ctx.state.DataPath, true);
}

}  // namespace kv
