// Store transactions: a save of several files lands whole; one that fails at any of its
// operations leaves every file as it was and reports the failure's code; a journal left by
// a cut-short save is undone, a journal that is not whole is only removed.
#include "store/store_transaction.h"

#include <gtest/gtest.h>

#include "common/rollback_journal.h"
#include "platform/run_error.h"
#include "support/crash_sweep.h"
#include "support/failure_code.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using testing::FaultyFileSystem;
using testing::TempDir;
using testing::failureOf;

std::string record(char fill) { return std::string(10, fill); }

const std::vector<std::string> Files{"A.DAT", "B.DAT", "C.TXT", "D.TXT", "NEW.TXT"};

// Two record files and three whole files, in the state before the save.
void lay(const TempDir& dir) {
    dir.write("A.DAT", record('a') + record('a') + "torn");
    dir.write("B.DAT", "");
    dir.write("C.TXT", "an old text, longer than the new one");
    dir.write("D.TXT", "to be removed");
}

// Rewrites a record, appends over a partial record, fills an empty file, shortens a
// text, makes a file and removes one: every kind of change at once.
void save(FileSystem& files, const std::string& folder) {
    RecordFile a(files, folder + "A.DAT", 10);
    RecordFile b(files, folder + "b.dat", 10);  // found without regard to case
    StoreTransaction tx(files, folder);
    tx.write(a, 2, record('X'));
    EXPECT_EQ(tx.append(a, record('Y')), 3);
    EXPECT_EQ(tx.count(a), 3);
    EXPECT_EQ(tx.staged(a, 2), record('X'));
    EXPECT_EQ(tx.staged(a, 1), std::nullopt);
    for (char c : {'1', '2', '3'}) tx.append(b, record(c));
    tx.replaceContent(folder + "C.TXT", "new");
    tx.replaceContent(folder + "NEW.TXT", "made by the save");
    tx.remove(folder + "D.TXT");
    tx.commit();
}

TEST(StoreTransaction, EveryChangeLandsAtCommitAndNoneBefore) {
    TempDir dir;
    lay(dir);
    PosixFileSystem files;
    {
        RecordFile a(files, dir.file("A.DAT"), 10);
        StoreTransaction abandoned(files, dir.path());
        abandoned.write(a, 1, record('Z'));
        abandoned.replaceContent(dir.file("C.TXT"), "never");
        EXPECT_EQ(failureOf([&] { abandoned.write(a, 4, record('Z')); }), failure::BadRecordNumber);
    }
    EXPECT_EQ(dir.read("A.DAT"), record('a') + record('a') + "torn");
    save(files, dir.path());
    EXPECT_EQ(dir.read("A.DAT"), record('a') + record('X') + record('Y'));
    EXPECT_EQ(dir.read("B.DAT"), record('1') + record('2') + record('3'));
    EXPECT_EQ(dir.read("C.TXT"), "new");
    EXPECT_EQ(dir.read("NEW.TXT"), "made by the save");
    EXPECT_FALSE(dir.exists("D.TXT"));
    EXPECT_FALSE(dir.exists(JournalName));
}

TEST(StoreTransaction, AFailureAtAnyOperationLeavesEveryFileAsItWasWithItsCode) {
    for (int code : {failure::DiskFull, failure::DeviceIO, failure::PermissionDenied}) {
        int failures = 0;
        for (int n = 1;; ++n) {
            TempDir dir;
            lay(dir);
            auto before = testing::snapshotFiles(dir.path(), Files);
            FaultyFileSystem files;
            files.failAt(n, code);
            int raised = failureOf([&] { save(files, dir.path()); });
            if (raised == 0) break;
            ++failures;
            EXPECT_EQ(raised, code) << n;
            EXPECT_EQ(testing::snapshotFiles(dir.path(), Files), before) << "code " << code << " at " << n;
            EXPECT_FALSE(dir.exists(JournalName)) << n;
        }
        EXPECT_GT(failures, 10) << code;
    }
}

// The error handler shows the line of the program's call: a failure inside the save is
// reported where commit(), saveContent() or saveRecord() is called.
TEST(StoreTransaction, AFailureIsReportedAtTheCallThatSaves) {
    TempDir dir;
    dir.write("A.DAT", record('a'));
    const struct {
        const char* what;
        int (*save)(FileSystem& files, const std::string& folder);  // returns the call's line
    } saves[] = {
        {"commit",
         [](FileSystem& files, const std::string& folder) {
             RecordFile a(files, folder + "A.DAT", 10);
             StoreTransaction tx(files, folder);
             tx.write(a, 1, record('X'));
             int line = __LINE__ + 1;
             tx.commit();
             return line;
         }},
        {"saveContent",
         [](FileSystem& files, const std::string& folder) {
             int line = __LINE__ + 1;
             saveContent(files, folder + "C.TXT", "text");
             return line;
         }},
        {"saveRecord",
         [](FileSystem& files, const std::string& folder) {
             RecordFile a(files, folder + "A.DAT", 10);
             int line = __LINE__ + 1;
             saveRecord(files, folder, a, 1, record('X'));
             return line;
         }},
    };
    for (const auto& s : saves) {
        dir.write("A.DAT", record('a'));  // each save changes it (one that changes nothing writes nothing)
        FaultyFileSystem files;
        files.failAt(1, failure::DiskFull, true);
        int line = 0;
        try {
            s.save(files, dir.path());
            ADD_FAILURE() << s.what << ": no failure";
        } catch (const RunError& error) {
            EXPECT_EQ(error.code(), failure::DiskFull) << s.what;
            line = error.line();
        }
        files.heal();
        EXPECT_EQ(line, s.save(files, dir.path())) << s.what;
    }
}

