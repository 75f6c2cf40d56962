/*
 * Drives RecordFile, which treats a file as fixed-length records numbered from 1, through real
 * files in a temporary folder. A typical test makes a call and then reads the file's bytes back
 * through TempDir, so what landed on disk is checked along with what the call returned. Refusals
 * are compared as codes from failureOf, which gives 0 when the step succeeds. The fault tests swap
 * in a file system that refuses a write, fills up or cuts the file short at a chosen moment. The
 * closing test checks that errors raised through ViewFile carry the caller's own line.
 */
#include "store/record_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/context.h"
#include "platform/run_error.h"
#include "store/sales_item.h"
#include "store/staged_item.h"
#include "store/view_file.h"
#include "support/counting_file_system.h"
#include "support/failure_code.h"
#include "support/faulty_file_system.h"
#include "support/harness.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using kv::testing::TempDir;

using testing::failureOf;

// The default of 10 matches the record length most tests open their file with; passing another
// length makes a record that does not fit it.
std::string record(char fill, int length = 10) { return std::string(static_cast<std::size_t>(length), fill); }

TEST(RecordFile, AMissingFileIsCreatedEmpty) {
    TempDir dir;
    PosixFileSystem files;
    RecordFile f(files, dir.file("KVDITEM.1"), 200);
    EXPECT_EQ(f.count(), 0);
    EXPECT_TRUE(dir.exists("KVDITEM.1"));
    EXPECT_EQ(dir.read("KVDITEM.1"), "");
}

TEST(RecordFile, AMissingFileOpenedForReadingReadsAsEmptyAndIsNotMade) {
    TempDir dir;
    PosixFileSystem files;
    RecordFile f(files, dir.file("KVDITEM.1"), 200, RecordAccess::ReadIfPresent);
    EXPECT_EQ(f.count(), 0);
    EXPECT_EQ(failureOf([&] { f.read(1); }), failure::BadRecordNumber);
    // The record has the full 200 bytes, so the refusal comes from the access mode and not from a
    // wrong length.
    EXPECT_EQ(failureOf([&] { f.append(std::string(200, ' ')); }), failure::PermissionDenied);
    EXPECT_FALSE(dir.exists("KVDITEM.1"));
    dir.write("KVDITEM.1", std::string(200, 'x'));
    // Opened afresh under a lower-case spelling: once the file is there, this mode finds it
    // without regard to case and counts its 200 bytes as one record.
    EXPECT_EQ(RecordFile(files, dir.file("kvditem.1"), 200, RecordAccess::ReadIfPresent).count(), 1);
}

TEST(RecordFile, RecordsByNumberAndAppend) {
    TempDir dir;
    PosixFileSystem files;
    RecordFile f(files, dir.file("data"), 10);
    EXPECT_EQ(f.append(record('a')), 1);
    EXPECT_EQ(f.append(record('b')), 2);
    f.write(3, record('c'));  // count + 1 appends
    f.write(2, record('B'));
    EXPECT_EQ(f.count(), 3);
    EXPECT_EQ(f.read(2), record('B'));
    EXPECT_EQ(dir.read("data"), record('a') + record('B') + record('c'));
    for (int n : {0, -1, 4}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(failureOf([&] { f.read(n); }), failure::BadRecordNumber);
    }
    // With 3 records, number 4 would append, but 5 would leave a gap at 4 and is refused.
    EXPECT_EQ(failureOf([&] { f.write(5, record('x')); }), failure::BadRecordNumber);
    EXPECT_EQ(failureOf([&] { f.write(0, record('x')); }), failure::BadRecordNumber);
    EXPECT_EQ(failureOf([&] { f.write(1, record('x', 9)); }), failure::IllegalFunctionCall);
    // None of the refused writes may have touched the file, not even the one that was a byte short
    // for a valid record number.
    EXPECT_EQ(dir.read("data"), record('a') + record('B') + record('c'));
}

// A run of records comes in one read, each record as read alone gives it; a run that
// reaches past the whole records (the partial one at the end included) is refused.
TEST(RecordFile, ARunOfRecordsIsOneReadOfWholeRecords) {
    TempDir dir;
    dir.write("A.DAT", record('a') + record('b') + record('c') + "torn");
    testing::CountingFileSystem files;
    RecordFile f(files, dir.file("A.DAT"), 10);
    // Counted from here so that reads made while opening the file do not matter.
    int before = files.reads(dir.file("A.DAT"));
    // The file has 34 bytes: three whole records and 4 left over. Two records from number 2 are
    // bytes 10 to 29.
    EXPECT_EQ(f.readRun(2, 2), (std::vector<std::string>{record('b'), record('c')}));
    EXPECT_EQ(files.reads(dir.file("A.DAT")), before + 1);
    EXPECT_EQ(f.readRun(1, 0), std::vector<std::string>{});
    // Records 3 and 4 are asked for, but 4 would be the partial "torn", so the whole run fails
    // rather than giving record 3 alone.
    EXPECT_EQ(failureOf([&] { f.readRun(3, 2); }), failure::BadRecordNumber);
    EXPECT_EQ(failureOf([&] { f.readRun(0, 1); }), failure::BadRecordNumber);
}

