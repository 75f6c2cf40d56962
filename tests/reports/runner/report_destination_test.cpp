#include "reports/runner/report_destination.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace kv {
namespace {

// The CSV file goes into the data folder or the report folder the settings allow, never
// elsewhere: not through "..", not through a link that leads out.
TEST(ReportDestination, OnlyInsideTheAllowedFolders) {
    testing::TempDir data, reports, outside;
    ASSERT_EQ(::mkdir((data.path() + "csv").c_str(), 0700), 0);
    ASSERT_EQ(::symlink(outside.path().c_str(), (data.path() + "out").c_str()), 0);
    ASSERT_EQ(::symlink((data.path() + "csv").c_str(), (outside.path() + "back").c_str()), 0);
    ReportFolders folders{data.path(), ""};
    std::string defaultPath = data.path().substr(0, 22);
    static const struct {
        std::string path;
        bool allowed;
        std::string file;  // relative to the data folder when allowed
    } cases[] = {
        {"", true, "ITEMS.CSV"},
        {defaultPath, true, "ITEMS.CSV"},  // a new template's default: the data path cut to 22
        {"csv", true, "csv/ITEMS.CSV"},
        {data.path() + "csv/", true, "csv/ITEMS.CSV"},
        {outside.path() + "back", true, ""},  // a link from outside that leads in
        {"../x", false, ""},
        {"csv/../csv", false, ""},
        {"out", false, ""},                   // a link inside that leads out
        {outside.path(), false, ""},
        {"missing", false, ""},
    };
    for (const auto& c : cases) {
        std::string message;
        auto file = csvDestination(c.path, "ITEMS", folders, message);
        EXPECT_EQ(file.has_value(), c.allowed) << c.path << ": " << message;
        if (!file) {
            EXPECT_FALSE(message.empty()) << c.path;
        } else if (!c.file.empty()) {
            EXPECT_EQ(*file, data.path() + c.file) << c.path;
        }
    }
    // The setting opens one more folder.
    std::string message;
    EXPECT_FALSE(csvDestination(reports.path(), "ITEMS", folders, message));
    EXPECT_EQ(csvDestination(reports.path(), "ITEMS", {data.path(), reports.path()}, message),
              reports.path() + "ITEMS.CSV");
}

}  // namespace
}  // namespace kv
