/*
 * Runs the report library program on a temporary data folder, with a second folder standing in for
 * the medium, and checks the screen, the files and the next program. RequestCode chooses the work:
 * 0 rebuilds the directory file rptdir, while 2 first asks for the medium and copies its reports
 * in.
 */
#include "reports/library/report_library.h"

#include <gtest/gtest.h>

#include "reports/editor/template_file.h"
#include "support/harness.h"

namespace kv {
namespace {

using testing::Harness;
using testing::TempDir;

std::string templateBytes(char code, const std::string& title) {
    ReportTemplate t = newTemplate(code, "");
    t.control.title = title;
    return encodeTemplate(t);
}

struct LibraryRun : Harness {
    TempDir medium;
    // The request has to be in the shared state before the program starts, so it is set here and
    // not passed to run.
    explicit LibraryRun(float request) { ctx.state.RequestCode = request; }
    std::optional<std::string> run(const std::string& folder) {
        ReportLibrary library(folder);
        // The overloads here hide Harness::run, so it has to be named in full.
        return Harness::run(library);
    }
    std::optional<std::string> run() { return run(medium.path()); }
};

TEST(ReportLibraryProgram, ReorganizesOverTheCallersScreen) {
    LibraryRun h(0);
    h.dir.write("STOCK.RPT", templateBytes('1', "Stock"));
    // STOCK is listed only because its compiled report is there beside the template.
    h.dir.write("STOCK.PRE", "compiled");
    h.console.putText(1, 1, "The editor's screen", 7);
    EXPECT_EQ(h.run(), "kv0000");
    EXPECT_EQ(h.ctx.state.RequestCode, 0);
    // The text put there before the run survives, so a plain reorganize does not clear the screen.
    EXPECT_EQ(h.console.trimmedRow(1), "The editor's screen");
    EXPECT_EQ(h.console.trimmedRow(13), std::string(10, ' ') + "Reorganizing reports. Please stand by...");
    EXPECT_EQ(h.console.attrAt(13, 11), attributeOf(7 + 16, 1));
    // One record is 41 bytes: a blank, a two-character category, a title of 30 and a name of 8.
    EXPECT_EQ(h.dir.read("rptdir"), " 1 " + fitted("Stock", 30) + fitted("STOCK", 8));
}

TEST(ReportLibraryProgram, ImportsFromTheRemovableMediumThenReorganizes) {
    LibraryRun h(2);
    h.medium.write("SALES.RPT", templateBytes('3', "Sales by item"));
    h.medium.write("SALES.PRE", "compiled");
    h.medium.write("KV0RP07.TTL", "Labour\r\nKV0RP07\r\n2\r\n");
    h.type("<Enter>");
    EXPECT_EQ(h.run(), "kv0000");
    EXPECT_EQ(h.console.row(1), std::string(21, ' ') + "Import report templates from diskette" + std::string(22, ' '));
    EXPECT_EQ(h.console.attrAt(1, 1), attributeOf(1, 7));
    EXPECT_EQ(h.console.grid().at(9, 9).ch, 201);  // the window's frame
    EXPECT_EQ(h.console.grid().at(18, 66).ch, 188);
    EXPECT_EQ(h.console.row(13).substr(10, 50), fitted("Reorganizing reports. Please stand by...", 50));
    EXPECT_EQ(h.dir.read("SALES.PRE"), "compiled");
    EXPECT_EQ(h.dir.read("rptdir"), " 2 " + fitted("Labour", 30) + fitted("KV0RP07", 8) + " 3 " +
                                        fitted("Sales by item", 30) + fitted("SALES", 8));
    EXPECT_EQ(h.ctx.state.RequestCode, 0);
}

TEST(ReportLibraryProgram, AMediumWithoutReportsIsAskedForAgain) {
    for (bool folderExists : {true, false}) {
        LibraryRun h(2);
        h.medium.write("README.TXT", "no reports here");
        std::string folder = folderExists ? h.medium.path() : h.medium.path() + "not-mounted/";
        h.type("<Enter>X<Enter><F1>");
        EXPECT_EQ(h.run(folder), "kv0000");
        EXPECT_EQ(h.console.row(13).substr(10, 50), fitted("No reports found on diskette. Press [ENTER]...", 50));
        // Each Enter looks at the medium once and sounds one tone when it finds nothing; the X
        // between them does neither.
        EXPECT_EQ(h.console.tones().size(), 2u);
        EXPECT_EQ(h.console.tones()[0].hz, 800);
        // F1 abandons the import without reorganizing.
        EXPECT_FALSE(h.dir.exists("rptdir"));
        EXPECT_EQ(h.ctx.state.RequestCode, 0);
    }
}

TEST(ReportLibraryProgram, F1AtTheFirstPromptAbandonsTheImport) {
    LibraryRun h(2);
    h.medium.write("SALES.RPT", templateBytes('3', "Sales"));
    h.type("<F1>");
    EXPECT_EQ(h.run(), "kv0000");
    EXPECT_FALSE(h.dir.exists("SALES.RPT"));
    EXPECT_FALSE(h.dir.exists("rptdir"));
}

}  // namespace
}  // namespace kv
