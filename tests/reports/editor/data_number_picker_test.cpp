/*
 * Checks the list of data numbers at two levels: the entries built from a data file code and the
 * bytes of its description file, then the picker inside a running editor. The bytes are
 * fixed-length records, 50 long for inventory and 42 for the financial list. In the editor, "?" at
 * the formula prompt opens the list and the chosen code ends up in the saved cell.
 */
#include "reports/editor/data_number_picker.h"

#include <gtest/gtest.h>

#include "reports/editor/editor_run.h"
#include "reports/editor/report_template.h"

namespace kv {
namespace {

// Records stand back to back with no separator, so record i starts at byte (i - 1) * length.
std::string records(int count, std::size_t length, const std::string& stem) {
    std::string bytes;
    for (int i = 1; i <= count; ++i) bytes += fitted(stem + " " + std::to_string(i), length);
    return bytes;
}

TEST(DataNumberEntries, ListTheDescriptionsBetweenTheirPadding) {
    // "short" fills no whole 50-byte record and so adds no entry.
    auto entries = dataNumberEntries('1', records(2, 50, "Inventory field") + "short");
    ASSERT_EQ(entries.size(), 1u + 4 + 2 + 5);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(entries[static_cast<size_t>(i)], "");
    EXPECT_EQ(entries[5], "D01  " + fitted("Inventory field 1", 30));
    EXPECT_EQ(entries[6], "D02  " + fitted("Inventory field 2", 30));
    for (std::size_t i = 7; i < entries.size(); ++i) EXPECT_EQ(entries[i], "");
}

TEST(DataNumberEntries, TheFinancialListEndsWithTheFixedFieldsAndABlankLine) {
    auto entries = dataNumberEntries('5', records(85, 42, "Fin"));
    // The sum is 108 entries: D01 to D85 at 5 to 89, D86 to D98 at 90 to 102, then the padding
    // from 103 to 107.
    ASSERT_EQ(entries.size(), 1u + 4 + 85 + 13 + 5);
    EXPECT_EQ(entries[5], "D01  " + fitted("Fin 1", 20));
    EXPECT_EQ(entries[89], "D85  " + fitted("Fin 85", 20));
    EXPECT_EQ(entries[90], "D86  1 Char user definable alpha 1");
    EXPECT_EQ(entries[102], "D98  Period flag C=curr P=prev");
    EXPECT_EQ(entries[103], std::string(52, ' '));
    EXPECT_EQ(entries[107], "");

    // A short description file still numbers the financial fields from D01 to D85.
    auto shortFile = dataNumberEntries('8', records(2, 42, "Fin"));
    ASSERT_EQ(shortFile.size(), entries.size());
    EXPECT_EQ(shortFile[7], "D03  ");
    EXPECT_EQ(shortFile[90], entries[90]);
}

TEST(DataNumberEntries, AnUnknownDataFileHasNoList) {
    EXPECT_TRUE(dataNumberEntries('0', "").empty());
    EXPECT_TRUE(dataNumberEntries('9', records(3, 50, "x")).empty());
    EXPECT_EQ(dataNumberEntries('2', "").size(), 1u + 4 + 5);  // a missing file lists no fields
}

TEST(DataNumberPicker, ShowsTheListAndPastesTheChosenCode) {
    testing::EditorRun h;
    h.dir.write("KVDDFINA.1", records(85, 42, "Fin"));
    h.runNew(testing::ToFormatColumn10 + "<F5>N22NN?", 5);
    // The four blank entries ahead of D01 fill rows 6 to 9, which puts D01 on row 10.
    EXPECT_EQ(h.console.row(10).substr(40, 35), fitted("D01  Fin 1", 35));
    EXPECT_EQ(h.console.row(6).substr(40, 10), std::string(10, ' '));

    testing::EditorRun pasted;
    pasted.dir.write("KVDDFINA.1", records(85, 42, "Fin"));
    EXPECT_EQ(pasted.runNew(testing::ToFormatColumn10 + "<F5>N22NN?<PgDn><Enter><Enter><F1><Enter>", 5), "kv0810");
    // PgDn moves ten entries, from D01 to D11; the first Enter picks it.
    EXPECT_EQ(pasted.saved().cells[0].formula.substr(0, 4), "D11 ");
}

}  // namespace
}  // namespace kv
