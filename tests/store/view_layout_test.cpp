// Every named field of every view is stored at the offset and in the encoding the file
// layouts give, and storing it changes no other byte of the record.
#include <gtest/gtest.h>

#include <functional>

#include "store/control_record.h"
#include "store/day_volume.h"
#include "store/field_description.h"
#include "store/financial_day.h"
#include "store/financial_total.h"
#include "store/hourly_sales.h"
#include "store/inventory_item.h"
#include "store/pay_period_date.h"
#include "store/recipe_records.h"
#include "store/sales_item.h"
#include "store/staged_item.h"
#include "store/store_parameters.h"

namespace kv {
namespace {

// A record of bytes that no field would hold by chance.
std::string noise(int length) {
    // Multiplying by 37 modulo the prime 251 gives no two positions less than 251 apart the same
    // value: the bytes start 11, 48, 85. A store that lands on the wrong offset or spills into a
    // neighbour therefore almost surely shows up as a difference, which a blank record would hide
    // wherever zeros are written over zeros.
    std::string bytes(static_cast<std::size_t>(length), '\0');
    for (int i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 37 + 11) % 251);
    return bytes;
}

// "00 00 48 88" as bytes; a quoted part 'AB ' stands for its characters.
std::string hex(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
        } else if (text[i] == '\'') {
            // The search starts after the opening quote and the index then jumps past the closing
            // one, so spaces inside the quotes are kept as characters while spaces between hex
            // pairs are skipped.
            auto end = text.find('\'', i + 1);
            bytes += text.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            // Two digits are taken at a time, so each byte must be written with both: "0C" for 12,
            // not "C".
            bytes += static_cast<char>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16));
            i += 2;
        }
    }
    return bytes;
}

// One setter call and its whole expected effect. The offset counts from 0, and the length of
// `bytes` also sets the extent of the field: anything beyond it is checked as a neighbour, so a
// text case must spell out its padding.
template <class View>
struct WriteCase {
    const char* what;
    std::function<void(View&)> store;
    int offset;
    std::string bytes;
};

// Runs each case on its own copy of the noise record and compares the result in three pieces:
// before the field, the field, after it. Because no case sees what another stored, two cases may
// write the same offset and their order does not matter.
template <class View>
void expectWrites(const std::vector<WriteCase<View>>& cases) {
    const std::string before = noise(View::layout().recordLength());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        View view(before);
        c.store(view);
        const std::string& after = view.bytes();
        // A changed length would make the offsets meaningless and could make `substr` throw, so
        // this check is fatal: it leaves the function, and the cases after it do not run.
        ASSERT_EQ(after.size(), before.size());
        // One past the last byte of the field: a price at 24 with four bytes ends at 28, where the
        // recipe number begins.
        std::size_t end = static_cast<std::size_t>(c.offset) + c.bytes.size();
        EXPECT_EQ(after.substr(0, c.offset), before.substr(0, c.offset)) << "bytes before the field changed";
        EXPECT_EQ(after.substr(c.offset, c.bytes.size()), c.bytes);
        EXPECT_EQ(after.substr(end), before.substr(end)) << "bytes after the field changed";
    }
}

// The last byte is the exponent, with 81 standing for 2 to the power 0. The seven low bits of the
// byte before it lead the fraction, whose leading 1 is not stored. Fraction 0 and exponent 81 give
// 1.0.
const std::string One = hex("00 00 00 81");
// Exponent 88 is seven above 81, so the scale is 128. Fraction byte 48 is 72, and 1 + 72/128 =
// 1.5625; 1.5625 * 128 = 200.
const std::string TwoHundred = hex("00 00 48 88");
// The eight-byte form keeps the exponent in the last byte too: 8A gives 512, 7A is 122, and (1 +
// 122/128) * 512 = 1000.
const std::string Thousand = hex("00 00 00 00 00 00 7A 8A");
// The stored form of `Figures` below: three 16-bit counts, low byte first, then two four-byte
// singles, 14 bytes in all. The two constants must be changed together.
const std::string Group = hex("01 00 02 00 03 00 00 00 00 81 00 00 48 88");
const SalesFigures Figures{1, 2, 3, 1.0f, 200.0f};

