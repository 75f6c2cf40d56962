// What the views promise beyond field positions: values read back as stored, blank
// records, and the record rules of the recipe and posting files.
#include <gtest/gtest.h>

#include "platform/run_error.h"
#include "store/field_description.h"
#include "store/financial_day.h"
#include "store/financial_total.h"
#include "store/inventory_item.h"
#include "store/pay_period_date.h"
#include "store/recipe_records.h"
#include "store/sales_item.h"
#include "store/staged_item.h"
#include "store/store_parameters.h"

namespace kv {
namespace {

// Turns a failure into a value that can be compared. An action that completes gives 0, so an
// expected failure that does not happen shows up as a mismatch; an exception of another type
// passes through and fails the test.
int failureOf(auto action) {
    try {
        action();
    } catch (const RunError& e) {
        return e.code();
    }
    return 0;
}

TEST(SalesItemView, ReadsTheFieldsOfAStoredRecord) {
    std::string bytes(200, '\0');
    bytes.replace(0, 18, "BURGER            ");
    // The length is given because the bytes contain NULs: without it the string would end at the
    // first one and be empty here.
    bytes.replace(24, 4, std::string("\x00\x00\x48\x88", 4));  // price 200.0
    bytes.replace(28, 2, std::string("\x07\x00", 2));          // recipe 7
    bytes.replace(112, 2, std::string("\xFE\xFF", 2));         // pending sold -2
    // The first single of the pending group, after its three 16-bit counts: 112 + 6 = 118. An
    // exponent byte of 0 makes the value 0 whatever the other three bytes hold.
    bytes.replace(118, 4, std::string("\x12\x34\x56\x00", 4)); // exponent 0: 0
    SalesItem item(bytes);
    EXPECT_EQ(item.name(), "BURGER            ");
    EXPECT_EQ(item.price(), 200.0f);
    EXPECT_EQ(item.recipeNumber(), 7);
    EXPECT_EQ(item.pending(), (SalesFigures{-2, 0, 0, 0.0f, 0.0f}));
    // Reading must not tidy up the record: the odd zero at 118 is still there with its original
    // bytes.
    EXPECT_EQ(item.bytes(), bytes);
}

// A group is stored whole or not at all. The record starts with 5, 6, 7, so a store that wrote the
// 1 before finding that 40000 exceeds the 16-bit limit of 32767 would leave a visible change.
TEST(SalesItemView, AGroupThatDoesNotFitLeavesTheRecordAsItWas) {
    SalesItem item;
    item.setFigures(Segment::CurrentWeek, {5, 6, 7, 1.5f, 2.5f});
    SalesItem before = item;
    EXPECT_EQ(failureOf([&] { item.setFigures(Segment::CurrentWeek, {1, 40000, 0, 0, 0}); }), failure::Overflow);
    EXPECT_EQ(item, before);
    EXPECT_EQ(failureOf([&] { item.setDepartment(-40000); }), failure::Overflow);
    // One power too many for the single format: 2 to the power 127 would need exponent byte 129 +
    // 127 = 256, which does not fit in a byte.
    EXPECT_EQ(failureOf([&] { item.setPrice(0x1p127f); }), failure::Overflow);
    EXPECT_EQ(item, before);
    EXPECT_EQ(failureOf([&] { item.weekdayAverage(8); }), failure::IllegalFunctionCall);
}

// The field holds 18 characters: the nineteenth letter, S, is dropped, and a shorter name is
// filled with spaces that `name` returns as part of the value.
TEST(SalesItemView, NameIsCutAndPadded) {
    SalesItem item;
    item.setName("ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(item.name(), "ABCDEFGHIJKLMNOPQR");
    item.setName("PIE");
    EXPECT_EQ(item.name(), "PIE" + std::string(15, ' '));
}

TEST(InventoryItemView, BatchItemsAreMarkedInTheName) {
    InventoryItem item;
    item.setName("CHILI (BAT)");
    EXPECT_TRUE(item.isBatchItem());
    item.setName("CHILI POWDER");
    EXPECT_FALSE(item.isBatchItem());
    // Field numbers continue from one segment group to the next. The cost ends the previous week's
    // group at 70, so the previous period's starts at 71 and its usage, in position 3, is 73.
    EXPECT_EQ(InventoryItem::groupField(Segment::PreviousWeek, InventoryItem::CostPosition), 70);
    EXPECT_EQ(InventoryItem::groupField(Segment::PreviousPeriod, InventoryItem::UsagePosition), 73);
    // Five fields come before the first segment group and each group has five, so the fifth starts
    // at 5 + 4 * 5 + 1 = 26.
    EXPECT_EQ(SalesItem::firstFieldOf(Segment::PreviousPeriod), 26);
}

// A portion is kept as a signed 16-bit count of thousandths, so the range is -32.768 to 32.767.
// The low end fits exactly, while 32.768 would be 32768, one too many. Rounding loses detail:
// 0.0005 is stored as 1 and reads back as 0.001.
TEST(RecipeView, PortionsAreStoredInThousandths) {
    Recipe r;
    r.setPortion(1, 0.5);
    r.setPortion(2, 32);
    r.setPortion(3, 0.0005);   // an exact half goes away from zero
    r.setPortion(4, -0.0005);
    r.setPortion(5, -32.768);
    EXPECT_EQ(r.portionThousandths(1), 500);
    EXPECT_EQ(r.portionThousandths(2), 32000);
    EXPECT_EQ(r.portionThousandths(3), 1);
    EXPECT_EQ(r.portion(3), 0.001f);
    EXPECT_EQ(r.portionThousandths(4), -1);
    EXPECT_EQ(r.portionThousandths(5), -32768);
    EXPECT_EQ(failureOf([&] { r.setPortion(6, 32.768); }), failure::Overflow);
    EXPECT_EQ(failureOf([&] { r.setIngredient(21, 1); }), failure::IllegalFunctionCall);
}

// The sign tells the two kinds of ingredient apart, so the sub-recipe's number is the negated
// value. A line that was not set is empty rather than naming either kind.
TEST(RecipeView, LinesNameInventoryItemsOrSubRecipes) {
    Recipe r;
    r.setIngredient(1, -3);
    r.setIngredient(2, 3);
    EXPECT_TRUE(r.line(1).namesSubRecipe());
    EXPECT_EQ(-r.line(1).ingredient, 3);
    EXPECT_FALSE(r.line(2).namesSubRecipe());
    EXPECT_TRUE(r.line(3).isEmpty());
}

TEST(RecipeView, BlankRecordsReadBackEmpty) {
    // Building the view again from its own bytes checks the blank record as stored, not just the
    // state of a fresh object.
    Recipe r{Recipe().bytes()};
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(r.line(k), IngredientLine{});
    EXPECT_EQ(r.name(), std::string(18, ' '));
    BatchRecipe b{BatchRecipe().bytes()};
    EXPECT_EQ(b.batchItem(), 0);
    EXPECT_EQ(b.yield(), 0.0f);
    // The first byte after the second pending amount, which occupies 98 to 101: the unused rest of
    // a blank batch record starts with a space, not a NUL.
    EXPECT_EQ(b.bytes()[102], ' ');
    EXPECT_EQ(PayPeriodDate().date(), "00/00/00");
}

// Two NULs in a row end the name, and the result is padded with spaces back to 18 characters. A
// single NUL is kept, as in the second case, where it stands between two letters.
TEST(RecipeView, ReportNameEndsAtTwoNuls) {
    EXPECT_EQ(nameForReport(std::string("SOUP") + std::string(14, '\0')), "SOUP" + std::string(14, ' '));
    EXPECT_EQ(nameForReport(std::string("A\0B", 3) + std::string(15, ' ')), std::string("A\0B", 3) + std::string(15, ' '));
    EXPECT_EQ(nameForReport("GARDEN SALAD      "), "GARDEN SALAD      ");
    SubRecipe s;
    s.setName("MARINARA SAUCE");
    // The short name is the first nine characters of the stored name, here ending in the space
    // between the words.
    EXPECT_EQ(s.shortName(), "MARINARA ");
}

// Each pending amount is added to its own total and then cleared, so that folding again would not
// count it twice: 10 + 2 = 12 and 20 + 3 = 23. The results are read through a second view of the
// bytes, which shows that they reached the record.
TEST(BatchRecipeView, PendingAmountsFoldIntoTheRunningTotals) {
    BatchRecipe b;
    b.setRunningTotalA(10);
    b.setRunningTotalB(20);
    b.setPendingA(2);
    b.setPendingB(3);
    b.foldPendingIntoTotals();
    BatchRecipe written{b.bytes()};
    EXPECT_EQ(written.runningTotalA(), 12.0f);
    EXPECT_EQ(written.runningTotalB(), 23.0f);
    EXPECT_EQ(written.pendingA(), 0.0f);
    EXPECT_EQ(written.pendingB(), 0.0f);
}

TEST(StagedItemView, PendingFiguresMoveByteForByte) {
    SalesItem item;
    item.setPending({3, -1, 2, 4.5f, 0.0f});
    // A single whose exponent byte is 0 but whose other bytes are not: it reads as 0 and
    // must come back exactly as it was.
    std::string odd = item.pendingBytes();
    // The second single of the group, at 6 + 4 = 10. Moving the figures as decoded values would
    // turn these bytes into a plain zero, so staging has to carry the raw group.
    odd.replace(10, 4, std::string("\x11\x22\x33\x00", 4));
    item.setPendingBytes(odd);
    StagedItem staged(42, item);
    EXPECT_EQ(staged.itemNumber(), 42);
    EXPECT_EQ(staged.figures(), (SalesFigures{3, -1, 2, 4.5f, 0.0f}));
    SalesItem other;
    // Every figure differs from the staged ones, so a part that the restore left out would show.
    other.setPending({9, 9, 9, 9, 9});
    staged.restoreInto(other);
    EXPECT_EQ(other.pendingBytes(), odd);
}

// Field 90 is ten characters long and the orientation is its second, so setting it has to leave
// the X before it and the digits after it as they were.
TEST(FinancialDayView, OrientationIsTheSecondCharacterOfField90) {
    FinancialDay day;
    day.fields().setText(90, "XW12345678");
    EXPECT_EQ(day.postingOrientation(), 'W');
    day.setPostingOrientation('D');
    EXPECT_EQ(day.fields().text(90), "XD12345678");
    day.setStatus('M');
    EXPECT_EQ(day.status(), 'M');
    // Figures are numbered 1 to 85; the fields beyond them are reached by other means, such as the
    // text access above.
    EXPECT_EQ(failureOf([&] { day.figure(86); }), failure::IllegalFunctionCall);
}

TEST(OtherViews, OneByteMeanings) {
    StoreParameters p;
    p.setVolumeBasis('T');
    EXPECT_TRUE(p.countsTransactions());
    p.setVolumeBasis('X');
    EXPECT_FALSE(p.countsTransactions());
    FinancialTotal t;
    // This message fills the 20-character name exactly. A record that carries it in place of a
    // name must not be matched as a total.
    t.setName("Total file not found");
    EXPECT_FALSE(t.matchable());
    t.setName("*Waste Dollars");
    EXPECT_TRUE(t.matchable());
}

// The typed accessors check the field's type instead of converting: field 4 is a single and field
// 5 a 16-bit number. Field 56 is one past the last, and 199 bytes is one short of the record
// length.
TEST(RecordAccess, WrongTypeOrMissingFieldIsAProgramFault) {
    SalesItem item;
    EXPECT_EQ(failureOf([&] { item.fields().text(4); }), failure::IllegalFunctionCall);
    EXPECT_EQ(failureOf([&] { item.fields().single(5); }), failure::IllegalFunctionCall);
    EXPECT_EQ(failureOf([&] { item.fields().number(56); }), failure::IllegalFunctionCall);
    EXPECT_EQ(failureOf([&] { SalesItem(std::string(199, ' ')); }), failure::IllegalFunctionCall);
    // `setNumber` converts to the type of the field: 2.5 becomes 3 in a 16-bit field, while 1e300
    // is too large for the single in field 4 and is refused.
    item.fields().setNumber(5, 2.5);  // int16 fields round
    EXPECT_EQ(item.recipeNumber(), 3);
    EXPECT_EQ(failureOf([&] { item.fields().setNumber(4, 1e300); }), failure::Overflow);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST(FieldDescriptionFiles, OneRecordPerDataNumberInOrder) {
    static const struct {
        int code;
        const char* file;
        std::size_t records;
    } cases[] = {{1, "kvdfinv", 85}, {2, "kvdfpay", 58}, {3, "kvdfsls", 55}, {4, "kvdfhr", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(fieldDescriptionFileFor(c.code), c.file);
        std::string content = fieldDescriptionFileContent(c.code);
        // Fatal, because the loop below cuts the content into records and would run past the end
        // of a short file.
        ASSERT_EQ(content.size(), c.records * 50);
        for (std::size_t n = 1; n <= c.records; ++n) {
            FieldDescription record(content.substr((n - 1) * 50, 50));
            std::string expected = fieldTableForCode(c.code)->field(int(n))->description;
            // Cuts a longer description and pads a shorter one, which gives the expected text the
            // width of the stored field. The other 20 bytes of the 50-byte record are spaces.
            expected.resize(30, ' ');
            EXPECT_EQ(record.description(), expected);
            EXPECT_EQ(record.bytes().substr(30), std::string(20, ' '));
        }
    }
    EXPECT_EQ(fieldDescriptionFileFor(5), "");
    // Record 4 starts at 3 * 50 = 150 and describes data number 4, the price field of a sales
    // item.
    EXPECT_EQ(FieldDescription(fieldDescriptionFileContent(3).substr(3 * 50, 50)).description(),
              "Selling price" + std::string(17, ' '));
}

}  // namespace
}  // namespace kv
