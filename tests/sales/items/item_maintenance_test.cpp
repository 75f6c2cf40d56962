/*
 * Drives the sales item program with scripted keys and checks what it leaves on the screen, in the
 * tones and in KVDITEM.1. When the keys run out the run stops with the screen as it stood, so a
 * script often ends at the very moment a test wants to look at. Saved records are mostly compared
 * whole: a test takes the old bytes, applies the setters it expects and matches the entire file,
 * which also catches a change in a field it does not name.
 */
#include "sales/items/item_maintenance.h"

#include <gtest/gtest.h>

#include "sales/items/item_program.h"
#include "sales/items/item_store_fixture.h"
#include "support/function_run.h"
#include "support/random_keys.h"

namespace kv::testing {

// The fixture header only declares this, and item_robustness_test.cpp calls it too, so both tests
// need this definition linked in.
std::optional<std::string> ItemStore::run(std::string_view keys, int function) {
    return runFunction<SalesItemProgram>(h, function, keys);
}

}  // namespace kv::testing

namespace kv {
namespace {

using testing::ItemRecordLength;
using testing::ItemStore;
using testing::Tone;

// Beep answers a request that cannot be carried out, EndOfFile a step past the first or last item.
// Done follows an update or a closed delete menu, whether or not the item was deleted.
const Tone Beep{800, 4.55};
const Tone Done{700, 1};
const Tone EndOfFile{100, 1};

// Five empty entries pass the name, PLU, price, department and menu letter, which leaves the
// cursor in the recipe number.
const std::string Enter5 = "<Enter><Enter><Enter><Enter><Enter>";

// The file as it was with record n replaced.
std::string withRecord(std::string file, int n, const std::string& record) {
    // Items count from 1, so item 2 starts at byte 200. The record must be exactly 200 bytes long,
    // or the items after it would shift.
    return file.replace(size_t((n - 1) * ItemRecordLength), ItemRecordLength, record);
}

TEST(ItemScreen, AnEmptyFileGetsABlankItemOneAndShowsIt) {
    // A bare harness is used because ItemStore would already have put three items in the file. The
    // expected pieces, 18, 136, 1, 16, 18 and 11 bytes, add up to one record of 200.
    testing::Harness h;
    h.ctx.state.RequestCode = 1;
    EXPECT_EQ(h.run(std::make_unique<SalesItemProgram>()), "<script exhausted>");
    // Name and menu letter blank, every number 0; field 55 is a text of 18 blanks.
    EXPECT_EQ(h.dir.read("KVDITEM.1"), std::string(18, ' ') + std::string(136, '\0') + " " + std::string(16, '\0') +
                                           std::string(18, ' ') + std::string(11, '\0'));
    const auto& con = h.console;
    EXPECT_EQ(con.trimmedRow(3), "  [ ITEM NUMBER    1]");
    EXPECT_EQ(con.row(4).substr(0, 43), " Sales item name........ " + std::string(18, ' '));
    EXPECT_EQ(con.trimmedRow(5), " PLU number reference...     0.000");
    EXPECT_EQ(con.trimmedRow(6), " Price..................      0.00");
    EXPECT_EQ(con.trimmedRow(7), " Department (0-99)......         0");
    EXPECT_EQ(con.trimmedRow(9), " Recipe number index....         0");
    EXPECT_EQ(con.trimmedRow(10), " Current Cost...........      0.00");
}

TEST(ItemScreen, ShowsTheItemUnderItsTitleWithTheRuleAndTheCommandLine) {
    for (int function : {1, 2}) {
        ItemStore s;
        s.run("", function);
        const auto& con = s.h.console;
        EXPECT_EQ(con.row(1), std::string(22, ' ') + "Sales Item Maintenance -DEMO GRILL" + std::string(24, ' '));
        EXPECT_EQ(con.attrAt(1, 1), attributeOf(1, 7));
        EXPECT_EQ(con.row(3).substr(0, 22), "  [ ITEM NUMBER    1] ");
        EXPECT_EQ(con.attrAt(3, 3), attributeOf(1, 7));
        // Column 2 keeps the normal colours while column 3 has them swapped, which fixes where the
        // title bar begins.
        EXPECT_EQ(con.attrAt(3, 2), attributeOf(7, 1));
        EXPECT_EQ(con.attrAt(25, 80), attributeOf(7, 1));  // cleared in the normal colours
        EXPECT_EQ(con.trimmedRow(4), " Sales item name........ CLASSIC BURGER");
        EXPECT_EQ(con.trimmedRow(5), " PLU number reference...  1000.125");
        EXPECT_EQ(con.trimmedRow(6), " Price..................      6.95");
        EXPECT_EQ(con.trimmedRow(7), " Department (0-99)......        11");
        EXPECT_EQ(con.trimmedRow(8), " Menu (A-Z).............         B");
        EXPECT_EQ(con.trimmedRow(9), " Recipe number index....         1");
        EXPECT_EQ(con.trimmedRow(10), " Current Cost...........      2.50");
        EXPECT_EQ(con.row(11), std::string(79, '\xCD') + " ");
        EXPECT_EQ(con.row(12), " [A]dd   [D]elete   [S]earch    [N]ext    [P]revious   [U]pdate    [F1] Exit    ");
        EXPECT_EQ(con.attrAt(12, 79), attributeOf(1, 7));
    }
}

TEST(ItemScreen, FOneLeavesForTheMainMenuWithoutWriting) {
    ItemStore s;
    const std::string before = s.file();
    EXPECT_EQ(s.run("<F1>"), "KV0000");
    EXPECT_EQ(s.file(), before);
}

TEST(ItemScreen, NextAndPreviousStopAtTheEndsWithALowToneInEitherCase) {
    for (const char* keys : {"NNNPPP", "nnnppp"}) {
        ItemStore s;
        s.run(keys);
        // With three items the first two N reach item 3 and the third sounds the tone; the three P
        // do the same on the way back, hence two tones.
        EXPECT_EQ(s.h.console.tones(), (std::vector<Tone>{EndOfFile, EndOfFile})) << keys;
        EXPECT_EQ(s.h.console.trimmedRow(3), "  [ ITEM NUMBER    1]") << keys;
    }
    ItemStore s;
    s.run("nn");
    EXPECT_EQ(s.h.console.trimmedRow(3), "  [ ITEM NUMBER    3]");
    EXPECT_EQ(s.h.console.trimmedRow(4), " Sales item name........ HOUSE SALAD");
}

TEST(ItemScreen, FOneInTheMiddleOfAnUpdateWritesTheFieldsEnteredSoFar) {
    ItemStore s;
    const std::string before = s.file();
    // Name, PLU, back to the PLU from the price, PLU again, price; F1 in the department.
    EXPECT_EQ(s.run("UGRILLED BURGER<Enter>77<Enter><Up>78<Enter>7.5<Enter><F1><F1>"), "KV0000");
    SalesItem expected = s.item(1);  // checked field by field below, then byte by byte
    EXPECT_EQ(expected.name(), "GRILLED BURGER    ");
    EXPECT_EQ(expected.pluNumber(), 78.0f);
    EXPECT_EQ(expected.price(), 7.5f);
    // The expected record is built from the old bytes, not from what was saved, so the department
    // and all later fields must have survived the interrupted update.
    SalesItem old(before.substr(0, ItemRecordLength));
    old.setName("GRILLED BURGER");
    old.setPluNumber(78);
    old.setPrice(7.5f);
    EXPECT_EQ(s.file(), withRecord(before, 1, old.bytes()));
    EXPECT_EQ(s.h.console.trimmedRow(6), " Price..................      7.50");
    EXPECT_EQ(s.h.console.trimmedRow(7), " Department (0-99)......        11");
}

TEST(ItemScreen, AnUpdateOfEmptyEntriesWritesTheRecordBackByteForByte) {
    ItemStore s;
    // Figures whose bytes no codec would write (a zero exponent under non-zero mantissas),
    // and a department and a menu letter outside the ranges the screen takes.
    std::string odd = s.record(1);
    // The explicit length 8 is needed because the bytes contain zeros, which would otherwise end
    // the text early. They cover the last two figures of the first period group, bytes 36 to 43.
    odd.replace(36, 8, std::string("\x12\x34\x56\x00\xFF\xFF\xFF\x00", 8));
    // The department is stored low byte first, so 96 00 is 150, three digits in a field of two,
    // shown below as %150.
    odd.replace(22, 2, std::string("\x96\x00", 2));
    odd[154] = '7';
    s.h.dir.write("KVDITEM.1", withRecord(s.file(), 1, odd));
    const std::string before = s.file();
    ASSERT_EQ(before.size(), 3u * ItemRecordLength);
    // Seven Enters pass all seven fields. An empty entry must neither check the old value against
    // the field's range nor encode it again, or these bytes would be refused or altered.
    s.run("U" + Enter5 + "<Enter><Enter><F1>");
    EXPECT_EQ(s.file(), before);
    EXPECT_EQ(s.h.console.trimmedRow(7), " Department (0-99)......        %150");
    EXPECT_EQ(s.h.console.trimmedRow(8), " Menu (A-Z).............         7");
}

TEST(ItemScreen, AQuestionMarkInTheRecipeNumberOpensTheRecipeList) {
    {
        // The script ends with the list still open, so its rows can be read from the screen.
        ItemStore s;
        s.run("U" + Enter5 + "?");
        const auto& con = s.h.console;
        EXPECT_EQ(con.row(8).substr(50, 25), "001   DISH 1             ");
        EXPECT_EQ(con.row(9).substr(50, 25), "002   DISH 2             ");
        EXPECT_EQ(con.trimmedRow(23), "");  // the loading message is gone
    }
    ItemStore s;
    const std::string before = s.file();
    // Leaving the list without a choice asks for the number again; then recipe 12.
    s.run("U" + Enter5 + "?<Esc>?" + std::string("<Down>") + "<Down><Down><Down><Down><Down><Down><Down><Down><Down><Down>" +
          "<Enter><Enter><F1>");
    SalesItem expected(before.substr(0, ItemRecordLength));
    // Eleven Downs lead from recipe 1 to recipe 12. Only the recipe number may differ afterwards:
    // choosing a recipe leaves the item's current cost alone.
    expected.setRecipeNumber(12);
    EXPECT_EQ(s.file(), withRecord(before, 1, expected.bytes()));
    EXPECT_EQ(s.h.console.trimmedRow(9), " Recipe number index....        12");
}

TEST(ItemScreen, EntriesOutsideTheirFieldsAreRefusedAndAskedAgain) {
    // An entry that fills its field is taken without Enter: -5 fills the department, a single
    // character the menu letter and 9E9 the recipe number. The cost field is wider, so 9E99 needs
    // its Enter.
    const struct {
        const char* keys;     // up to the refused entry
        const char* value;
        const char* message;
    } refusals[] = {
        {"U<Enter><Enter><Enter>-5", "-5", "Department must be 0 to 99"},
        {"U<Enter><Enter><Enter>42-", "-", "Menu must be a letter A to Z or a blank"},
        {"U<Enter><Enter><Enter>42c9E9", "9E9", "Number too large for this field"},
        {"U<Enter><Enter><Enter>42c12<Enter>9E99<Enter>", "9E99", "Number too large for this field"},
    };
    for (const auto& r : refusals) {
        ItemStore s;
        const std::string before = s.file();
        s.run(r.keys);
        const auto& con = s.h.console;
        EXPECT_NE(con.row(13).find(std::string("Data entry error [ ") + r.value + " ] "), std::string::npos) << r.keys;
        EXPECT_NE(con.row(14).find(r.message), std::string::npos) << r.keys;
        // The later cases had already accepted 42 and c, yet the file is unchanged: entries are
        // not written while the update is still open.
        EXPECT_EQ(s.file(), before) << r.keys;
    }
    ItemStore s;
    const std::string before = s.file();
    // Each Esc puts away the refusal and the same field is asked again, so the entry typed after
    // it is the one that counts. The small c is stored as C.
    s.run("U<Enter><Enter><Enter>-5<Esc>42-<Esc>c9E9<Esc>12<Enter>9E99<Enter><Esc>3.5<Enter><F1>");
    SalesItem expected(before.substr(0, ItemRecordLength));
    expected.setDepartment(42);
    expected.setMenuLetter("C");
    expected.setRecipeNumber(12);
    expected.setCurrentCost(3.5f);
    EXPECT_EQ(s.file(), withRecord(before, 1, expected.bytes()));
}

TEST(ItemScreen, AddAppendsABlankItemAndOpensItsUpdate) {
    ItemStore s;
    const std::string before = s.file();
    s.run("AFRIES<Enter><F1>");
    // The size is asserted first because the lines below cut up a fourth record, which starts at
    // byte 600.
    ASSERT_EQ(s.file().size(), 4u * ItemRecordLength);
    EXPECT_EQ(s.file().substr(0, 3u * ItemRecordLength), before);
    const std::string added = s.record(4);
    EXPECT_EQ(added.substr(0, 18), "FRIES             ");
    EXPECT_EQ(added.substr(18, 136), std::string(136, '\0'));
    EXPECT_EQ(added.substr(154, 1), " ");
    // What the sales programs do not use comes from the item shown before.
    EXPECT_EQ(added.substr(155), s.record(1).substr(155));
    EXPECT_EQ(s.h.console.trimmedRow(3), "  [ ITEM NUMBER    4]");
    EXPECT_EQ(s.h.console.tones(), (std::vector<Tone>{Done}));
}

TEST(ItemScreen, AddOnAFullFileBeepsAndUpdatesTheItemShown) {
    ItemStore s;
    std::string full = s.file();
    // The fixture supplies items 1 to 3, so the loop fills the file up to 999, the number at which
    // an add is turned down.
    for (int r = 4; r <= 999; ++r) full += testing::busyItem(r, "ITEM " + std::to_string(r), 1, 0, "A").bytes();
    s.h.dir.write("KVDITEM.1", full);
    s.run("NAX-RAY<Enter><F1>");
    ASSERT_EQ(s.file().size(), 999u * ItemRecordLength);
    // N has moved to item 2 before the add is refused, so the name typed next lands in the record
    // at byte 200.
    SalesItem expected(full.substr(ItemRecordLength, ItemRecordLength));
    expected.setName("X-RAY");
    EXPECT_EQ(s.file(), withRecord(full, 2, expected.bytes()));
    EXPECT_EQ(s.h.console.tones(), (std::vector<Tone>{Beep, Done}));
}

TEST(ItemScreen, DeleteBlanksTheItemAndKeepsItsNumberInTheItemList) {
    ItemStore s;
    const std::string before = s.file();
    // The blank first entry of the menu only beeps; then " Delete record ".
    s.run("ND<Enter><Down><Enter>S");
    const std::string blanked = s.record(2);
    EXPECT_EQ(blanked.substr(0, 18), std::string(18, ' '));
    EXPECT_EQ(blanked.substr(18, 136), std::string(136, '\0'));
    // The menu letter at byte 154 turns blank, while the 45 bytes from 155 to the end of the
    // record stay as they were.
    EXPECT_EQ(blanked.substr(154), " " + before.substr(ItemRecordLength + 155, 45));
    EXPECT_EQ(s.file(), withRecord(before, 2, blanked));
    EXPECT_EQ(s.h.console.tones(), (std::vector<Tone>{Beep, Done}));
    // The item list, open: item 1 under the bar, item 2 below it without a name.
    EXPECT_EQ(s.h.console.row(8).substr(50, 25), "001   CLASSIC BURGER     ");
    EXPECT_EQ(s.h.console.row(9).substr(50, 25), "002" + std::string(22, ' '));
    EXPECT_EQ(s.h.console.row(10).substr(50, 25), "003   HOUSE SALAD        ");
}

TEST(ItemScreen, RetainOrFOneInTheDeleteMenuKeepsTheItem) {
    for (const char* keys : {"D<Down><Down><Enter>", "D<F1>"}) {
        ItemStore s;
        const std::string before = s.file();
        s.run(keys);
        EXPECT_EQ(s.file(), before) << keys;
        // The tone sounds although nothing was deleted, so it cannot serve as proof of a delete;
        // the file comparison does that.
        EXPECT_EQ(s.h.console.tones(), (std::vector<Tone>{Done})) << keys;
        EXPECT_EQ(s.h.console.trimmedRow(4), " Sales item name........ CLASSIC BURGER") << keys;
    }
}

TEST(ItemScreen, SearchShowsTheChosenItemAndAnItemAddedSinceIsInTheList) {
    ItemStore s;
    s.run("S<Down><Down><Enter>");
    EXPECT_EQ(s.h.console.trimmedRow(3), "  [ ITEM NUMBER    3]");
    EXPECT_EQ(s.h.console.trimmedRow(4), " Sales item name........ HOUSE SALAD");

    ItemStore t;
    // The list is opened once before the add, so a list remembered from then would lack item 4. P
    // then steps back to item 3, so that the title can show 4 only through the choice made in the
    // list.
    t.run("S<Esc>AFRIES<Enter><F1>PS<Down><Down><Down><Enter>");
    EXPECT_EQ(t.h.console.trimmedRow(3), "  [ ITEM NUMBER    4]");
    EXPECT_EQ(t.h.console.trimmedRow(4), " Sales item name........ FRIES");
}

}  // namespace
}  // namespace kv