// A record written back as it is, a content that is already there and the removal of a
// missing file change nothing: the save writes no journal and touches no file. Any one
// real change among them makes it a save like any other.
TEST(StoreTransaction, ASaveThatChangesNothingWritesNothing) {
    const struct {
        const char* what;
        std::string recordTwo, content;
        bool changes;
    } cases[] = {
        {"nothing changed", record('a'), "an old text, longer than the new one", false},
        {"a record changed", record('X'), "an old text, longer than the new one", true},
        {"a text shortened", record('a'), "an old text", true},
    };
    for (const auto& c : cases) {
        TempDir dir;
        lay(dir);
        FaultyFileSystem files;
        RecordFile a(files, dir.file("A.DAT"), 10);
        StoreTransaction tx(files, dir.path());
        tx.write(a, 2, c.recordTwo);
        tx.replaceContent(dir.file("C.TXT"), c.content);
        tx.remove(dir.file("MISSING.TXT"));
        tx.commit();
        EXPECT_EQ(files.operations() > 0, c.changes) << c.what;
        EXPECT_EQ(dir.read("A.DAT"), record('a') + c.recordTwo + "torn") << c.what;
        EXPECT_EQ(dir.read("C.TXT"), c.content) << c.what;
    }
}

TEST(StoreTransaction, StoppedAnywhereEveryFileIsBeforeOrAfter) {
    TempDir dir;
    lay(dir);
    testing::SweepSubject subject{dir.path(), Files, [&](FaultyFileSystem& files) { save(files, dir.path()); }};
    for (testing::PowerLoss loss : testing::EveryPowerLoss) {
        testing::SweepOutcome outcome = testing::crashSweep(subject, loss);
        EXPECT_GT(outcome.stops, 10);
        EXPECT_EQ(outcome.faults, std::vector<std::string>()) << describe(loss);
    }
}

TEST(RollbackJournal, AJournalCutAnywhereIsNotAJournal) {
    RollbackJournal journal;
    journal.entries.push_back({"KVDPAYDT.1", true, 24, {{0, "12/27/91"}, {16, std::string("\0\xFF", 2)}}});
    journal.entries.push_back({"NEW.TXT", false, 0, {}});
    std::string bytes = encodeJournal(journal);
    std::optional<RollbackJournal> back = decodeJournal(bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->entries.size(), 2u);
    EXPECT_EQ(back->entries[0].regions[1].bytes, std::string("\0\xFF", 2));
    EXPECT_FALSE(back->entries[1].existed);
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) EXPECT_FALSE(decodeJournal(bytes.substr(0, cut))) << cut;
    std::string flipped = bytes;
    flipped[20] ^= 1;
    EXPECT_FALSE(decodeJournal(flipped));
}

TEST(RollbackJournal, RecoveryUndoesAWholeJournalAndOnlyRemovesATornOne) {
    TempDir dir;
    PosixFileSystem files;
    dir.write("KVDPAYDT.1", "01/01/2601/08/2601/15/26");  // the save's new dates, landed part-way
    RollbackJournal journal;
    journal.entries.push_back({"KVDPAYDT.1", true, 8, {{0, "12/27/91"}}});
    dir.write(JournalName, encodeJournal(journal));
    EXPECT_EQ(recoverFolder(files, dir.path()), std::vector<std::string>{"KVDPAYDT.1"});
    EXPECT_EQ(dir.read("KVDPAYDT.1"), "12/27/91");
    EXPECT_FALSE(dir.exists(JournalName));
    EXPECT_EQ(recoverFolder(files, dir.path()), std::nullopt);

    dir.write(JournalName, encodeJournal(journal).substr(0, 30));
    EXPECT_EQ(recoverFolder(files, dir.path()), std::vector<std::string>());
    EXPECT_EQ(dir.read("KVDPAYDT.1"), "12/27/91");
    EXPECT_FALSE(dir.exists(JournalName));
}

// A journal planted in the data folder cannot reach files elsewhere, and no save stages one.
TEST(RollbackJournal, AJournalNamingAFileOutsideItsFolderIsNoneOfOurs) {
    TempDir dir, elsewhere;
    PosixFileSystem files;
    elsewhere.write("victim", "keep me");
    const std::string outside[] = {elsewhere.file("victim"), "../" + elsewhere.file("victim").substr(1), ".."};
    for (const std::string& name : outside) {
        RollbackJournal planted;
        planted.entries.push_back({name, false, 0, {}});
        dir.write(JournalName, encodeJournal(planted));
        EXPECT_EQ(recoverFolder(files, dir.path()), std::vector<std::string>()) << name;
        EXPECT_EQ(elsewhere.read("victim"), "keep me") << name;
        EXPECT_FALSE(dir.exists(JournalName)) << name;
    }
    StoreTransaction tx(files, dir.path());
    tx.replaceContent(elsewhere.file("victim"), "changed");
    EXPECT_EQ(failureOf([&] { tx.commit(); }), failure::IllegalFunctionCall);
    EXPECT_EQ(elsewhere.read("victim"), "keep me");
}

TEST(RollbackJournal, ASaveUndoesAStaleJournalBeforeItLands) {
    TempDir dir;
    PosixFileSystem files;
    dir.write("A.DAT", record('n') + record('n'));
    RollbackJournal stale;
    stale.entries.push_back({"A.DAT", true, 10, {{0, record('o')}}});
    dir.write(JournalName, encodeJournal(stale));
    RecordFile a(files, dir.file("A.DAT"), 10);
    saveRecord(files, dir.path(), a, 1, record('s'));
    EXPECT_EQ(dir.read("A.DAT"), record('s'));
    EXPECT_FALSE(dir.exists(JournalName));
}

}  // namespace
}  // namespace kv
