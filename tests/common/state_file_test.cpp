/*
 * Exercises the files through which a block and a screen pass from one program to the next.
 * createSession makes a private "kv-" folder, save() writes the block and, if given, the screen,
 * and endSession() removes them again; a StateFile can also be laid over an existing path. The
 * read calls give nothing for files that are missing, damaged, open to others or owned by someone
 * else. removeAbandonedSessions() judges a folder by its owner file. Real modes, links, pipes and
 * owners are used, inside temporary folders.
 */
#include "common/state_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/private_files.h"
#include "support/harness.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using testing::TempDir;

// Gives -1 when stat fails, which the tests below use to tell that something is gone.
int modeOf(const std::string& path) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) return -1;
    return int(st.st_mode & 0777);
}

// Builds an equal block on every call, so a block read back can be compared with a fresh one.
SharedState sampleBlock() {
    SharedState s = testing::menuState("/srv/data/");
    s.RequestCode = 3;
    s.JobParams[6] = "45000";
    s.setSlot("Ahead", "\x01\xFF=\\", "");
    s.setSlot("Behind", "x");
    return s;
}

TEST(StateFile, BlockAndScreenMakeTheRoundTripPrivately) {
    TempDir parent;
    StateFile session = StateFile::createSession(parent.path());
    // folder() ends in a slash, which is cut off before asking for the mode.
    EXPECT_EQ(modeOf(session.folder().substr(0, session.folder().size() - 1)), 0700);
    EXPECT_EQ(session.folder().rfind(parent.path() + "kv-", 0), 0u);

    ScreenGrid screen;
    screen.at(3, 7) = Cell{0xC9, 0x1F};
    session.save(sampleBlock(), &screen);
    EXPECT_EQ(modeOf(session.blockPath()), 0600);
    EXPECT_EQ(modeOf(session.screenPath()), 0600);
    EXPECT_EQ(session.readBlock(), sampleBlock());
    EXPECT_EQ(session.readScreen(), screen);

    // A start without a screen leaves none behind for the next program.
    session.save(sampleBlock(), nullptr);
    EXPECT_FALSE(session.readScreen());
    EXPECT_TRUE(session.readBlock());

    session.endSession();
    EXPECT_EQ(modeOf(session.folder()), -1);
}

TEST(StateFile, AMissingDamagedOrForeignBlockReadsAsNothing) {
    TempDir dir;
    StateFile file(dir.file("state"));
    EXPECT_FALSE(file.readBlock());  // missing

    std::string good = encodeSharedState(sampleBlock());
    const std::string damaged[] = {
        "",
        "garbage",
        good.substr(0, good.size() / 2),     // cut short
        good.substr(0, good.size() - 1),     // last line without its end
        "KV-SHARED-STATE 1\nMenuMarker=two\n",
        "KV-SHARED-STATE 1\nNoSuchField=1\n",
        "KV-SHARED-STATE 1\nStoreName=\\xZZ\n",
    };
    for (const auto& text : damaged) {
        dir.write("state", text);
        ::chmod(dir.file("state").c_str(), 0600);
        EXPECT_FALSE(file.readBlock()) << text;
    }
    // The good text under the same name and mode must be read, which shows that the refusals above
    // came from the contents.
    dir.write("state", good);
    ::chmod(dir.file("state").c_str(), 0600);
    EXPECT_TRUE(file.readBlock());
    ::chmod(dir.file("state").c_str(), 0622);  // others may write it: not to be trusted
    EXPECT_FALSE(file.readBlock());

    // One byte short of 25 rows of 80 two-byte cells, which make 4000. The screen is looked for
    // beside the state file, and mode 0600 leaves the length as the reason to refuse it.
    dir.write("screen", std::string(3999, 'x'));
    ::chmod(dir.file("screen").c_str(), 0600);
    EXPECT_FALSE(file.readScreen());
}