// The five segment groups lie 14 bytes apart from offset 30, in the order day, week, period,
// previous week, previous period, and end at 100 where the costs start. The weekday averages count
// from Friday as 1, so Thursday is 7 and lies at 126 + 6 * 4 = 150.
TEST(ViewLayout, SalesItem) {
    using V = SalesItem;
    expectWrites<V>({
        {"name", [](V& v) { v.setName("TOMATO SOUP"); }, 0, "TOMATO SOUP       "},
        {"PLU", [](V& v) { v.setPluNumber(1); }, 18, One},
        {"department", [](V& v) { v.setDepartment(3); }, 22, hex("03 00")},
        {"price", [](V& v) { v.setPrice(200); }, 24, TwoHundred},
        {"recipe", [](V& v) { v.setRecipeNumber(12); }, 28, hex("0C 00")},
        {"current day", [](V& v) { v.setFigures(Segment::CurrentDay, Figures); }, 30, Group},
        {"current week", [](V& v) { v.setFigures(Segment::CurrentWeek, Figures); }, 44, Group},
        {"current period", [](V& v) { v.setFigures(Segment::CurrentPeriod, Figures); }, 58, Group},
        {"previous week", [](V& v) { v.setFigures(Segment::PreviousWeek, Figures); }, 72, Group},
        {"previous period", [](V& v) { v.setFigures(Segment::PreviousPeriod, Figures); }, 86, Group},
        {"current cost", [](V& v) { v.setCurrentCost(1); }, 100, One},
        {"previous week cost", [](V& v) { v.setPreviousWeekCost(1); }, 104, One},
        {"previous period cost", [](V& v) { v.setPreviousPeriodCost(1); }, 108, One},
        {"pending", [](V& v) { v.setPending(Figures); }, 112, Group},
        {"Friday", [](V& v) { v.setWeekdayAverage(1, 1); }, 126, One},
        {"Thursday", [](V& v) { v.setWeekdayAverage(7, 1); }, 150, One},
        {"menu letter", [](V& v) { v.setMenuLetter("B"); }, 154, "B"},
    });
}

// Each segment is a group of nine four-byte singles, so the same figure recurs every 36 bytes from
// 140 on. Usage is position 3, waste position 7 and cost position 9: the day's usage is at 140 + 2
// * 4 = 148, the week's at 184. The current cost and the current day's segment cost are the same
// bytes at 172, so setting either one changes the other.
TEST(ViewLayout, InventoryItem) {
    using V = InventoryItem;
    using S = Segment;
    expectWrites<V>({
        {"name", [](V& v) { v.setName("SOUP (BAT)"); }, 0, "SOUP (BAT)        "},
        {"cost 1", [](V& v) { v.setPurchaseCost(1, 1); }, 45, One},
        {"cost 2", [](V& v) { v.setPurchaseCost(2, 1); }, 49, One},
        {"cost 3", [](V& v) { v.setPurchaseCost(3, 1); }, 53, One},
        {"units 1", [](V& v) { v.setUnitsPerPurchase(1, 200); }, 63, TwoHundred},
        {"units 2", [](V& v) { v.setUnitsPerPurchase(2, 200); }, 67, TwoHundred},
        {"units 3", [](V& v) { v.setUnitsPerPurchase(3, 200); }, 71, TwoHundred},
        {"inventory unit", [](V& v) { v.setInventoryUnit("CS"); }, 75, "CS"},
        {"recipe unit", [](V& v) { v.setRecipeUnit("O"); }, 77, "O "},
        {"conversion", [](V& v) { v.setConversionFactor(1); }, 79, One},
        {"day usage", [](V& v) { v.setUsage(S::CurrentDay, 1); }, 148, One},
        {"day waste", [](V& v) { v.setWaste(S::CurrentDay, 1); }, 164, One},
        {"day cost", [](V& v) { v.setSegmentCost(S::CurrentDay, 1); }, 172, One},
        {"week usage", [](V& v) { v.setUsage(S::CurrentWeek, 1); }, 184, One},
        {"week waste", [](V& v) { v.setWaste(S::CurrentWeek, 1); }, 200, One},
        {"week cost", [](V& v) { v.setSegmentCost(S::CurrentWeek, 1); }, 208, One},
        {"period usage", [](V& v) { v.setUsage(S::CurrentPeriod, 1); }, 220, One},
        {"period waste", [](V& v) { v.setWaste(S::CurrentPeriod, 1); }, 236, One},
        {"period cost", [](V& v) { v.setSegmentCost(S::CurrentPeriod, 1); }, 244, One},
        {"previous week usage", [](V& v) { v.setUsage(S::PreviousWeek, 1); }, 256, One},
        {"previous week waste", [](V& v) { v.setWaste(S::PreviousWeek, 1); }, 272, One},
        {"previous week cost", [](V& v) { v.setSegmentCost(S::PreviousWeek, 1); }, 280, One},
        {"previous period usage", [](V& v) { v.setUsage(S::PreviousPeriod, 1); }, 292, One},
        {"previous period waste", [](V& v) { v.setWaste(S::PreviousPeriod, 1); }, 308, One},
        {"previous period cost", [](V& v) { v.setSegmentCost(S::PreviousPeriod, 1); }, 316, One},
        {"group position 1", [](V& v) { v.setGroupFigure(S::CurrentDay, 1, 1); }, 140, One},
        {"current cost", [](V& v) { v.setCurrentCost(200); }, 172, TwoHundred},
        {"fixed cost", [](V& v) { v.setFixedCost(1); }, 340, One},
    });
}

