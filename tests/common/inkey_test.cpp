/*
 * Drives the two field-entry routines with scripted keys on a Harness and checks what they leave
 * in the FieldEntry and on the console. Each test queues its keys with type before making the
 * call, then compares the value, the back flag or the cells of the field afterwards. The INKEY
 * tests begin with an empty value, while most editingFieldEntry tests begin with text that the
 * keys change in place.
 */
#include "common/inkey.h"

#include <gtest/gtest.h>

#include "common/field_position.h"
#include "support/harness.h"

namespace kv {
namespace {

using testing::Harness;

// One scripted entry and its outcome. The expected back flag is 1 where Backspace or Up is pressed
// with nothing typed, and 0 for the other endings.
struct EntryCase {
    const char* keys;
    int length;
    std::string value;
    int back;
    std::string shown;  // the field's 10 columns after the entry
};

TEST(Inkey, ValuesBackFlagAndTheFieldLeftOnScreen) {
    // The explicit length of 2 is needed because the string begins with a NUL. Built from the bare
    // literal it would be empty.
    const std::string f1("\0;", 2);
    const EntryCase cases[] = {
        {"abc<Enter>", 5, "ABC", 0, "ABC       "},
        {"12345", 5, "12345", 0, "12345     "},          // a full field finishes by itself
        {"a?<Down>", 5, "A?", 0, "A?        "},          // "?" after text is a character
        {"?", 5, "?", 0, "?         "},
        {"<Bs>", 5, "", 1, "          "},
        {"<Up>", 5, "", 1, "          "},
        {"ab<Bs>c<Right>", 5, "AC", 0, "AC        "},
        {"ab<F1>", 5, f1, 0, "AB...     "},              // F1 leaves the field as it was
        {"<Enter>", 5, "", 0, "          "},
        {"<Del><Esc>x<Enter>", 3, "X", 0, "X         "},   // other control keys ignored
    };
    for (const auto& c : cases) {
        Harness h;
        h.type(c.keys);
        FieldEntry e{"Name: ", fieldPosition(5, 10), c.length, "", 0};
        INKEY(h.ctx, e);
        EXPECT_EQ(e.value, c.value) << c.keys;
        EXPECT_EQ(e.backFlag, c.back) << c.keys;
        EXPECT_EQ(h.console.row(5).substr(9, 6), "Name: ") << c.keys;
        // Columns count from 1 and substr from 0, so the prompt at column 10 starts at offset 9
        // and the field, six characters later, at 15. Ten columns take in the five of the field
        // and five beyond.
        EXPECT_EQ(h.console.row(5).substr(15, 10), c.shown) << c.keys;
    }
}

TEST(Inkey, OldContentShowsHighlightedUntilTheFirstKey) {
    Harness h;
    h.console.putText(3, 5, "OLD", 7);
    h.type("<idle>");
    FieldEntry e{"", fieldPosition(3, 5), 4, "", 0};
    h.type("N");
    h.type("<Enter>");
    INKEY(h.ctx, e);
    EXPECT_EQ(e.value, "N");
    EXPECT_EQ(h.console.attrAt(3, 5), attributeOf(7, 1));  // normal again after Enter
}

TEST(EditingEntry, EditsInPlaceWithInsertModeAndFillCharacters) {
    Harness h;
    // From "AB C", Right moves to B, X gives "AX C", and the inserted Y and Z give "AXYZ C", which
    // exactly fills the length of 6.
    h.type("<Right>X<Ins>YZ<Enter>");
    FieldEntry e{"Title: ", fieldPosition(2, 1), 6, "AB C", 0};
    editingFieldEntry(h.ctx, e);
    // X overwrote B; with insert on, Y and Z pushed the rest right and C stayed in.
    EXPECT_EQ(e.value, "AXYZ C");
    EXPECT_EQ(h.console.row(2).substr(7, 6), "AXYZ C");
    EXPECT_FALSE(h.console.cursorVisible());
}

TEST(EditingEntry, KeysOfTheEditor) {
    struct Case {
        const char* keys;
        std::string start;
        // The prompt is part of the input, not just display: the same Esc gives a different result
        // when it equals SaveAsPrompt.
        std::string prompt;
        std::string value;
        int back;
    };
    const Case cases[] = {
        {"abc", "", "P: ", "ABC", 0},                      // passing the end finishes
        {"<Esc>Q<Enter>", "OLD", "P: ", "Q", 0},          // Esc refills and starts over
        {"<Esc>", "OLD", SaveAsPrompt, "OLD", 0},         // except at "Save as.... : "
        {"<Bs>", "OLD", "P: ", "OLD", 1},
        {"<Del><Enter>", "OLD", "P: ", "LD", 0},
        {"a b", "", "P: ", "A B", 0},
        {"?<Enter>", "", "P: ", "D12", 0},
    };
    for (const auto& c : cases) {
        Harness h;
        h.type(c.keys);
        FieldEntry e{c.prompt, fieldPosition(4, 1), 3, c.start, 0};
        EditingOptions o;
        // Set for every case, though only "?" on an empty field should bring D12 into the value.
        o.dataNumberPicker = [] { return std::string("D12"); };
        editingFieldEntry(h.ctx, e, o);
        EXPECT_EQ(e.value, c.value) << c.keys;
        EXPECT_EQ(e.backFlag, c.back) << c.keys;
    }
}

TEST(EditingEntry, FirstKeyAndFillCharacterShown) {
    Harness h;
    h.type("<F1>");
    FieldEntry e{"New file : ", fieldPosition(10, 1), 8, "", 0};
    EditingOptions o;
    // This key acts ahead of the script, so R is already on screen when F1 ends the entry.
    o.firstKey = Key::character('r');
    editingFieldEntry(h.ctx, e, o);
    EXPECT_EQ(e.value, h.ctx.state.ExitKey);
    EXPECT_EQ(h.console.row(10).substr(11, 8), "R\xFA\xFA\xFA\xFA\xFA\xFA\xFA");
}

}  // namespace
}  // namespace kv
