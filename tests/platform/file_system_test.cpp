/*
 * Checks the POSIX file system on real entries in a temporary folder: replacing a file's content
 * when the write fails, opening regular files only, and sorting entries into files, folders and
 * others. FileSizeLimit stands in for a full disk by lowering the process's own limit for the
 * length of a block. Failures are compared as codes, which failureOf() draws from the call it is
 * given.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "support/current_folder_file_system.h"
#include "support/failure_code.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using testing::failureOf;
using testing::TempDir;

// Lets no file of this process grow beyond `bytes` while it lives: a write past the
// limit fails (EFBIG) as a write to a full disk does.
class FileSizeLimit {
public:
    // Past the limit the kernel sends SIGXFSZ, whose default action ends the process; ignoring it
    // lets the write fail with EFBIG instead. Only the soft limit is lowered, because an
    // unprivileged process can raise that again but could not undo a lowered hard limit.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back first, so that no write can meet it with the former signal action in
    // place.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    // A copy would put the saved limit and handler back a second time, perhaps while another limit
    // is in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST(PosixFileSystem, AReplacementThatCannotBeWrittenLeavesTheOldFileAndNoTemporary) {
    // A compile or a directory rebuild on a full disk left "NAME.PRE.new~" behind.
    TempDir dir;
    dir.write("SALES.PRE", "old");
    PosixFileSystem files;
    {
        FileSizeLimit limit(100);
        EXPECT_NE(failureOf([&] { files.replaceContent(dir.file("SALES.PRE"), std::string(1000, 'x')); }), 0);
    }
    EXPECT_EQ(dir.read("SALES.PRE"), "old");
    EXPECT_EQ(files.listFiles(dir.path()), std::vector<std::string>{"SALES.PRE"});
}

TEST(PosixFileSystem, ReadingARegularFileNeverFollowsALinkOrWaitsOnAPipe) {
    TempDir dir;
    dir.write("FILE", "bytes");
    std::filesystem::create_symlink(dir.file("FILE"), dir.file("LINK"));
    // Opening a pipe for reading normally waits for a writer. There is none here, so an open that
    // waited would hang the test.
    ASSERT_EQ(::mkfifo(dir.file("PIPE").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("FOLDER"));
    PosixFileSystem files;
    // The lower-case name finds FILE, and asking for 10 bytes gives the 5 there are.
    EXPECT_EQ(files.open(dir.file("file"), OpenMode::ReadOnlyRegular)->readAt(0, 10), "bytes");
    for (const char* name : {"LINK", "PIPE", "FOLDER"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(failureOf([&] { files.open(dir.file(name), OpenMode::ReadOnlyRegular); }), failure::PathFileAccess);
    }
    EXPECT_EQ(failureOf([&] { files.open(dir.file("NONE"), OpenMode::ReadOnlyRegular); }), failure::FileNotFound);
}

TEST(PosixFileSystem, EntriesThatAreNeitherFilesNorFoldersAreListedApart) {
    TempDir dir;
    dir.write("FILE", "x");
    std::filesystem::create_directory(dir.file("FOLDER"));
    ASSERT_EQ(::mkfifo(dir.file("PIPE").c_str(), 0600), 0);
    // GONE is never created, so the link cannot be counted as a file or folder through its target.
    std::filesystem::create_symlink(dir.file("GONE"), dir.file("DANGLING"));
    PosixFileSystem files;
    EXPECT_EQ(files.listFiles(dir.path()), std::vector<std::string>{"FILE"});
    EXPECT_EQ(files.listFolders(dir.path()), std::vector<std::string>{"FOLDER"});
    EXPECT_EQ(files.listOtherEntries(dir.path()), (std::vector<std::string>{"DANGLING", "PIPE"}));

    // The tests' doubles answer as the real file system they stand on.
    testing::FaultyFileSystem faulty;
    testing::CurrentFolderFileSystem inFolder(dir.path());
    const struct {
        const char* name;
        const FileSystem& files;
        std::string folder;
    } doubles[] = {{"faulty", faulty, dir.path()}, {"current folder", inFolder, ""}};
    for (const auto& d : doubles) {
        SCOPED_TRACE(d.name);
        EXPECT_EQ(d.files.listFiles(d.folder), std::vector<std::string>{"FILE"});
        EXPECT_EQ(d.files.listFolders(d.folder), std::vector<std::string>{"FOLDER"});
        EXPECT_EQ(d.files.listOtherEntries(d.folder), (std::vector<std::string>{"DANGLING", "PIPE"}));
    }
}

}  // namespace
}  // namespace kv