TEST(StateFile, ABlockThatIsAPipeIsRefusedWithoutWaiting) {
    // Opening a pipe for reading waits for a writer: the program hung before its first
    // screen.
    TempDir dir;
    // Owner and mode are in order, so only the kind of file can lead to the refusal. A failure
    // here would show as a test that never ends.
    ASSERT_EQ(::mkfifo(dir.file("state").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(dir.file("screen").c_str(), 0600), 0);
    StateFile file(dir.file("state"));
    EXPECT_FALSE(file.readBlock());
    EXPECT_FALSE(file.readScreen());
}

TEST(StateFile, EndingASessionRemovesOnlyWhatIsThisUsersOwn) {
    TempDir parent;
    // A session folder anyone may enter is none the suite made.
    std::string open = parent.file("kv-open");
    // The name fits a session folder; only the mode 0755 gives it away.
    ASSERT_EQ(::mkdir(open.c_str(), 0755), 0);
    parent.write("kv-open/state", "x");
    StateFile(open + "/state").endSession();
    EXPECT_TRUE(parent.exists("kv-open/state"));

    // A link in our own session folder: the link goes, what it leads to stays.
    StateFile session = StateFile::createSession(parent.path());
    // Saved without a screen so that screenPath() is still free: symlink fails on a name that
    // exists.
    session.save(sampleBlock(), nullptr);
    parent.write("elsewhere", "kept");
    ASSERT_EQ(::symlink(parent.file("elsewhere").c_str(), session.screenPath().c_str()), 0);
    session.endSession();
    EXPECT_EQ(parent.read("elsewhere"), "kept");

    // Another user's session named in the environment: refused, and left as it is.
    if (::geteuid() != 0) GTEST_SKIP() << "making another user's files needs root";
    std::string foreign = parent.file("kv-foreign");
    ASSERT_EQ(::mkdir(foreign.c_str(), 0700), 0);
    parent.write("kv-foreign/state", encodeSharedState(sampleBlock()));
    ASSERT_EQ(::chmod((foreign + "/state").c_str(), 0600), 0);
    // At first only the file changes hands, and the folder follows further down. The session must
    // be left alone in both states.
    ASSERT_EQ(::chown((foreign + "/state").c_str(), 4242, 4242), 0);
    StateFile theirs(foreign + "/state");
    EXPECT_FALSE(theirs.readBlock());
    theirs.endSession();
    EXPECT_TRUE(parent.exists("kv-foreign/state"));
    ASSERT_EQ(::chown(foreign.c_str(), 4242, 4242), 0);
    theirs.endSession();
    EXPECT_TRUE(parent.exists("kv-foreign/state"));
}

TEST(StateFile, EndingASessionLeavesOtherFilesAlone) {
    TempDir dir;
    dir.write("state", "not ours to remove");
    StateFile(dir.file("state")).endSession();  // not a "kv-" session folder
    EXPECT_TRUE(dir.exists("state"));
    dir.write("notes", "x");
    StateFile(dir.file("notes")).endSession();
    EXPECT_TRUE(dir.exists("notes"));
}

// Expects the closing slash that folder() gives, and cuts it off.
bool folderExists(const std::string& folder) { return modeOf(folder.substr(0, folder.size() - 1)) >= 0; }

TEST(StateFile, OnlyTheFoldersOfSuitesThatDiedAreRemoved) {
    TempDir parent;
    StateFile alive = StateFile::createSession(parent.path());  // owned by this process
    alive.save(sampleBlock(), nullptr);
    // Made by this process as well, so its owner file must be overwritten below before it can pass
    // for abandoned.
    StateFile dead = StateFile::createSession(parent.path());
    dead.save(sampleBlock(), nullptr);
    // Gives the dead session a screen too, so that its removal has to deal with block, screen and
    // owner file together.
    ScreenGrid screen;
    dead.save(sampleBlock(), &screen);
    writePrivateFile(dead.folder() + "owner", "2147483646");  // no such process
    StateFile ownerless = StateFile::createSession(parent.path());
    ::unlink((ownerless.folder() + "owner").c_str());
    // An owner that can't be read as a number proves nobody dead. Such a folder is kept, as is one
    // without an owner file.
    StateFile garbled = StateFile::createSession(parent.path());
    writePrivateFile(garbled.folder() + "owner", "12x");

    StateFile::removeAbandonedSessions(parent.path());
    EXPECT_FALSE(folderExists(dead.folder()));
    EXPECT_TRUE(folderExists(alive.folder()));
    EXPECT_TRUE(alive.readBlock().has_value());
    EXPECT_TRUE(folderExists(ownerless.folder()));
    EXPECT_TRUE(folderExists(garbled.folder()));

    alive.endSession();  // the owner file goes with the rest
    EXPECT_FALSE(folderExists(alive.folder()));
}

}  // namespace
}  // namespace kv
