/*
 * Checks the report template as an object in memory and as the bytes of its .RPT file. A template
 * is three text lines and a cell map, each 132 columns wide, plus print cells, storage cells and
 * control fields; encodeTemplate turns it into fixed-length records that start with a tag letter
 * and end in CRLF, and decodeTemplate reads them back. The tests build templates with newTemplate
 * and sampleTemplate, then compare records, lengths and positions. Loading and saving go through a
 * real temporary folder.
 */
#include "reports/editor/template_file.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace kv {
namespace {

// Splits at CRLF and drops it, so an empty record gives an empty string. Each record, the last
// included, has to end in CRLF, as encodeTemplate writes them.
std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// An inventory template with a header, a numeric cell B before an alpha cell A on the
// line, and storage cells A and C.
ReportTemplate sampleTemplate() {
    ReportTemplate t = newTemplate('1', "/data/store/");
    t.control.title = "Stock value";
    t.writeText(0, 8, "ITEM               VALUE");
    // Cell A is 18 wide and fills columns 8 to 25. Cell B, with 5 digits, 2 decimals, a comma and
    // a dollar sign, prints as $##,###.##, 10 wide, and fills columns 30 to 39.
    t.cells[0] = {"A", "18", "D01", "", "", ""};
    t.cells[1] = {"D", "5", "2", "Y", "Y", "D08*D14"};
    t.placeCell(1, 30);
    t.placeCell(0, 8);
    t.setStorageFormula(0, "D08+D09");
    t.setStorageFormula(2, "STCA*2");
    return t;
}

TEST(TemplateModel, NewTemplateDefaults) {
    ReportTemplate inv = newTemplate('1', "C:\\KV\\DATA\\STORE01\\XYZ\\");
    EXPECT_EQ(inv.control.groupDescriptor, "NONE");
    EXPECT_EQ(inv.control.groupDataNumber, "NONE");
    // The output path holds 22 characters, split as 10 and 12. This path has 23, so its final
    // backslash is cut off; the shorter /d/ below keeps its slash and is padded.
    EXPECT_EQ(inv.control.outputPath1, "C:\\KV\\DATA");
    EXPECT_EQ(inv.control.outputPath2, "\\STORE01\\XYZ");
    EXPECT_EQ(newTemplate('3', "/d/").control.outputPath(), fitted("/d/", 22));
    ReportTemplate fin = newTemplate('5', "");
    EXPECT_EQ(fin.control.groupDescriptor, "WEEK");
    EXPECT_EQ(fin.control.groupDataNumber, "D93");
    EXPECT_EQ(inv.lines[0], "Header\x10" + std::string(125, ' '));
    EXPECT_EQ(inv.lines[2], "Format\x10" + std::string(125, ' '));
    EXPECT_EQ(inv.storage[2], "C=" + std::string(44, ' '));
    EXPECT_TRUE(inv.storageEmpty(2));
    for (const auto& c : inv.cells) EXPECT_FALSE(c.inUse());
}

TEST(TemplateModel, PlacingCellsKeepsTheLabelAndColumn132) {
    ReportTemplate t = newTemplate('1', "");
    t.cells[4] = {"N", "6", "2", "Y", "N", ""};  // "###,###.##"
    // The mask is 10 wide and would run to column 135. Only columns 126 to 131 are written, since
    // column 132 stays blank.
    t.placeCell(4, 126);
    // Columns 1 to 7 belong to the label, so the first seven X are lost and two remain.
    t.writeText(0, 1, "XXXXXXXXX");
    t.writeText(1, 131, "YZ");
    EXPECT_EQ(t.formatLine().substr(125), "###,## ");
    EXPECT_EQ(t.cellMap.substr(125), "EEEEEE ");
    EXPECT_EQ(t.lines[0].substr(0, 9), "Header\x10XX");
    EXPECT_EQ(t.lines[1].substr(130), "Y ");
    t.unplaceCell(4);
    EXPECT_EQ(t.formatLine(), blankTemplateLine(2));
    EXPECT_EQ(t.cellMap, std::string(132, ' '));
}

TEST(TemplateFile, AnEmptyTemplateHasSevenRecordsOfExactLength) {
    ReportTemplate t = newTemplate('5', "/data/");
    t.control.title = "Weekly sales";
    std::string bytes = encodeTemplate(t);
    auto lines = linesOf(bytes);
    ASSERT_EQ(lines.size(), 7u);
    // Lengths count the tag but not the CRLF: a line record is 1 + 132 = 133. The whole file is
    // therefore 908 + 14 = 922 bytes.
    const std::size_t lengths[] = {46, 79, 251, 133, 133, 133, 133};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(lines[i][0], "ABCDEFG"[i]);
        EXPECT_EQ(lines[i].size(), lengths[i]) << lines[i][0];
    }
    EXPECT_EQ(lines[0], "A5 /data/" + std::string(16, ' ') + "YNANREPORTN" + std::string(10, ' '));
    EXPECT_EQ(lines[1], "BWeekly sales                  WEEK           D93 NNNONENONE1234567 S" + std::string(10, ' '));
    // Report library maintenance reads the category at bytes 2 and 3 and the title at 50 to 79.
    EXPECT_EQ(bytes.substr(1, 2), "5 ");
    // The A record takes 46 + 2 bytes and the B tag one more, so the title starts at offset 49,
    // which is byte 50 counted from 1.
    EXPECT_EQ(bytes.substr(49, 30), fitted("Weekly sales", 30));
}

