#include "reports/compiler/compiled_report.h"

#include <gtest/gtest.h>

#include "common/number_style.h"

namespace kv {
namespace {

using Lines = std::vector<std::string>;
const std::string None(1, '\x02');

// A 99-character line with `marks` at data number positions and `rest` elsewhere.
std::string positions(std::initializer_list<std::pair<int, char>> marks, char rest) {
    std::string line(99, rest);
    for (auto [n, c] : marks) line[static_cast<size_t>(n - 1)] = c;
    return line;
}

// An inventory report whose cells lie on the format line in another order than their
// slots: B (alpha) at column 8, C (dollar, on total lines) at 18, A (numeric) at 28.
ReportTemplate smallTemplate() {
    ReportTemplate t = newTemplate('1', "");
    t.writeText(0, 8, "Item");
    t.writeText(0, 18, "Value");
    t.writeText(2, 14, " at ");
    t.writeText(2, 31, " units");
    t.cells[0] = {"N", "3", "0", "N", "N", fitted("TOT14/STCA", 40)};
    t.cells[1] = {"A", "06", "D01", " ", " ", std::string(40, ' ')};
    t.cells[2] = {"D", "4", "2", "Y", "Y", fitted("D08*D14/100", 40)};
    t.placeCell(1, 8);
    t.placeCell(2, 18);
    t.placeCell(0, 28);
    t.setStorageFormula(0, "D08+D09");
    t.setStorageFormula(1, "RUN STCA*2");
    t.control.printIf = "D25='Y'";
    return t;
}

// The rightmost column in which a template line is not blank.
int reportWidthOf(const ReportTemplate& t) {
    int w = 0;
    for (const auto& line : t.lines) w = std::max(w, static_cast<int>(line.find_last_not_of(' ', 130)) + 1);
    return w;
}

Lines blanks(int n) { return Lines(static_cast<size_t>(n), " "); }

Lines concat(std::initializer_list<Lines> parts) {
    Lines out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(CompiledReport, SmallTemplateLineByLine) {
    Lines expected = concat({
        {
            positions({{1, '1'}, {8, '1'}, {9, '1'}, {14, '1'}, {25, '1'}}, '0'),
            "100000",
            positions({{1, 'a'}, {8, 'b'}, {9, 'c'}, {14, 'd'}, {25, 'e'}}, '\x02'),
            " 5",
            positions({{1, 'A'}, {8, 'S'}, {9, 'S'}, {14, 'S'}, {25, 'A'}}, '0'),
            " 0", " 0", " 0",
            "S 36", "",
            "abc" + std::string(23, '\x02'), " 3",
            "\x02\x02" "a" + std::string(23, '\x02'), " 1",
            "aBbCcAd",
            "###", "\\    \\", "$#,###.##",
            "", " at ", " ", " units",
            " 36",
            "/0140401201 ", " ", "*0100201004/0000101601 ",
        },
        blanks(23),
        {"+0100201003 ", "RUN *0120101602 "},
        blanks(24),
        {"=0112501501", " 100 ", " 2 ", "end", "Y", "", "end"},
    });
    EXPECT_EQ(compiledReportLines(smallTemplate(), storeDictionary(), "ABCDEF"), expected);
}

TEST(CompiledReport, CommaSeparatedVariant) {
    ReportTemplate t = smallTemplate();
    t.control.format = "C";
    Lines lines = compiledReportLines(t, storeDictionary(), "");
    // Pictures and segments follow the 15 lines of maps.
    EXPECT_EQ(Lines(lines.begin() + 15, lines.begin() + 22),
              (Lines{"###", "\"\\    \\\"", "$#,###.##", " ", ", at ", ", ", ", units"}));

    // Segments are cut at their first pair of spaces.
    t.unplaceCell(1);
    t.cells[1].free();
    t.writeText(2, 8, "No.");
    t.writeText(2, 31, " u  nits");
    lines = compiledReportLines(t, storeDictionary(), "");
    EXPECT_EQ(Lines(lines.begin() + 15, lines.begin() + 20), (Lines{"###", "$#,###.##", "No.,", ", ", ", u"}));
}

TEST(CompiledReport, EmptyTemplate) {
    Lines lines = compiledReportLines(newTemplate('3', ""), storeDictionary(), "ABCDEF");
    Lines expected = concat({
        {
            std::string(99, '0'), "000000", std::string(99, '\x02'), " 0", std::string(99, '0'),
            " 0", " 0", " 0", "S 7", "",
            std::string(26, '\x02'), " 0", std::string(26, '\x02'), " 0",
            "a", "", " 7",
        },
        blanks(52),
        {"NONE", "end", "", "end"},
    });
    EXPECT_EQ(lines, expected);
}

TEST(CompiledReport, PrinterCodesForWideReports) {
    ReportTemplate t = newTemplate('1', "");
    t.writeText(1, 79, "X");
    Lines lines = compiledReportLines(t, storeDictionary(), "\x1b\x0f!\x1b\x12?");
    EXPECT_EQ(lines[8], "S 79");
    EXPECT_EQ(lines[9], "");
    t.writeText(2, 80, "Y");
    lines = compiledReportLines(t, storeDictionary(), "\x1b\x0f!\x1b\x12?");
    EXPECT_EQ(lines[8], "\x1b\x0f!");
    EXPECT_EQ(lines[9], "\x1b\x12?");
    EXPECT_EQ(lines[16], " 80");
    EXPECT_EQ(compiledReportLines(t, storeDictionary(), "AB")[9], "");
    // A shorter code is written as set, without the filling of its places.
    lines = compiledReportLines(t, storeDictionary(), std::string("\x0f\0\0\x12", 4));
    EXPECT_EQ(lines[8], "\x0f");
    EXPECT_EQ(lines[9], "\x12");
}

TEST(CompiledReport, GroupSortKeysAndKeywords) {
    ReportTemplate t = newTemplate('5', "");  // grouped by D93, the week number
    t.control.primarySortKey = "D91";
    t.control.secondarySortKey = "12";
    t.setStorageFormula(0, "GRP5+CRG7+CRT150");
    t.setStorageFormula(1, "ROC3*ROP");
    Lines lines = compiledReportLines(t, storeDictionary(), "");
    EXPECT_EQ(lines[0], positions({{5, '1'}, {7, '1'}, {93, '1'}}, '0'));
    EXPECT_EQ(lines[1], "011111");
    EXPECT_EQ(lines[2], positions({{5, 'a'}, {7, 'b'}, {93, 'c'}}, '\x02'));
    EXPECT_EQ(lines[3], " 3");
    EXPECT_EQ(lines[4], positions({{5, 'D'}, {7, 'D'}, {93, 'I'}}, '0'));
    EXPECT_EQ(lines[5], "93");
    EXPECT_EQ(lines[6], "91");
    EXPECT_EQ(lines[7], "12");
    // CRG and CRT are read as constants 0; GRP5 is the group total of sequence 1.
    EXPECT_EQ(lines[17 + 26], "+0130101601+0000101602 ");

    // A group descriptor "NONE" switches the group off; a piece such as "OTG" that
    // straddles two keyword slots marks the first of them.
    t.control.groupDescriptor = "NONE";
    t.setStorageFormula(0, "D4+1");
    t.setStorageFormula(1, "'HOTGRILL'");
    lines = compiledReportLines(t, storeDictionary(), "");
    EXPECT_EQ(lines[0], positions({{4, '1'}}, '0'));
    EXPECT_EQ(lines[1], "100000");
    EXPECT_EQ(lines[5], " 0");
}

TEST(CompiledReport, AGroupOrSortNumberAbove99IsWrittenAsTheTwoDigitPictureWritesIt) {
    // Written as 0 it silently turned a mistyped group into no grouping.
    ReportTemplate t = newTemplate('5', "");  // grouped by week
    t.control.groupDataNumber = "D100";
    t.control.primarySortKey = "D150";
    t.control.secondarySortKey = "999";
    Lines lines = compiledReportLines(t, storeDictionary(), "");
    EXPECT_EQ(Lines(lines.begin() + 5, lines.begin() + 8), (Lines{"%100", "%150", "%999"}));
    EXPECT_EQ(lines[0], std::string(99, '0'));  // no position in the 99-character lines
    EXPECT_EQ(lines[3], " 0");
}

TEST(CompiledReport, ARunStorageCellKeepsTheFirstFourCharactersOfItsFormulaPart) {
    ReportTemplate t = newTemplate('3', "");
    t.setStorageFormula(0, "RUN  D14");  // "RUN ", then " D14" is translated
    Lines lines = compiledReportLines(t, storeDictionary(), "");
    EXPECT_EQ(lines[17 + 26], "RUN +0100101601 ");  // no cells: storage A follows one segment, w and 26 cells
}

TEST(CompiledReport, TheLastSegmentAlongTheLineLosesItsTrailingSpacesAlsoWhenACellHasNoPlace) {
    ReportTemplate t = newTemplate('1', "");
    t.writeText(2, 8, "Total");
    t.cells[0] = {"N", "3", "0", "N", "N", fitted("D8", 40)};  // present, not on the line
    Lines lines = compiledReportLines(t, storeDictionary(), "");
    EXPECT_EQ(Lines(lines.begin() + 15, lines.begin() + 18), (Lines{"", "Total", ""}));
}

TEST(CompiledReport, AFormulaCutAtTwoSpacesKeepsTheNumbersOfItsOperands) {
    ReportTemplate t = newTemplate('3', "");  // a sales item report: D12 to D14 are numbers
    t.cells[0] = {"N", "5", "2", "N", "N", fitted("D12+D13  D14", 40)};
    Lines lines = compiledReportLines(t, storeDictionary(), "");
    EXPECT_EQ(lines[0], positions({{12, '1'}, {13, '1'}, {14, '1'}}, '0'));
    EXPECT_EQ(lines[19], "+0100101002 ");  // D12 plus D13, after one picture, two segments and w
}

TEST(CompiledReport, ConstantsGrowOverAllFormulasInOrder) {
    ReportTemplate t = newTemplate('1', "");
    t.cells[25] = {"N", "3", "0", "N", "N", fitted("D8*3", 40)};
    t.cells[0] = {"N", "3", "0", "N", "N", fitted("D8*2", 40)};
    t.setStorageFormula(0, "'B'='C'");
    t.control.printIf = fitted("D9>4 AND D1 IN 'A'", 50);
    Lines lines = compiledReportLines(t, storeDictionary(), "");
    EXPECT_EQ(Lines(lines.end() - 10, lines.end()),
              (Lines{">0100301603&0000101101#0000201503", " 2 ", " 3 ", " 4 ", "end", "B", "C", "A", "", "end"}));
}

// Whatever a template file holds (letters in the cell map of slots not in use, cells
// missing from the map, any formula), the file has its lines in their places.
TEST(CompiledReport, AnyTemplateGivesEveryLine) {
    unsigned seed = 7;
    auto next = [&](unsigned n) { return (seed = seed * 1103515245u + 12345u) / 65536 % n; };
    const std::string formulaChars = "D12TOTGRPCRTSTCAB'()+-*/<>= 9";
    for (int n = 0; n < 300; ++n) {
        ReportTemplate t = newTemplate(static_cast<char>('0' + next(10)), "");
        for (char& c : t.cellMap) c = next(4) == 0 ? static_cast<char>('A' + next(26)) : ' ';
        for (auto& line : t.lines)
            for (std::size_t c = 7; c < line.size(); ++c) line[c] = next(3) == 0 ? '-' : ' ';
        int present = 0;
        for (PrintCell& cell : t.cells) {
            if (next(2)) continue;
            std::string formula;
            for (unsigned len = next(41); len > 0; --len) formula += formulaChars[next(static_cast<unsigned>(formulaChars.size()))];
            cell = {std::string(1, "ADPNX"[next(5)]), "5", "2", "Y", next(2) ? "Y" : "N", formula};
            ++present;
        }
        t.control.printIf = next(2) ? "NONE" : "D150>CRT200";
        Lines lines = compiledReportLines(t, storeDictionary(), "");
        ASSERT_GE(lines.size(), static_cast<size_t>(15 + 2 * present + 2 + 53 + 3));
        EXPECT_EQ(lines[14].size(), static_cast<size_t>(2 * present + 1));
        EXPECT_EQ(lines.back(), "end");
        EXPECT_EQ(lines[static_cast<size_t>(15 + 2 * present + 1)], numberText(reportWidthOf(t)));
    }
}

}  // namespace
}  // namespace kv
