/*
 * Opens the editor on a new, blank template and compares its first screen with fixed text, colours
 * and a cursor position. Rows and columns passed to the console count from 1, while substr offsets
 * count from 0, so substr(66, 13) covers columns 67 to 79.
 */
#include <gtest/gtest.h>

#include "platform/cp437.h"
#include "reports/editor/editor_run.h"

namespace kv {
namespace {

using testing::EditorRun;

TEST(ReportEditorScreen, ShowsTheRulersLinesKeyHelpAndStatus) {
    EditorRun h;
    h.runNew("");
    auto& con = h.console;
    EXPECT_EQ(con.row(1).substr(0, 31), "Report writer editor           ");
    EXPECT_EQ(con.row(1).substr(66, 13), "Insert is off");
    EXPECT_EQ(con.row(2), std::string(80, '\xCD'));
    EXPECT_EQ(con.row(3), "        010       020       030       040       050       060       070       08");
    EXPECT_EQ(cp437::toUtf8(con.row(4)), "....■....│....■....│....■....│....■....│....■....│....■....│....■....│....■....│");
    EXPECT_EQ(con.row(5), "Header\x10" + std::string(73, ' '));
    EXPECT_EQ(con.row(7), "Format\x10" + std::string(73, ' '));
    EXPECT_EQ(con.row(8), std::string(80, '\xCD'));
    EXPECT_EQ(cp437::toUtf8(con.row(10).substr(7, 40)), "  ↑...........cursor up           F1....");
    EXPECT_EQ(cp437::toUtf8(con.row(14).substr(7, 30)), "  ◄─..........delete backspace");
    EXPECT_EQ(con.trimmedRow(24), std::string(8, ' ') + "Editing report template [NEW] for use with Inventory file data.");
    EXPECT_EQ(con.attrAt(5, 1), attributeOf(1, 7));
    EXPECT_EQ(con.attrAt(3, 1), attributeOf(15, 1));
    EXPECT_EQ(con.cursorRow(), 5);
    // The label and its \x10 mark fill columns 1 to 7, so typing starts at column 8.
    EXPECT_EQ(con.cursorCol(), 8);
}

}  // namespace
}  // namespace kv