TEST(RecordFile, APartialTrailingRecordIsNotARecordAndAppendWritesOverIt) {
    TempDir dir;
    dir.write("data", record('a') + record('b') + "xyz");
    PosixFileSystem files;
    RecordFile f(files, dir.file("data"), 10);
    // 23 bytes at 10 a record make 2 whole records with 3 bytes over.
    EXPECT_EQ(f.count(), 2);
    EXPECT_TRUE(f.hasPartialRecord());
    EXPECT_EQ(failureOf([&] { f.read(3); }), failure::BadRecordNumber);
    // The new record starts at byte 20, where the partial one began, and not at the old end, byte
    // 23; otherwise each later record would be out of step.
    EXPECT_EQ(f.append(record('c')), 3);
    EXPECT_EQ(dir.read("data"), record('a') + record('b') + record('c'));
    EXPECT_FALSE(f.hasPartialRecord());
}

TEST(RecordFile, AFileWithMoreRecordsThanAnIntHoldsIsFullAndNeverWrittenBelowItsEnd) {
    // 2^32 records (sparse): a 32-bit count would see none and append over record 1.
    TempDir dir;
    dir.write("data", record('a'));
    const std::uint64_t records = std::uint64_t(1) << 32;
    // Lengthens the file to 42,949,672,960 bytes without writing them, so the folder's file system
    // has to support sparse files.
    ASSERT_EQ(::truncate(dir.file("data").c_str(), static_cast<off_t>(records * 10)), 0);
    PosixFileSystem files;
    RecordFile f(files, dir.file("data"), 10);
    EXPECT_EQ(f.recordCount(), records);
    // count() stops at its limit, while recordCount() still gives the true number.
    EXPECT_EQ(f.count(), RecordFile::MostRecords);
    EXPECT_EQ(failureOf([&] { f.append(record('x')); }), failure::BadRecordNumber);
    // One past count() normally appends, but here that place lies inside the existing records, so
    // it must be refused.
    EXPECT_EQ(failureOf([&] { f.write(RecordFile::MostRecords + 1, record('x')); }), failure::BadRecordNumber);
    f.write(2, record('b'));  // a record's own place is still written
    EXPECT_EQ(f.read(1), record('a'));
    EXPECT_EQ(f.read(2), record('b'));
    EXPECT_EQ(f.sizeInBytes(), records * 10);
}

TEST(RecordFile, NamesIgnoreCaseAndATrailingDotMeansNoExtension) {
    TempDir dir;
    dir.write("kvditem.1", record('a', 200));
    dir.write("kvdfinv", record('d', 50));
    PosixFileSystem files;
    EXPECT_EQ(RecordFile(files, dir.file("KVDITEM.1"), 200).count(), 1);
    EXPECT_EQ(RecordFile(files, dir.file("KVDFINV."), 50).count(), 1);
    EXPECT_EQ(nameOnDisk("/data/kvdfinv."), "/data/kvdfinv");
    EXPECT_EQ(nameOnDisk("/data/KVDDFINA.1"), "/data/KVDDFINA.1");
    // A name that is nothing but a dot keeps it, since dropping it would leave only the folder.
    EXPECT_EQ(nameOnDisk("/data/."), "/data/.");
    EXPECT_FALSE(dir.exists("KVDITEM.1"));  // the existing file was opened, no new one made
}

TEST(RecordFile, TheStagingFileHasOneNameWhateverItsSpelling) {
    TempDir dir;
    PosixFileSystem files;
    {
        // The inner block closes the file before the other spellings open it. A spelling taken for
        // a different file would create an empty one and count 0.
        ViewFile<StagedItem> staging(files, dir.file("KVDitem.$$$"));
        staging.append(StagedItem());
    }
    for (const char* spelling : {"kvditem.$$$", "KVDITEM.$$$"}) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(ViewFile<StagedItem>(files, dir.file(spelling)).count(), 1);
    }
}

TEST(RecordFile, ReadOnlyNeedsTheFileAndRefusesWrites) {
    TempDir dir;
    PosixFileSystem files;
    // Unlike ReadIfPresent, this mode treats a missing file as an error.
    EXPECT_EQ(failureOf([&] { RecordFile(files, dir.file("none"), 10, RecordAccess::ReadOnly); }),
              failure::FileNotFound);
    EXPECT_FALSE(dir.exists("none"));
    dir.write("data", record('a'));
    RecordFile f(files, dir.file("data"), 10, RecordAccess::ReadOnly);
    EXPECT_EQ(f.read(1), record('a'));
    EXPECT_EQ(failureOf([&] { f.write(1, record('b')); }), failure::PermissionDenied);
}

