// The demo store generator and the export tool as an operator runs them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/temp_dir.h"
#include "tools/lib/store_builders.h"

namespace kv {
namespace {

// The status is -1 when the command could not be started or did not end by exiting.
struct Outcome {
    int status;
    std::string output;
};

// The command goes through a shell, so a blank in a path would split it in two. Error output is
// joined to the normal output, and tests see both as one text.
Outcome run(const std::string& command) {
    Outcome r{-1, {}};
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
    // pclose closes the pipe and waits for the command, so it must come after the last read;
    // earlier, the command could be ended while still writing.
    int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string tool(const char* name) { return std::string(KV_BUILD_DIR) + "/tools/" + name; }

// Counts newlines, so text after the last newline is not counted as a line.
std::size_t lines(const std::string& text) {
    std::size_t n = 0;
    for (char c : text) n += c == '\n' ? 1 : 0;
    return n;
}

TEST(Tools, TheDemoStoreIsMadeOnceAndEveryFileOfItExports) {
    kv::testing::TempDir dir;
    std::string folder = dir.path() + "demo";
    Outcome made = run(tool("kvdemo") + " " + folder + " --date 2026-12-22");
    ASSERT_EQ(made.status, 0) << made.output;
    EXPECT_EQ(lines(made.output), 15u);  // 13 store files and the two report templates
    const std::string items = dir.read("demo/KVDITEM.1");
    // 45 sales items of 200 bytes each. The test stops here if they are missing, since the
    // comparisons further down would then prove nothing.
    ASSERT_EQ(items.size(), 45u * 200);

    static const struct {
        const char* file;
        std::size_t records;
    } files[] = {{"KVDINVT.1", 68},  {"KVDBRECP.1", 5},  {"KVDSRECP.1", 13}, {"KVDRECP.1", 40}, {"KVDITEM.1", 45},
                 {"KVDFIN.1", 364},  {"KVDHOUR.1", 12},  {"KVDEMP.1", 3},    {"KVDAYSTK.1", 7}, {"kvdmisc.1", 1},
                 {"KVDPOS.1", 0},    {"kvdpaydt.1", 52}, {"KVDDFINA.1", 85}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        Outcome exported = run(tool("kvexport") + " " + folder + "/" + f.file);
        EXPECT_EQ(exported.status, 0) << exported.output;
        // One line for the header and one for each record, so the empty KVDPOS.1 gives the header
        // alone. A warning on the error output would be counted too and fail the test.
        EXPECT_EQ(lines(exported.output), f.records + 1);
    }
    Outcome checked = run(tool("kvexport") + " check " + folder + " 1");
    EXPECT_EQ(checked.status, 0);
    EXPECT_EQ(checked.output, "No problems found.\n");

    // Outcome again, with another date: the store in use stays as it is.
    Outcome again = run(tool("kvdemo") + " " + folder + " --date 2027-01-05");
    EXPECT_EQ(again.status, 0);
    EXPECT_NE(again.output.find("nothing written"), std::string::npos);
    EXPECT_EQ(dir.read("demo/KVDITEM.1"), items);
    // The store number 1 is written out here but was left out before; both forms name the same
    // store, as the changed KVDITEM.1 shows.
    Outcome forced = run(tool("kvdemo") + " " + folder + " 1 --date 2027-01-05 --force");
    EXPECT_EQ(forced.status, 0);
    EXPECT_NE(dir.read("demo/KVDITEM.1"), items);
}

TEST(Tools, ASecondDemoStoreInTheFolderKeepsTheReportTemplates) {
    kv::testing::TempDir dir;
    std::string folder = dir.path() + "demo";
    ASSERT_EQ(run(tool("kvdemo") + " " + folder + " --date 2026-12-22").status, 0);
    // The text is altered first, so that a template written anew would be noticed.
    dir.write("demo/STOCKUSE.RPT", "changed in the report writer");
    Outcome second = run(tool("kvdemo") + " " + folder + " 2 --date 2026-12-22");
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(lines(second.output), 13u) << second.output;  // the store's files only
    EXPECT_TRUE(dir.exists("demo/KVDITEM.2"));
    EXPECT_EQ(dir.read("demo/STOCKUSE.RPT"), "changed in the report writer");
}

TEST(Tools, TheDemoDateMustBeADayOfTheCalendar) {
    kv::testing::TempDir dir;
    for (const char* date : {"2026-02-29", "2026-04-31", "2026-13-01", "2026-1-x"}) {
        SCOPED_TRACE(date);
        // 2026 is no leap year, April has 30 days, there is no month 13 and x is no digit. Each
        // date must be refused with status 2 before the financial file is written.
        EXPECT_EQ(run(tool("kvdemo") + " " + dir.path() + "demo --date " + date).status, 2);
        EXPECT_FALSE(dir.exists("demo/KVDFIN.1"));
    }
    // 2028 is a leap year. The same command now succeeds, which shows that the date alone was the
    // reason for the refusals.
    EXPECT_EQ(run(tool("kvdemo") + " " + dir.path() + "demo --date 2028-02-29").status, 0);
}

TEST(Tools, ExportReadsOnlyAndSaysWhatItCannotRead) {
    kv::testing::TempDir dir;
    dir.write("NOTES.TXT", "hello");
    dir.write("ITEMS.BAK", fileContent(std::vector<SalesItem>{makeSalesItem({.name = "PIE", .price = 2.5f})}));
    dir.write("KVDRECP.1", fileContent(std::vector<Recipe>{makeRecipe("PIE", {{4, 1}})}));
    // The name fits no kind of store file, which gives status 2. KVDITEM.7 below has a known name
    // but does not exist, which gives status 1.
    EXPECT_EQ(run(tool("kvexport") + " " + dir.file("NOTES.TXT")).status, 2);
    Outcome missing = run(tool("kvexport") + " " + dir.file("KVDITEM.7"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_FALSE(dir.exists("KVDITEM.7"));
    // The name ITEMS.BAK does not tell the layout, so --as supplies it.
    Outcome renamed = run(tool("kvexport") + " " + dir.file("ITEMS.BAK") + " --as KVDITEM");
    EXPECT_EQ(renamed.status, 0);
    // The newline in front ties the match to the start of a row: record 1, the name, PLU and
    // department 0, price 2.5, recipe 0.
    EXPECT_NE(renamed.output.find("\n1,PIE,0,0,2.5,0,"), std::string::npos) << renamed.output;
    // No store is named, so all stores in the folder are checked; the recipe's ingredient 4 has no
    // inventory file behind it.
    Outcome checked = run(tool("kvexport") + " check " + dir.path());
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.output, "KVDRECP.1 record 1: line 1: ingredient 4 beyond KVDINVT.1 (0 records)\n1 problem found.\n");
    Outcome noStore = run(tool("kvexport") + " check " + dir.path() + " 1000");
    EXPECT_EQ(noStore.status, 1);
    EXPECT_EQ(noStore.output, "store 1000: no files of this store in " + dir.path() + "\n1 problem found.\n");
    EXPECT_EQ(run(tool("kvexport")).status, 2);
}

}  // namespace
}  // namespace kv