// Figures 1 to 10 take eight bytes and the later ones four, so figure 85 is at 80 + 74 * 4 = 376.
// Testing 10, 11 and 85 pins down both sides of the change in width and the end of the run.
TEST(ViewLayout, FinancialDay) {
    using V = FinancialDay;
    expectWrites<V>({
        {"figure 1", [](V& v) { v.setFigure(1, 1000); }, 0, Thousand},
        {"figure 10", [](V& v) { v.setFigure(10, 1000); }, 72, Thousand},
        {"figure 11", [](V& v) { v.setFigure(11, 1); }, 80, One},
        {"figure 85", [](V& v) { v.setFigure(85, 1); }, 376, One},
        {"orientation", [](V& v) { v.setPostingOrientation('D'); }, 394, "D"},
        {"date", [](V& v) { v.setDate("20261221"); }, 403, "20261221"},
        {"period", [](V& v) { v.setPeriod(13); }, 411, hex("0D 00")},
        {"week", [](V& v) { v.setWeek(52); }, 413, hex("34 00")},
        {"day of week", [](V& v) { v.setDayOfWeek("MON"); }, 415, "MON"},
        {"status", [](V& v) { v.setStatus('A'); }, 419, "A"},
    });
}

// These records have few fields, so one or two cases each cover the first and last positions or
// the one byte that matters.
TEST(ViewLayout, SmallFiles) {
    expectWrites<HourlySales>({
        {"dollars", [](HourlySales& v) { v.setSalesDollars(200); }, 0, TwoHundred},
        {"transactions", [](HourlySales& v) { v.setTransactions(1); }, 4, One},
    });
    expectWrites<StoreParameters>({
        {"volume basis", [](StoreParameters& v) { v.setVolumeBasis('T'); }, 126, "T"},
    });
    // An hour takes six bytes, a single and a 16-bit count, so hour 24 starts at 23 * 6 = 138. The
    // count is signed: -1 is stored as FF FF.
    expectWrites<DayVolume>({
        {"hour 1 dollars", [](DayVolume& v) { v.setDollars(1, 1); }, 0, One},
        {"hour 1 transactions", [](DayVolume& v) { v.setTransactions(1, 5); }, 4, hex("05 00")},
        {"hour 24 dollars", [](DayVolume& v) { v.setDollars(24, 200); }, 138, TwoHundred},
        {"hour 24 transactions", [](DayVolume& v) { v.setTransactions(24, -1); }, 142, hex("FF FF")},
    });
    expectWrites<ControlRecord>({
        {"held posting", [](ControlRecord& v) { v.setHeldPostingFlag('P'); }, 89, "P"},
    });
    expectWrites<FinancialTotal>({
        {"name", [](FinancialTotal& v) { v.setName("*Waste Dollars"); }, 0, "*Waste Dollars      "},
        {"second total", [](FinancialTotal& v) { v.setSecondTotal(1); }, 20, One},
        {"amount", [](FinancialTotal& v) { v.setAmount(1000); }, 24, Thousand},
    });
    expectWrites<StagedItem>({
        {"item number", [](StagedItem& v) { v.setItemNumber(7); }, 0, hex("07 00")},
    });
    expectWrites<PayPeriodDate>({
        {"date", [](PayPeriodDate& v) { v.setDate("01/03/92"); }, 0, "01/03/92"},
    });
    // The description field is 30 characters wide, 13 of text and 17 of padding; the financial one
    // below is 20 wide.
    expectWrites<FieldDescription>({
        {"description", [](FieldDescription& v) { v.setDescription("Selling price"); }, 0,
         "Selling price" + std::string(17, ' ')},
    });
    expectWrites<FinancialFieldDescription>({
        {"description", [](FinancialFieldDescription& v) { v.setDescription("Net sales"); }, 0,
         "Net sales" + std::string(11, ' ')},
    });
}

