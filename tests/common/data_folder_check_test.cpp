/*
 * Checks how dataFolderProblems judges a data folder against the stores in the settings. The tests
 * build real temporary folders, point a Settings at them and compare two texts of each problem:
 * the full one, which carries a kvdemo command as the fix, and the menu line, which must stay
 * within 78 characters.
 */
#include "common/data_folder_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_dir.h"

namespace kv {
namespace {

using testing::TempDir;

Settings settingsFor(const std::string& folder, std::vector<std::string> stores) {
    Settings s;
    s.dataFolder = folder;
    s.programFolder = "/opt/kv/";
    // Drops whatever stores a default Settings brings, so that the problems depend on the listed
    // stores alone.
    s.stores.clear();
    for (auto& n : stores) s.stores.push_back({n, "STORE " + n, ""});
    return s;
}

TEST(DataFolderCheck, AMissingOrEmptyFolderIsReportedWithTheFix) {
    PosixFileSystem files;
    const struct {
        const char* what;
        std::vector<std::string> present;
        std::vector<std::string> stores;
        std::vector<std::string> problems;  // each problem's text after "the data folder FOLDER"
    } cases[] = {
        {"store files", {"KVDITEM.1", "KVDINVT.1"}, {"1"}, {}},
        {"names matched without regard to case", {"kvdpaydt.1"}, {"1"}, {}},
        {"an empty folder", {}, {"1"}, {" holds no files of store 1"}},
        {"the error log is no store file", {"KVDELOG"}, {"1"}, {" holds no files of store 1"}},
        {"files of another store", {"KVDITEM.2", "NOTES.1"}, {"1", "2"}, {" holds no files of store 1"}},
    };
    // The last case has two stores and yields one problem: KVDITEM.2 is enough for store 2, while
    // NOTES.1 has store 1's extension and still does not count as its file.
    for (const auto& c : cases) {
        TempDir data;
        for (const auto& name : c.present) data.write(name, "x");
        Settings s = settingsFor(data.path(), c.stores);
        auto problems = dataFolderProblems(s, files);
        ASSERT_EQ(problems.size(), c.problems.size()) << c.what;
        for (std::size_t i = 0; i < problems.size(); ++i) {
            std::string want = "the data folder " + data.path() + c.problems[i] + ": ";
            // A result of 0 from rfind with start 0 means that the text begins with the wanted
            // words.
            EXPECT_EQ(problems[i].text.rfind(want, 0), 0u) << c.what << ": " << problems[i].text;
            EXPECT_NE(problems[i].text.find("/opt/kv/kvdemo " + data.path()), std::string::npos) << c.what;
            EXPECT_LE(problems[i].menuLine.size(), 78u) << problems[i].menuLine;
        }
    }
}

TEST(DataFolderCheck, TheFixNamesTheDemoToolWhereItIs) {
    PosixFileSystem files;
    TempDir tree;  // a build tree: the programs in programs/, the tools in tools/
    for (const char* sub : {"programs", "tools"}) ::mkdir((tree.path() + sub).c_str(), 0700);
    tree.write("programs/kv", "x");
    tree.write("tools/kvdemo", "x");
    Settings s = settingsFor("/nowhere/", {"1"});
    s.programFolder = tree.path() + "programs/";
    auto problems = dataFolderProblems(s, files);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].text.find(" with " + tree.path() + "programs/../tools/kvdemo /nowhere/"), std::string::npos)
        << problems[0].text;
    // From here kvdemo exists in both places, and the one beside the programs must win over
    // ../tools.
    tree.write("programs/kvdemo", "x");  // installed: beside the programs
    problems = dataFolderProblems(s, files);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].text.find(" with " + tree.path() + "programs/kvdemo /nowhere/"), std::string::npos)
        << problems[0].text;
}

TEST(DataFolderCheck, TheMenuLineKeepsTheFixWhenTheFolderIsLong) {
    PosixFileSystem files;
    // The folder is 100 characters long. The fixed words of the menu line take 15 + 47 = 62 of its
    // 78, so at most 16 characters of the folder's end can stay.
    Settings s = settingsFor("/nowhere/" + std::string(90, 'x') + "/", {"1"});
    auto problems = dataFolderProblems(s, files);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].text.rfind("the data folder /nowhere/", 0), 0u);
    EXPECT_NE(problems[0].text.find("does not exist"), std::string::npos);
    const std::string& line = problems[0].menuLine;
    EXPECT_LE(line.size(), 78u);
    EXPECT_EQ(line.rfind("Data folder ...", 0), 0u) << line;
    EXPECT_NE(line.find("xxx/ is missing (kvdemo FOLDER, or set data-folder)"), std::string::npos) << line;
}

}  // namespace
}  // namespace kv
