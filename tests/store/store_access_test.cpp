// Who may change the store: one program function at a time holds the write lock; a second
// one is told who holds it and goes back to the menu with nothing changed; the lock ends
// with its program unless kept for the next one; reports share the landing lock; a
// read-only folder can be read but not changed; a save cut short is undone at the next
// program start, with the message and the suite's log line.
#include "store/store_access.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/rollback_journal.h"
#include "common/store_lock.h"
#include "outside/job_program.h"
#include "platform/run_error.h"
#include "store/store_transaction.h"
#include "support/current_folder_file_system.h"
#include "support/harness.h"

namespace kv {
namespace {

using testing::Harness;

bool startsWith(const std::string& row, const std::string& text) { return row.compare(0, text.size(), text) == 0; }

// A program whose one function changes the store: it writes "saved" into NOTE.TXT.
class Changer : public Program {
public:
    explicit Changer(bool keep = false) : keep_(keep) {}
    ProgramIdentity identity() const override { return {"KV0520", "1"}; }
    void run(Context& ctx) override {
        holdStoreForChanges(ctx);
        saveContent(ctx.files, ctx.state.DataPath + "NOTE.TXT", "saved");
        if (keep_) keepStoreLockAcrossHandOver(ctx);
        ctx.startProgram("KV0000");
    }

private:
    bool keep_;
};

// A program that only reads the store, and waits for a key with its read lock.
class Reader : public Program {
public:
    ProgramIdentity identity() const override { return {"KV0603", "1"}; }
    void run(Context& ctx) override {
        holdStoreForReading(ctx);
        ctx.console.waitKey();
    }
};

// Holds the write lock of `folder` as program `name` would, from another "terminal".
struct OtherTerminal {
    Harness h;
    explicit OtherTerminal(const std::string& folder) {
        h.ctx.state.DataPath = folder;
        h.ctx.identity = {"KV0603", "1"};
    }
    void holdForChanges() { holdStoreForChanges(h.ctx); }
};

TEST(StoreLock, ASecondTerminalIsToldWhoHoldsTheStoreAndChangesNothing) {
    Harness h;
    OtherTerminal other(h.dir.path());
    other.holdForChanges();
    h.type("x");
    Changer changer;
    EXPECT_EQ(h.run(changer), "<script exhausted>");
    EXPECT_TRUE(startsWith(h.console.row(1), "This store is being changed on another terminal:")) << h.console.row(1);
    EXPECT_NE(h.console.row(2).find(" in KV0603 since 2"), std::string::npos) << h.console.row(2);
    EXPECT_FALSE(h.dir.exists("NOTE.TXT"));
    h.type("<Enter>");
    EXPECT_EQ(h.run(changer), "KV0000");  // back to the menu after Enter
    EXPECT_FALSE(h.dir.exists("NOTE.TXT"));

    other.h.ctx.storeLock.reset();  // the holder ends
    EXPECT_EQ(h.run(changer), "KV0000");
    EXPECT_EQ(h.dir.read("NOTE.TXT"), "saved");
    // The lock ended with the program: the other terminal can change the store now.
    EXPECT_NO_THROW(other.holdForChanges());
    EXPECT_TRUE(other.h.ctx.storeLock);
}

TEST(StoreLock, AKeptLockGoesOnToTheNextProgramAndEndsWithIt) {
    Harness h;
    Changer keeping(true);
    EXPECT_EQ(h.run(keeping), "KV0000");
    ASSERT_TRUE(h.ctx.storeLock);
    OtherTerminal other(h.dir.path());
    EXPECT_FALSE(other.h.ctx.files.lock(h.dir.file(StoreLockName), LockKind::Exclusive, LockWait::No));

    Changer next;  // the next program of the chain holds it already, and lets it go
    EXPECT_EQ(h.run(next), "KV0000");
    EXPECT_FALSE(h.ctx.storeLock);
    EXPECT_TRUE(other.h.ctx.files.lock(h.dir.file(StoreLockName), LockKind::Exclusive, LockWait::No));
    EXPECT_EQ(std::getenv("KV_STORE_LOCK"), nullptr);  // the hand-over ended with the lock
}

TEST(StoreLock, TheJobProgramPassesAKeptLockOnAlongThePostingChainOnly) {
    Harness h;
    h.ctx.state.MenuMarker = 2;
    OtherTerminal other(h.dir.path());
    auto otherCanChange = [&] {
        return bool(other.h.ctx.files.lock(h.dir.file(StoreLockName), LockKind::Exclusive, LockWait::No));
    };
    Changer keeping(true);
    JobProgram job;
    for (const char* road : {"SALEPST", "Salepst"}) {
        EXPECT_EQ(h.run(keeping), "KV0000");
        h.ctx.state.JobName = road;
        h.run(job);
        EXPECT_FALSE(otherCanChange()) << road;  // held on into the engine or the date selection
        h.ctx.state.JobName = "";
        EXPECT_EQ(h.run(job), "KV0000");
        EXPECT_TRUE(otherCanChange()) << road;  // any other road lets it go
    }
}

TEST(StoreLock, ReportsShareTheLandingLockThatASaveNeeds) {
    Harness h;
    Harness second;
    second.ctx.state.DataPath = h.dir.path();
    holdStoreForReading(h.ctx);
    holdStoreForReading(second.ctx);  // reports run alongside each other
    EXPECT_FALSE(h.files.lock(h.dir.file(SaveLockName), LockKind::Exclusive, LockWait::No));
    second.ctx.storeLock.reset();
    // A program that turns to changes lets its own read lock go first.
    holdStoreForChanges(h.ctx);
    EXPECT_EQ(h.ctx.storeLock->kind(), LockKind::Exclusive);
    EXPECT_TRUE(h.files.lock(h.dir.file(SaveLockName), LockKind::Exclusive, LockWait::No));
}

// The real files, seen as a folder no program may change: nothing opens for writing and
// no lock file can be made.
class ReadOnlyFolder : public PosixFileSystem {
public:
    std::unique_ptr<File> open(const std::string& path, OpenMode mode) override {
        if (mode != OpenMode::ReadOnly) throw RunError(failure::PermissionDenied, "read-only: " + path);
        return PosixFileSystem::open(path, mode);
    }
    std::unique_ptr<FileLock> lock(const std::string& path, LockKind, LockWait) override {
        throw RunError(failure::PermissionDenied, "read-only: " + path);
    }
};

TEST(StoreLock, AReadOnlyFolderIsReadWithoutALockAndRefusesChanges) {
    Harness h;
    ReadOnlyFolder files;
    Context ctx(h.console, h.printer, h.clock, h.launcher, files, testing::menuState(h.dir.path()));
    EXPECT_NO_THROW(holdStoreForReading(ctx));
    EXPECT_FALSE(ctx.storeLock);
    Changer changer;
    EXPECT_THROW(runProgram(ctx, changer), testing::ScriptExhausted);
    EXPECT_TRUE(startsWith(h.console.row(1), "This store's folder cannot be changed (it is read-only):"))
        << h.console.row(1);
}

TEST(StoreRecovery, AStaleJournalIsUndoneAtTheNextStartWithTheMessageAndTheLogLine) {
    Harness h;
    testing::CurrentFolderFileSystem files(h.dir.path());
    h.dir.write("kvdpaydt.1", "01/01/2601/08/26");
    RollbackJournal journal;
    journal.entries.push_back({"kvdpaydt.1", true, 8, {{0, "12/27/91"}}});
    h.dir.write(JournalName, encodeJournal(journal));
    Context ctx(h.console, h.printer, h.clock, h.launcher, files, testing::menuState(h.dir.path()));
    Reader program;
    EXPECT_THROW(runProgram(ctx, program), testing::ScriptExhausted);  // at the message
    EXPECT_TRUE(startsWith(h.console.row(1), "A save that was cut short has been undone.")) << h.console.row(1);
    EXPECT_TRUE(startsWith(h.console.row(2), "These files are as they were before it: kvdpaydt.1"))
        << h.console.row(2);
    EXPECT_EQ(h.dir.read("kvdpaydt.1"), "12/27/91");
    EXPECT_FALSE(h.dir.exists(JournalName));
    std::string log = h.dir.read("KVSUITE.LOG");
    EXPECT_NE(log.find(" KV0603 undid a save that was cut short in " + h.dir.path() + ": kvdpaydt.1\n"),
              std::string::npos)
        << log;
}

TEST(StoreRecovery, AJournalThatCannotBeUndoneIsShownAndKeptAndTheProgramGoesOn) {
    Harness h;
    ReadOnlyFolder files;
    h.dir.write("kvdpaydt.1", "01/01/26");
    RollbackJournal journal;
    journal.entries.push_back({"kvdpaydt.1", true, 8, {{0, "12/27/91"}}});
    h.dir.write(JournalName, encodeJournal(journal));
    Context ctx(h.console, h.printer, h.clock, h.launcher, files, testing::menuState(h.dir.path()));
    h.type("<Enter>");
    Reader program;
    EXPECT_THROW(runProgram(ctx, program), testing::ScriptExhausted);  // past the message, in the program
    EXPECT_TRUE(h.dir.exists(JournalName));
    EXPECT_EQ(h.dir.read("kvdpaydt.1"), "01/01/26");
    Harness again;
    Context shown(again.console, again.printer, again.clock, again.launcher, files, testing::menuState(h.dir.path()));
    EXPECT_THROW(runProgram(shown, program), testing::ScriptExhausted);
    EXPECT_TRUE(startsWith(again.console.row(1), "A save that was cut short could not be undone (error 70)."))
        << again.console.row(1);
}

}  // namespace
}  // namespace kv