template <class V>
std::vector<WriteCase<V>> ingredientCases() {
    return {
        {"line 1 sub-recipe 3", [](V& v) { v.setIngredient(1, -3); }, 0, hex("FD FF")},
        {"line 20 item 5", [](V& v) { v.setIngredient(20, 5); }, 38, hex("05 00")},
        {"line 1 portion 0.5", [](V& v) { v.setPortion(1, 0.5); }, 40, hex("F4 01")},
        {"line 20 portion 32", [](V& v) { v.setPortion(20, 32); }, 78, hex("00 7D")},
    };
}

// The three records part ways at offset 80: two hold an 18-character name there, the batch record
// an item number followed by its yield and amounts. Each builds on its own copy of the shared
// ingredient cases.
TEST(ViewLayout, RecipeFiles) {
    auto recipe = ingredientCases<Recipe>();
    recipe.push_back({"name", [](Recipe& v) { v.setName("CHILI"); }, 80, "CHILI             "});
    expectWrites<Recipe>(recipe);
    auto sub = ingredientCases<SubRecipe>();
    sub.push_back({"name", [](SubRecipe& v) { v.setName("RED SAUCE"); }, 80, "RED SAUCE         "});
    expectWrites<SubRecipe>(sub);
    using B = BatchRecipe;
    auto batch = ingredientCases<B>();
    batch.push_back({"batch item", [](B& v) { v.setBatchItem(4); }, 80, hex("04 00")});
    batch.push_back({"yield", [](B& v) { v.setYield(200); }, 82, TwoHundred});
    batch.push_back({"running total A", [](B& v) { v.setRunningTotalA(1); }, 86, One});
    batch.push_back({"running total B", [](B& v) { v.setRunningTotalB(1); }, 90, One});
    batch.push_back({"pending A", [](B& v) { v.setPendingA(1); }, 94, One});
    batch.push_back({"pending B", [](B& v) { v.setPendingB(1); }, 98, One});
    expectWrites<B>(batch);
}

// A whole line stores its number and its portion, 40 bytes apart.
TEST(ViewLayout, SetLineStoresNumberAndPortion) {
    Recipe r;
    r.setLine(2, {300, -1});
    EXPECT_EQ(r.bytes().substr(2, 2), hex("2C 01"));
    EXPECT_EQ(r.bytes().substr(42, 2), hex("FF FF"));
    EXPECT_EQ(r.line(2), (IngredientLine{300, -1}));
}

}  // namespace
}  // namespace kv
