/*
 * Checks the table of item screen fields and the two functions that use it. storeEntry takes a
 * typed text into a record or hands back a refusal, and shownValue turns the stored field into
 * screen text again, so a stored entry is judged by what the user would then see. Each case starts
 * on a fresh record of noise.
 */
#include "sales/items/item_field_values.h"

#include <gtest/gtest.h>

#include "support/random_keys.h"

namespace kv {
namespace {

const ItemScreenField& fieldOf(int itemField) {
    for (const ItemScreenField& f : itemScreenFields())
        if (f.itemField == itemField) return f;
    // A number missing from the table throws, so a mistyped case fails instead of testing some
    // other field.
    throw std::logic_error("no such screen field");
}

TEST(ItemScreenFields, TheTableEndsAtNineNineNineAndEveryValueEndsInColumnThirtyFour) {
    ASSERT_EQ(itemScreenFields().size(), 7u);
    for (const ItemScreenField& f : itemScreenFields()) {
        if (f.itemField == 1) {
            EXPECT_EQ(f.valueCol(), 26);
        } else {
            // The last column is start plus width less one: a field 6 wide has to start at column
            // 29.
            EXPECT_EQ(f.valueCol() + f.width - 1, 34) << "field " << f.itemField;
        }
    }
}

// Typed entries, what they store (as the field shows it) or the refusal they get. A
// refused entry leaves every byte of the record as it was.
TEST(ItemFieldValues, EntriesAreStoredOrRefusedByTheFieldsTypeAndRange) {
    // Rounding comes before the range check: 99.4 becomes 99 and is stored, while 99.5 becomes 100
    // and is refused. A value too wide for its field is still stored, and shows with a percent
    // sign, as 32767 does in field 5.
    const struct {
        int field;
        const char* typed;
        const char* shown;    // after storing, or nullptr for a refusal
        const char* refusal;  // the message when refused
    } cases[] = {
        {1, "CHEESE BURGER DELUXE", "CHEESE BURGER DELU", nullptr},
        {2, "12345.678", "12345.678", nullptr},
        {4, "4.955", "  4.96", nullptr},
        {4, "1E39", nullptr, "Number too large for this field"},
        {31, "-2", " -2.00", nullptr},
        {3, "99", "99", nullptr},
        {3, "0", " 0", nullptr},
        {3, "99.4", "99", nullptr},
        {3, "99.5", nullptr, "Department must be 0 to 99"},
        {3, "-1", nullptr, "Department must be 0 to 99"},
        {3, "X", " 0", nullptr},  // no number reads as 0, as everywhere
        {46, "B", "B", nullptr},
        {46, "b", "B", nullptr},
        {46, " ", " ", nullptr},
        {46, "1", nullptr, "Menu must be a letter A to Z or a blank"},
        {46, "?", nullptr, "Menu must be a letter A to Z or a blank"},
        {5, "12", " 12", nullptr},
        {5, "012 ", " 12", nullptr},
        {5, "2.5", "  3", nullptr},
        {5, "32767", "%32767", nullptr},
        {5, "32768", nullptr, "Number too large for this field"},
        {5, "-32769", nullptr, "Number too large for this field"},
    };
    for (const auto& c : cases) {
        const std::string before = testing::randomBytes(7, 200);
        SalesItem item{std::string(before)};
        std::optional<std::string> refusal = storeEntry(item, fieldOf(c.field), c.typed);
        if (c.shown) {
            EXPECT_FALSE(refusal) << c.field << " / " << c.typed << ": " << refusal.value_or("");
            EXPECT_EQ(shownValue(item, fieldOf(c.field)), c.shown) << c.field << " / " << c.typed;
        } else {
            EXPECT_EQ(refusal.value_or("<stored>"), c.refusal) << c.field << " / " << c.typed;
            EXPECT_EQ(item.bytes(), before) << c.field << " / " << c.typed;
        }
    }
}

}  // namespace
}  // namespace kv
