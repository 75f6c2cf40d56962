/*
 * Runs the reset program with scripted keys and checks its screen, its tones and the bytes of the
 * item file. A test builds its store, keeps a copy of the file where it needs a comparison, and
 * then runs the keys. The expected file comes from figuresZeroed, which works on raw bytes and not
 * through the record type, so a wrong field boundary shows up as a difference.
 */
#include "sales/items/sales_figure_reset.h"

#include <gtest/gtest.h>

#include "sales/items/item_program.h"
#include "sales/items/item_store_fixture.h"

namespace kv {
namespace {

using testing::ItemRecordLength;
using testing::ItemStore;
using testing::Tone;

// The store's items, and a fourth item that is blank apart from its unused bytes.
struct ResetStore : ItemStore {
    ResetStore() {
        SalesItem blank;
        // Text in the unused bytes shows a reset that clears more than the figures.
        blank.fields().setRaw(189, "unused end");
        store.items.append(blank);
    }
};

// The file with the figures of every record (fields 6-30, 34-38, 39-45) zero bytes and
// nothing else changed.
std::string figuresZeroed(std::string file) {
    // Offsets 30 to 99 and 112 to 153 of each record are cleared and the 12 bytes between them
    // stay; a tail shorter than a record is left as it is.
    for (size_t at = 0; at + ItemRecordLength <= file.size(); at += ItemRecordLength) {
        file.replace(at + 30, 70, 70, '\0');
        file.replace(at + 112, 42, 42, '\0');
    }
    return file;
}

TEST(SalesFigureReset, WarnsAndAsksBeforeResetting) {
    ResetStore s;
    s.run("", 3);
    const auto& con = s.h.console;
    EXPECT_EQ(con.row(1), std::string(24, ' ') + "Reset sales items for store #1" + std::string(26, ' '));
    EXPECT_EQ(con.attrAt(1, 1), attributeOf(1, 7));
    EXPECT_EQ(con.trimmedRow(2), "This function will reset  sold, waste, promo and average sales");
    EXPECT_EQ(con.trimmedRow(3), "figures for every sales item.");
    EXPECT_EQ(con.trimmedRow(4), "Once this function has been executed the information listed above");
    EXPECT_EQ(con.trimmedRow(5), "cannot be recovered.");
    EXPECT_EQ(con.attrAt(2, 1), attributeOf(7, 1));
    EXPECT_EQ(con.attrAt(25, 80), attributeOf(7, 1));  // cleared in the normal colours
    EXPECT_EQ(con.row(9).substr(28, 19), "  Reset sales items");
    EXPECT_EQ(con.row(10).substr(28, 19), "  Exit to Main Menu");
}

TEST(SalesFigureReset, ZeroesEveryItemsFiguresPendingOnesIncludedAndNothingElse) {
    ResetStore s;
    const std::string before = s.file();
    EXPECT_EQ(s.run("<Down><Enter>", 3), "KV0000");
    EXPECT_EQ(s.file(), figuresZeroed(before));
    const auto& con = s.h.console;
    EXPECT_EQ(con.trimmedRow(24), "Resetting sales items.  Please stand by...");
    EXPECT_EQ(con.attrAt(24, 1), attributeOf(7 + 24, 1));
    // The message is 42 characters long, so column 43 is the first cell that must not blink.
    EXPECT_EQ(con.attrAt(24, 43), attributeOf(7, 1));
}

TEST(SalesFigureReset, TheBlankEntryOnlyBeepsAndLeavingResetsNothing) {
    // One Down from the starting entry reaches the reset and two reach the exit, so none of these
    // scripts selects the reset.
    for (const char* keys : {"<Enter><F1>", "<Enter><Down><Down><Enter>", "<F1>"}) {
        ResetStore s;
        const std::string before = s.file();
        EXPECT_EQ(s.run(keys, 3), "KV0000") << keys;
        EXPECT_EQ(s.file(), before) << keys;
        EXPECT_FALSE(s.h.console.shows("Resetting sales items.")) << keys;
    }
    ResetStore s;
    s.run("<Enter>", 3);
    EXPECT_EQ(s.h.console.tones(), (std::vector<Tone>{{800, 4.55}}));
    EXPECT_EQ(s.h.console.row(9).substr(28, 19), "  Reset sales items");  // the menu is shown again
}

}  // namespace
}  // namespace kv
