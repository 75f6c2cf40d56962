// A write of the real file system that fails part-way leaves the file at its old length:
// the bytes it had added are cut off again, so no torn record is left at the end.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "platform/run_error.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

// Runs `step` in a child process whose files may grow to `limit` bytes at most (a full
// disk, as far as the writes can tell); returns its exit status.
template <class Step>
int withFileSizeLimit(rlim_t limit, Step step) {
    pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
        rlimit cap{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &cap) != 0) ::_exit(90);
        ::_exit(step());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PosixFileWrite, AWriteCutShortByTheDiskLeavesTheOldLength) {
    testing::TempDir dir;
    dir.write("KVDRECP.1", std::string(10, 'a'));
    int status = withFileSizeLimit(14, [&] {
        PosixFileSystem files;
        auto file = files.open(dir.file("KVDRECP.1"), OpenMode::ReadWrite);
        try {
            file->writeAt(10, std::string(10, 'b'));  // 4 bytes fit, then the disk is full
        } catch (const RunError& e) {
            return e.code() == failure::DiskFull ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(dir.read("KVDRECP.1"), std::string(10, 'a'));
}

}  // namespace
}  // namespace kv
