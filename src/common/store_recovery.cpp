#include "common/store_recovery.h"

#include "common/notice_screen.h"
#include "common/rollback_journal.h"
#include "common/store_lock.h"
#include "common/suite_log.h"
#include "platform/run_error.h"

namespace kv {
namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

void showUndone(Context& ctx, const std::vector<std::string>& names) {
    std::string files = "These files are as they were before it: " + joined(names);
    if (files.size() > 80) files = "The " + std::to_string(names.size()) + " files of that save are as they were before it.";
    showNotice(ctx, {"A save that was cut short has been undone.", files});
}

void showNotUndone(Context& ctx, const RunError& error) {
    showNotice(ctx, {"A save that was cut short could not be undone (error " + std::to_string(error.code()) + ").",
                     "The store's files may hold part of it; nothing can be saved until it is undone."});
}

}  // namespace

void recoverStoreAtStart(Context& ctx) {
    const std::string& folder = ctx.state.DataPath;
    if (!ctx.files.exists(folder + JournalName)) return;
    std::unique_ptr<FileLock> landing = holdLandingLock(ctx.files, folder);
    std::optional<std::vector<std::string>> undone;
    try {
        undone = recoverFolder(ctx.files, folder);
    } catch (const RunError& error) {
        // The program goes on (the main menu must stay reachable), warned; the journal
        // stays for the next start, and no save can land before it is undone.
        landing.reset();
        appendSuiteLog(ctx.files, ctx.clock.now(), ctx.identity.name,
                       "could not undo a save that was cut short: " + std::string(error.what()));
        showNotUndone(ctx, error);
        return;
    }
    landing.reset();
    // Another program may have undone it while this one waited for the lock.
    if (!undone || undone->empty()) return;
    appendSuiteLog(ctx.files, ctx.clock.now(), ctx.identity.name,
                   "undid a save that was cut short in " + (folder.empty() ? std::string("./") : folder) + ": " +
                       joined(*undone));
    showUndone(ctx, *undone);
}

}  // namespace kv