TEST(TemplateFile, CellsAndStorageCellsAreWrittenInSlotOrder) {
    ReportTemplate t = sampleTemplate();
    t.cells[3] = {"X", "", "", "", "", ""};  // a slot of no known type is still in use
    auto lines = linesOf(encodeTemplate(t));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[3].substr(0, 32), "DHeader\x10ITEM               VALUE");
    EXPECT_EQ(lines[5].substr(0, 40), "FFormat\x10\\----------------\\    $##,###.##");
    EXPECT_EQ(lines[6].substr(0, 40), "G       AAAAAAAAAAAAAAAAAA    BBBBBBBBBB");
    EXPECT_EQ(lines[7], "HA18D01  " + std::string(40, ' ') + "A" + std::string(9, ' '));
    // After the tag come type (1), size (2), third field (3), two flags (1 each) and the formula
    // (40), so the slot letter stands at offset 49.
    EXPECT_EQ(lines[8], "HD5 2  YYD08*D14" + std::string(33, ' ') + "B" + std::string(9, ' '));
    EXPECT_EQ(lines[9].substr(0, 2), "HX");
    EXPECT_EQ(lines[9][49], 'D');
    EXPECT_EQ(lines[10], "IA=D08+D09" + std::string(37, ' '));
    EXPECT_EQ(lines[11], "IC=STCA*2" + std::string(38, ' '));
    for (const auto& l : lines) EXPECT_EQ(l.size(), templateRecordLength(l[0]));
}

TEST(TemplateFile, RoundTrip) {
    ReportTemplate t = sampleTemplate();
    t.control.reservedConditions[2] = "KEEP ME";
    t.control.reservedA[4] = "XREPOR";
    std::string bytes = encodeTemplate(t);
    ReportTemplate back = newTemplate('3', "");
    ASSERT_TRUE(decodeTemplate(bytes, back));
    EXPECT_EQ(encodeTemplate(back), bytes);
    EXPECT_EQ(back.dataFileCode, '1');
    EXPECT_EQ(back.cells[1].formula, fitted("D08*D14", 40));
    EXPECT_FALSE(back.cells[2].inUse());
}

