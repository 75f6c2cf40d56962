// Kernel file locks: exclusive against every other opening, shared among readers, released
// when the holder goes, and handed to the next program across execv when kept.
#include "platform/file_lock.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/run_error.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using testing::TempDir;

TEST(FileLock, ExclusiveAgainstAllSharedAmongReadersAndGoneWithItsHolder) {
    TempDir dir;
    const std::string path = dir.file("KVSTORE.LCK");
    auto writer = lockFileAt(path, LockKind::Exclusive, LockWait::No);
    ASSERT_TRUE(writer);
    EXPECT_FALSE(lockFileAt(path, LockKind::Exclusive, LockWait::No));
    EXPECT_FALSE(lockFileAt(path, LockKind::Shared, LockWait::No));
    EXPECT_TRUE(writer->describe("someone else\n/dev/pts/12\nKV0520\n2026-12-22 10:30\n"));
    EXPECT_TRUE(writer->describe("someone\n/dev/pts/1\nKV0520\n2026-12-22 10:30\n"));
    EXPECT_EQ(dir.read("KVSTORE.LCK"), "someone\n/dev/pts/1\nKV0520\n2026-12-22 10:30\n");  // nothing of the longer text
    writer.reset();
    auto reader = lockFileAt(path, LockKind::Shared, LockWait::No);
    auto another = lockFileAt(path, LockKind::Shared, LockWait::No);
    EXPECT_TRUE(reader && another);
    EXPECT_FALSE(lockFileAt(path, LockKind::Exclusive, LockWait::No));
    EXPECT_THROW(lockFileAt(dir.file("no folder/KVSTORE.LCK"), LockKind::Shared, LockWait::No), RunError);
}

// Starts `program` with `arguments` the way a program start does (execv from a child of
// this process) and returns its exit status.
int startProgram(const std::string& program, const std::string& argument) {
    pid_t pid = ::fork();
    if (pid == 0) {
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
        ::execv(program.c_str(), argv);
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FileLock, AKeptLockIsHeldByTheNextProgramAndOnlyThen) {
    TempDir dir;
    const std::string path = dir.file("KVSTORE.LCK");
    const std::string check = std::string(KV_BUILD_DIR) + "/programs/kvlockcheck";
    {
        auto lock = lockFileAt(path, LockKind::Exclusive, LockWait::No);
        EXPECT_EQ(startProgram(check, path), 1);  // not kept: not handed over
        lock->keepAcrossProgramStart();
        EXPECT_EQ(startProgram(check, path), 0);
        EXPECT_EQ(startProgram(check, dir.file("OTHER.LCK")), 1);
    }
    EXPECT_EQ(std::getenv("KV_STORE_LOCK"), nullptr);  // the hand-over ended with the lock
    EXPECT_TRUE(lockFileAt(path, LockKind::Exclusive, LockWait::No));
}

// The next program run in the same process: a kept lock handed over outlives its object
// and is taken over as after an exec; a lock not kept goes with its object.
TEST(FileLock, AKeptLockHandedOverInTheSameProcessIsTakenOverThere) {
    TempDir dir;
    const std::string path = dir.file("KVSTORE.LCK");
    auto lock = lockFileAt(path, LockKind::Exclusive, LockWait::No);
    lock->keepAcrossProgramStart();
    lock->handOver();
    lock.reset();
    EXPECT_FALSE(lockFileAt(path, LockKind::Exclusive, LockWait::No));
    auto taken = inheritedFileLock(path);
    ASSERT_TRUE(taken);
    EXPECT_FALSE(lockFileAt(path, LockKind::Exclusive, LockWait::No));
    taken.reset();

    auto unkept = lockFileAt(path, LockKind::Exclusive, LockWait::No);
    ASSERT_TRUE(unkept);
    unkept->handOver();
    unkept.reset();
    EXPECT_FALSE(inheritedFileLock(path));
    EXPECT_TRUE(lockFileAt(path, LockKind::Exclusive, LockWait::No));
}

}  // namespace
}  // namespace kv
