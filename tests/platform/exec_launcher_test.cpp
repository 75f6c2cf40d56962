/*
 * Checks starting another program in place of the running one. launcherFor() wires the launcher to
 * counters that show how far a start got: nothing is called when the program is not found, while a
 * failing exec has seen a save, a prepare and a cancel. A start that succeeds never returns, so
 * that case runs in a forked child, and the evidence is the child's exit status and the files left
 * in the folder.
 */
#include "platform/exec_launcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/shared_state.h"
#include "platform/run_error.h"
#include "platform/screen_grid.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using testing::TempDir;

// The launcher refuses a file that is not executable, so the mode is set after the write.
void writeProgram(const TempDir& dir, const std::string& name, const std::string& text) {
    dir.write(name, text);
    ::chmod(dir.file(name).c_str(), 0755);
}

struct Calls {
    int saves = 0, prepares = 0, cancels = 0;
};

// The callbacks hold a reference to `calls`, which therefore has to outlive the launcher.
ExecLauncher launcherFor(PosixFileSystem& files, const std::string& statePath, Calls& calls) {
    return ExecLauncher(files, statePath, [&calls](const SharedState&, const ScreenGrid&) { ++calls.saves; },
                        HandOverHooks{[&calls] { ++calls.prepares; }, [&calls] { ++calls.cancels; }});
}

TEST(ExecLauncher, AMissingProgramIsFileNotFoundBeforeAnythingIsTouched) {
    TempDir dir;
    PosixFileSystem files;
    Calls calls;
    ExecLauncher launcher = launcherFor(files, dir.file("state"), calls);
    for (std::string name : {"KV0603", "", "../kv0603", "sub/kv0603"}) {
        try {
            launcher.start(dir.path(), name, SharedState{}, ScreenGrid{});
            ADD_FAILURE() << name;
        } catch (const RunError& e) {
            EXPECT_EQ(e.code(), failure::FileNotFound) << name;
        }
    }
    dir.write("kv0602", "not executable");
    EXPECT_THROW(launcher.start(dir.path(), "KV0602", SharedState{}, ScreenGrid{}), RunError);
    EXPECT_EQ(calls.saves + calls.prepares + calls.cancels, 0);
}

TEST(ExecLauncher, AFailingExecHandsTheTerminalBack) {
    TempDir dir;
    // Found by name and executable, but no valid ELF image, so the lookup passes and only the exec
    // fails.
    writeProgram(dir, "kv0603", std::string("\x7F" "ELF broken", 10));
    PosixFileSystem files;
    Calls calls;
    ExecLauncher launcher = launcherFor(files, dir.file("state"), calls);
    try {
        launcher.start(dir.path(), "KV0603", SharedState{}, ScreenGrid{});
        ADD_FAILURE() << "the exec cannot succeed";
    } catch (const RunError& e) {
        EXPECT_EQ(e.code(), failure::FileNotFound);
    }
    EXPECT_EQ(calls.saves, 1);
    EXPECT_EQ(calls.prepares, 1);
    EXPECT_EQ(calls.cancels, 1);
}

// The start replaces the process: run it in a child and look at what the started
// program found.
TEST(ExecLauncher, StartsTheProgramFoundWithoutRegardToCaseWithTheBlockPath) {
    TempDir dir;
    // The script writes the path it was run by and the value of KV_STATE to a file next to itself.
    writeProgram(dir, "kv0603", "#!/bin/sh\necho \"$0 $KV_STATE\" > \"$(dirname \"$0\")/seen\"\n");
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        PosixFileSystem files;
        ExecLauncher launcher(files, dir.file("state"), [&](const SharedState& s, const ScreenGrid&) {
            std::string text = encodeSharedState(s);
            dir.write("state", text);
        });
        SharedState s;
        s.StoreName = "HANDED ON";
        try {
            // Control comes back only if the start failed. The child then leaves with status 3
            // through _exit(), so it never runs on into the test framework or the destructors of
            // objects copied from the parent.
            launcher.start(dir.path(), "KV0603", s, ScreenGrid{});
        } catch (...) {
        }
        ::_exit(3);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(dir.read("seen"), dir.file("kv0603") + " " + dir.file("state") + "\n");
    auto block = decodeSharedState(dir.read("state"));
    ASSERT_TRUE(block);
    EXPECT_EQ(block->StoreName, "HANDED ON");
}

}  // namespace
}  // namespace kv