TEST(TemplateFile, RecordsInAnyOrderLaterOnesWin) {
    ReportTemplate t = newTemplate('2', "");
    std::string b1 = "B" + fitted("First", 78) + "\r\n";
    std::string b2 = "B" + fitted("Second", 78) + "\r\n";
    std::string i1 = "IB=D5" + std::string(42, ' ') + "\r\n";
    // No A record and no line end after the last record: the code stays, the rest is read.
    std::string bytes = i1 + b1 + b2;
    bytes.resize(bytes.size() - 2);
    ASSERT_TRUE(decodeTemplate(bytes, t));
    EXPECT_EQ(t.dataFileCode, '2');
    EXPECT_EQ(t.control.title, fitted("Second", 30));
    EXPECT_EQ(t.storageFormula(1), fitted("D5", 44));
}

TEST(TemplateFile, ALineInErrorSpoilsTheWholeFile) {
    std::string good = encodeTemplate(sampleTemplate());
    // Swaps record n, counted from 0, and joins the rest unchanged. The bad tags and letters keep
    // their record's right length, so the length check cannot be what refuses them.
    auto replaceLine = [&](int n, const std::string& line) {
        auto lines = linesOf(good);
        lines[static_cast<size_t>(n)] = line;
        std::string out;
        for (const auto& l : lines) out += l + "\r\n";
        return out;
    };
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"B of 78", replaceLine(1, "B" + std::string(77, ' '))},
        {"B of 80", replaceLine(1, "B" + std::string(79, ' '))},
        {"unknown tag", replaceLine(2, "J" + std::string(250, ' '))},
        {"lower-case tag", replaceLine(2, "c" + std::string(250, ' '))},
        {"H letter", replaceLine(7, "HA18D01  " + std::string(40, ' ') + "a" + std::string(9, ' '))},
        {"I letter", replaceLine(10, "I1=D08" + std::string(41, ' '))},
        {"empty line", replaceLine(3, "")},
        {"lone line feed", replaceLine(0, linesOf(good)[0] + "\n")},
    };
    for (const auto& c : cases) {
        ReportTemplate t = newTemplate('4', "");
        std::string before = encodeTemplate(t);
        EXPECT_FALSE(decodeTemplate(c.bytes, t)) << c.what;
        // A refused decode must leave the caller's template as it was, even when the bad record
        // follows good ones.
        EXPECT_EQ(encodeTemplate(t), before) << c.what;
    }
}

TEST(TemplateFile, LoadAndSave) {
    testing::TempDir dir;
    PosixFileSystem files;
    ReportTemplate t = newTemplate('1', "");
    EXPECT_EQ(loadTemplate(files, dir.file("NONE.RPT"), t), TemplateLoad::Missing);
    dir.write("NEW.RPT", "");
    EXPECT_EQ(loadTemplate(files, dir.file("NEW.RPT"), t), TemplateLoad::Empty);
    dir.write("BAD.rpt", "Z\r\n");
    EXPECT_EQ(loadTemplate(files, dir.file("BAD.RPT"), t), TemplateLoad::InError);

    // Saving replaces the file of that name whatever the case of its spelling.
    dir.write("stock.rpt", "old");
    saveTemplate(files, dir.file("STOCK.RPT"), sampleTemplate());
    EXPECT_EQ(dir.read("stock.rpt"), encodeTemplate(sampleTemplate()));
    EXPECT_FALSE(dir.exists("STOCK.RPT.new~"));
    EXPECT_EQ(loadTemplate(files, dir.file("STOCK.RPT"), t), TemplateLoad::Loaded);
    EXPECT_EQ(encodeTemplate(t), encodeTemplate(sampleTemplate()));
}

TEST(TemplateFile, PlainTemplateNames) {
    for (const char* ok : {"STOCK", "A", "12345678", "MY REP", "A.B"}) EXPECT_TRUE(isPlainTemplateName(ok)) << ok;
    // The elements are std::string so that A\0B keeps its length of 3; as a C string it would end
    // at the A, a valid name.
    for (std::string bad : {std::string(""), std::string("123456789"), std::string("../X"), std::string("A/B"),
                            std::string(".."), std::string("A\\B"), std::string("A\tB"), std::string("A\x7f"),
                            std::string("A\0B", 3)})
        EXPECT_FALSE(isPlainTemplateName(bad)) << bad;
}

}  // namespace
}  // namespace kv