TEST(RecordFile, StoreFilesAreNamedForTheContextsStore) {
    kv::testing::Harness h;
    auto items = openStoreFile<SalesItem>(h.ctx);
    items.append(SalesItem());
    EXPECT_TRUE(h.dir.exists("KVDITEM.1"));
    auto staging = openStoreFile<StagedItem>(h.ctx);
    staging.append(StagedItem());
    EXPECT_TRUE(h.dir.exists("KVDITEM.$$$"));
    h.ctx.state.StoreSuffix = "";
    openStoreFile<SalesItem>(h.ctx).append(SalesItem());
    EXPECT_EQ(h.dir.read("KVDITEM").size(), 200u);
}

// The faults of a failing disk: whatever fails, the records already in the file stay as
// they were and the failure is reported with its code.
TEST(RecordFileFaults, ARefusedWriteChangesNothing) {
    TempDir dir;
    kv::testing::FaultyFileSystem files;
    RecordFile f(files, dir.file("data"), 10);
    f.append(record('a'));
    // Counts from the writes made so far, so the fault hits the very next one, whatever the
    // opening and first append used.
    files.refuseWrite(files.writes() + 1, failure::PermissionDenied);
    EXPECT_EQ(failureOf([&] { f.write(1, record('b')); }), failure::PermissionDenied);
    EXPECT_EQ(failureOf([&] { f.append(record('b')); }), 0);  // the next write goes ahead
    EXPECT_EQ(dir.read("data"), record('a') + record('b'));
}

TEST(RecordFileFaults, AFullDiskLeavesTheFileAtItsOldLength) {
    TempDir dir;
    kv::testing::FaultyFileSystem files;
    RecordFile f(files, dir.file("data"), 10);
    f.append(record('a'));
    // The limit is smaller than the 10-byte record, so the append fails part-way and what was
    // written has to be taken back.
    files.diskFullAfter(4);
    EXPECT_EQ(failureOf([&] { f.append(record('b')); }), failure::DiskFull);
    EXPECT_EQ(dir.read("data"), record('a'));  // no torn record at the end
    EXPECT_EQ(f.count(), 1);
    EXPECT_EQ(f.read(1), record('a'));
    files.heal();
    // The failed append used up no number, so this record becomes 2.
    EXPECT_EQ(f.append(record('c')), 2);
    EXPECT_EQ(dir.read("data"), record('a') + record('c'));
}

TEST(RecordFileFaults, AFileCutShortUnderTheProgramIsNeverReadPastItsEnd) {
    TempDir dir;
    kv::testing::FaultyFileSystem files;
    RecordFile f(files, dir.file("data"), 10);
    for (char c : {'a', 'b', 'c'}) f.append(record(c));
    // Cuts the 30 bytes to 15 just before the next write. Record 1 still fits, but only 5 bytes of
    // record 2 remain, so the count must follow the file's present length and drop to 1.
    files.truncateBeforeWrite(files.writes() + 1, 15);
    f.write(1, record('A'));
    EXPECT_EQ(f.count(), 1);
    EXPECT_EQ(failureOf([&] { f.read(2); }), failure::BadRecordNumber);
    EXPECT_EQ(f.read(1), record('A'));
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The error a step raises, for its location and file.
std::optional<RunError> errorOf(const std::function<void()>& step) {
    // The error is returned as a value so that its line, path and reason can be checked
    // afterwards. An exception of another type passes through and fails the test.
    try {
        step();
    } catch (const RunError& e) {
        return e;
    }
    return std::nullopt;
}

TEST(ViewFile, AFailureIsReportedAtTheProgramsCallWithTheFileAndTheReason) {
    TempDir dir;
    PosixFileSystem files;
    const std::string path = dir.file("missing/KVDITEM.1");
    int line = 0;
    // __LINE__ and the call must stay on one source line, because the test compares that number
    // with the line the error reports.
    auto open = errorOf([&] { line = __LINE__; ViewFile<SalesItem> f(files, path); });
    ASSERT_TRUE(open);
    EXPECT_EQ(open->code(), failure::FileNotFound);
    EXPECT_EQ(open->line(), line) << "not the program's line but " << open->sourceFile();
    EXPECT_EQ(open->path(), path);
    EXPECT_EQ(open->reason(), "No such file or directory");

    // A record read beyond the end is the reading call's failure too.
    ViewFile<SalesItem> items(files, dir.file("KVDITEM.1"));
    auto read = errorOf([&] { line = __LINE__; items.read(3); });
    ASSERT_TRUE(read);
    EXPECT_EQ(read->code(), failure::BadRecordNumber);
    EXPECT_EQ(read->line(), line);
}

}  // namespace
}  // namespace kv
