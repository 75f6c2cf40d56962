/*
 * Checks the two halves of report library work on real temporary folders. rebuildReportDirectory
 * collects title files and compiled templates from the data folder and writes them, ordered by
 * category, as fixed-length records in rptdir. importReports copies templates, compiled reports
 * and titles from a medium to the data folder and report programs to the program folder, matching
 * names without regard to case. findReportMedium and mediumHoldsReports tell beforehand whether
 * and where there is something to import.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "reports/editor/template_file.h"
#include "reports/library/report_directory.h"
#include "reports/library/report_import.h"
#include "support/failure_code.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using testing::TempDir;

std::string templateBytes(char code, const std::string& title) {
    ReportTemplate t = newTemplate(code, "");
    t.control.title = title;
    return encodeTemplate(t);
}

// A record is 1 + 2 + 30 + 8 = 41 bytes. fitted pads or cuts on the right, so callers pass the
// category with its blank where it belongs: 5 then blank from a template, blank then 2 from a
// title file.
std::string record(const std::string& category, const std::string& title, const std::string& name) {
    return " " + fitted(category, 2) + fitted(title, 30) + fitted(name, 8);
}

TEST(ReportDirectory, CompiledReportsOfALowerCategoryComeFirst) {
    TempDir data;
    PosixFileSystem files;
    data.write("KV0RP01.TTL", "Daily sales summary\r\nKV0RP01\r\n3\r\n");
    data.write("KV0RP02.TTL", "Labour report\r\nKV0RP02\r\n3\r\n");
    data.write("STOCK.RPT", templateBytes('1', "Stock on hand"));
    data.write("STOCK.PRE", "compiled");
    rebuildReportDirectory(files, data.path());
    // STOCK leads although its title sorts after the other two, so category goes before title.
    EXPECT_EQ(data.read("rptdir"), record("1 ", "Stock on hand", "STOCK") +
                                       record("3", "Daily sales summary", "KV0RP01") +
                                       record("3", "Labour report", "KV0RP02"));
}

TEST(ReportDirectory, OnlyReportsThatCanRunAreListed) {
    TempDir data;
    PosixFileSystem files;
    data.write("KV0RP03.TTL", "Short title file");         // no name, no category: 0
    data.write("KV0RP04.TTL", "Odd\r\nKV0RP04\r\n12\r\n");  // no category 0 to 9
    // A title file may have lines ending in a plain line feed; the blank before the 2 is kept in
    // the record.
    data.write("kv0rp05.ttl", "Lower case\nKV0RP05\n 2\n");
    data.write("DRAFT.RPT", templateBytes('2', "Never compiled"));
    data.write("LOST.PRE", "compiled, template gone");
    // FIN.pre and fin.rpt pair up although their cases differ, and the title is cut to 30
    // characters.
    data.write("FIN.pre", "compiled");
    data.write("fin.rpt", templateBytes('5', "Financial week with a title longer than thirty"));
    data.write("rptdir", std::string(500, 'x'));
    rebuildReportDirectory(files, data.path());
    std::string dir = data.read("rptdir");
    EXPECT_EQ(dir, record("", "Short title file", "") + record(" 2", "Lower case", "KV0RP05") +
                       record("5 ", "Financial week with a title lo", "FIN"));
    EXPECT_EQ(dir.size() % ReportDirectoryRecordLength, 0u);
}

TEST(ReportImport, CopiesAreExact) {
    TempDir medium, data, programs;
    PosixFileSystem files;
    std::string big;
    // 7 and 256 share no factor, so a run of 256 bytes holds every byte value once, among them
    // NUL, CR, LF and 26.
    for (int i = 0; i < 50003; ++i) big += static_cast<char>(i * 7 % 256);
    for (std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(20479), std::size_t(20480), big.size()}) {
        medium.write("X.BIN", big.substr(0, size));
        copyFileExactly(files, medium.file("X.BIN"), data.file("X.BIN"));
        EXPECT_EQ(data.read("X.BIN"), big.substr(0, size)) << size;
    }
}

TEST(ReportImport, TemplatesCompiledReportsTitlesAndPrograms) {
    TempDir medium, data, programs;
    PosixFileSystem files;
    // The length is given because the text holds a NUL, which would end it early; 26 and NUL
    // inside show that the copy is not treated as text.
    std::string compiled("line\r\n\x1a\0end\r\n", 13);
    compiled += '\0';
    medium.write("SALES.RPT", templateBytes('3', "Sales"));
    medium.write("sales.pre", compiled);
    medium.write("NEWONE.RPT", templateBytes('1', "Not compiled"));
    medium.write("KV0RP09.TTL", "Title\r\nKV0RP09\r\n4\r\n");
    medium.write("KV0RP09.EXE", std::string("MZ\0\1", 4));
    medium.write("OTHER.EXE", "not a report program");
    // The data folder spells the name its own way; the new bytes must go into that file rather
    // than beside it.
    data.write("Sales.rpt", "old template");
    // The import replaces this report's template and the medium brings no compiled one, so the old
    // compiled report has to go.
    data.write("NEWONE.PRE", "compiled from the template replaced");

    ASSERT_TRUE(mediumHoldsReports(files, medium.path()));
    importReports(files, medium.path(), data.path(), programs.path());
    EXPECT_EQ(data.read("Sales.rpt"), templateBytes('3', "Sales"));
    EXPECT_FALSE(data.exists("SALES.RPT"));
    EXPECT_EQ(data.read("SALES.PRE"), compiled);
    EXPECT_EQ(data.read("NEWONE.RPT"), templateBytes('1', "Not compiled"));
    EXPECT_FALSE(data.exists("NEWONE.PRE"));
    EXPECT_EQ(data.read("KV0RP09.TTL"), "Title\r\nKV0RP09\r\n4\r\n");
    EXPECT_EQ(programs.read("KV0RP09.EXE"), std::string("MZ\0\1", 4));
    EXPECT_FALSE(programs.exists("OTHER.EXE"));
}

TEST(ReportImport, OnlyRegularFilesAreCopiedNeverThroughALink) {
    // A link on the medium to a private file of the operator, under each name the import
    // copies; a pipe as a compiled report. None may reach the data or program folder.
    TempDir medium, data, programs, home;
    PosixFileSystem files;
    home.write("secret", "private");
    for (const char* name : {"LEAK.RPT", "KV0RP07.TTL", "KV0RP07.EXE", "GOOD.PRE"})
        std::filesystem::create_symlink(home.file("secret"), medium.file(name));
    medium.write("GOOD.RPT", templateBytes('1', "Good"));
    // Opening a pipe for reading waits for a writer, and there is none here, so reading it would
    // hang the import.
    ASSERT_EQ(::mkfifo(medium.file("PIPE.PRE").c_str(), 0600), 0);
    medium.write("PIPE.RPT", templateBytes('1', "Pipe"));
    data.write("GOOD.PRE", "compiled from the template replaced");

    importReports(files, medium.path(), data.path(), programs.path());
    EXPECT_FALSE(data.exists("LEAK.RPT"));
    EXPECT_FALSE(data.exists("KV0RP07.TTL"));
    EXPECT_FALSE(programs.exists("KV0RP07.EXE"));
    EXPECT_EQ(data.read("GOOD.RPT"), templateBytes('1', "Good"));
    EXPECT_FALSE(data.exists("GOOD.PRE"));  // a link is no compiled report
    EXPECT_EQ(data.read("PIPE.RPT"), templateBytes('1', "Pipe"));
    EXPECT_FALSE(data.exists("PIPE.PRE"));
    // copyFileExactly refuses a link itself, whatever importReports has already passed over, and
    // leaves no target behind.
    EXPECT_EQ(testing::failureOf([&] { copyFileExactly(files, medium.file("LEAK.RPT"), data.file("LEAK.RPT")); }),
              failure::PathFileAccess);
    EXPECT_FALSE(data.exists("LEAK.RPT"));
}

TEST(ReportImport, WhatCountsAsReportsOnTheMedium) {
    TempDir medium;
    PosixFileSystem files;
    EXPECT_FALSE(mediumHoldsReports(files, medium.path()));
    // A folder that is not there counts as one without reports, not as a failure.
    EXPECT_FALSE(mediumHoldsReports(files, medium.path() + "missing/"));
    medium.write("NOTES.TXT", "x");
    EXPECT_FALSE(mediumHoldsReports(files, medium.path()));
    medium.write("kv0rp1.ttl", "x");
    EXPECT_TRUE(mediumHoldsReports(files, medium.path()));
}

// The settings name the folder media are mounted in; the one stick inside it is found.
TEST(ReportImport, TheOneMediumMountedInTheFolderIsFound) {
    TempDir media;
    PosixFileSystem files;
    EXPECT_EQ(findReportMedium(files, media.path()), std::nullopt);
    EXPECT_EQ(findReportMedium(files, media.path() + "missing/"), std::nullopt);
    // A subfolder without reports does not count, so STICK is the only candidate.
    std::filesystem::create_directory(media.file("EMPTY"));
    std::filesystem::create_directory(media.file("STICK"));
    media.write("STICK/SALES.RPT", "x");
    EXPECT_EQ(findReportMedium(files, media.path()), media.path() + "STICK/");
    std::filesystem::create_directory(media.file("OTHER"));
    media.write("OTHER/KV0RP1.TTL", "x");
    EXPECT_EQ(findReportMedium(files, media.path()), std::nullopt);  // which one? none
    media.write("LABOUR.TTL", "x");
    EXPECT_EQ(findReportMedium(files, media.path()), media.path());  // the folder itself first
}

}  // namespace
}  // namespace kv
