/*
 * Compares the printed listing of a template, character by character, with the expected text,
 * first from templateListing directly and then from CtrlP in the editor. The listing runs through
 * control information, storage cells, header and format lines and print cells, and ends in a form
 * feed.
 */
#include "reports/editor/template_listing.h"

#include <gtest/gtest.h>

#include "reports/editor/editor_run.h"

namespace kv {
namespace {

ReportTemplate listedTemplate() {
    ReportTemplate t = newTemplate('1', "/data/");
    t.control.title = "Stock on hand";
    t.writeText(0, 8, "STOCK REPORT");
    t.writeText(2, 8, "Item");
    t.cells[0] = PrintCell{"A", "5", "D01", "", "", ""};
    t.placeCell(0, 14);
    // The listing prints a formula up to its first blank, so the words after D12*D13 must not show
    // up. Slot B stays unused, so the printed letters go from A to C.
    t.cells[2] = PrintCell{"D", "3", "2", "N", "Y", "D12*D13  then ignored"};
    t.placeCell(2, 21);
    t.cells[3] = PrintCell{"N", "2", "0", "N", "N", "SA"};
    t.placeCell(3, 30);
    t.setStorageFormula(0, "D12+D13");
    return t;
}

TEST(TemplateListing, PrintsTheFiveSections) {
    // Seven blanks take the place of each line's label; the 124 columns after them run to column
    // 131.
    const std::string pad7(7, ' ');
    std::string expected =
        "\x1b" "E1"
        "Report control information section...\r\n"
        "\r\n"
        "Report title................... Stock on hand\r\n"
        "Format [S]tand/[C]sv........... S\r\n"
        "Path for DISK or CSV report.... /data/                \r\n"
        "Group descriptor............... NONE\r\n"
        "Group data number.............. NONE\r\n"
        "Print totals?.................. N\r\n"
        "Primary sort key............... NONE\r\n"
        "Secondary sort key............. NONE\r\n"
        "Print if....................... NONE\r\n"
        "\r\n\r\n"
        "Storage cells section...\r\n"
        "\r\n"
        "STCA=D12+D13" + std::string(37, ' ') + "\r\n"
        "\r\n\r\n"
        "Header and format lines section...\r\n"
        "        010       020       030       040       050       060       070       080       090       100       110       120       130\r\n"
        "....*....|....*....|....*....|....*....|....*....|....*....|....*....|....*....|....*....|....*....|....*....|....*....|....*....|.\r\n" +
        pad7 + fitted("STOCK REPORT", 124) + "\r\n" +
        pad7 + std::string(124, ' ') + "\r\n" +
        pad7 + fitted("Item  \\---\\  $###.##  ##", 124) + "\r\n" +
        pad7 + fitted("      AAAAA  CCCCCCC  DD", 124) + "\r\n"
        "\r\n\r\n"
        "Print cells section...\r\n"
        "\r\n"
        "A=D01\r\n"
        "C=D12*D13  ....On total lines...\r\n"
        "D=SA\r\n"
        "\r\n\r\n"
        "\f";
    // Only the first three characters of the printer setup are sent, so extra must not appear. The
    // literal is split because \x1b would otherwise take in the E1 as hex digits.
    EXPECT_EQ(templateListing(listedTemplate(), "\x1b" "E1" "extra"), expected);
}

TEST(TemplateListing, CtrlPPrintsTheTemplateBeingEdited) {
    testing::EditorRun h;
    h.writeTemplate("STOCK", listedTemplate());
    h.runOpen("<CtrlP>");
    // The fields print as the file holds them, at their full widths.
    ReportTemplate loaded;
    ASSERT_TRUE(decodeTemplate(encodeTemplate(listedTemplate()), loaded));
    EXPECT_EQ(h.printer.output(), templateListing(loaded, ""));
    EXPECT_EQ(h.printer.lines()[2], "Report title................... " + fitted("Stock on hand", 30));
    EXPECT_EQ(h.printer.jobs(), 1);
}

}  // namespace
}  // namespace kv
