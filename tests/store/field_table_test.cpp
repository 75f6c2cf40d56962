/*
 * Checks the tables that say where each numbered field of a record lies, what type and width it
 * has and how it is described. The tables are reached in two ways, by dictionary table number and
 * by data file code, and the tests cover both. One test proves that the fields leave no gaps or
 * overlaps, and another pins chosen offsets to literal values, so an error that shifts a whole run
 * of fields is caught even where the fields still join up.
 */
#include "store/field_table.h"

#include <gtest/gtest.h>

#include "store/file_layouts.h"

namespace kv {
namespace {

// The described bytes may be fewer than the record length: the inventory table accounts for 344 of
// 380 bytes. The summary table is the one whose first entry is not field 1 but field 86.
TEST(FieldTable, HeadersCountsAndDescribedBytes) {
    static const struct {
        int table;
        const char* header;
        int recordLength;
        const char* baseName;
        std::size_t entries;
        int described;
        int firstDataNumber;
    } cases[] = {
        {1, "INVENTORY", 380, "KVDINVT", 85, 344, 1},  {2, "PAYROLL", 256, "KVDPAY", 58, 237, 1},
        {3, "SALES ITEM", 200, "KVDITEM", 55, 189, 1}, {4, "HOURLY", 24, "KVDHOUR", 6, 24, 1},
        {5, "Financial", 430, "KVDFIN", 98, 422, 1},   {6, "SUMMARY FILE", 720, "KVDSUMM", 86, 720, 86},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        const FieldTable& t = dictionaryTable(c.table);
        EXPECT_EQ(t.headerName(), c.header);
        EXPECT_EQ(t.recordLength(), c.recordLength);
        EXPECT_EQ(t.baseName(), c.baseName);
        EXPECT_EQ(t.fields().size(), c.entries);
        EXPECT_EQ(t.describedBytes(), c.described);
        EXPECT_EQ(t.fields().front().dataNumber, c.firstDataNumber);
    }
}

// Fields lie one after another from offset 0, each taking its type's byte count, in every
// dictionary table and every other layout that is laid out that way.
TEST(FieldTable, FieldsFollowOneAnotherFromOffsetZero) {
    std::vector<const FieldTable*> tables;
    for (int t = 1; t <= DictionaryTableCount; ++t) tables.push_back(&dictionaryTable(t));
    for (const FieldTable* t : {&recipeLayout(), &subRecipeLayout(), &batchRecipeLayout(), &stagingLayout(),
                                &financialTotalLayout(), &dayVolumeLayout(), &payPeriodLayout(),
                                &fieldDescriptionLayout(), &financialDescriptionLayout()}) {
        tables.push_back(t);
    }
    for (const FieldTable* t : tables) {
        SCOPED_TRACE(t->headerName());
        // The offset the coming field must have. It moves on by the bytes stored, which can differ
        // from the width: in the sales item, field 2 has type S and width 8 at offset 18, yet
        // field 3 starts at 22, four bytes later.
        int next = 0;
        for (const FieldDef& f : t->fields()) {
            EXPECT_EQ(f.offset, next) << "D" << f.dataNumber;
            next = f.offset + f.bytes();
            EXPECT_FALSE(f.description.empty());
            EXPECT_LE(f.description.size(), 30u) << f.description;
        }
        // At most, not equal, because a table may stop before the end of its record.
        EXPECT_LE(next, t->recordLength());
    }
}

// The positions the store file layouts give field by field agree with the dictionary.
TEST(FieldTable, AgreesWithTheStoreFileLayouts) {
    // The offsets can be checked against each other. In the summary, field 86 takes the first 40
    // bytes, field 1 follows at 40, and with 8 bytes for each D field, field 85 lies at 40 + 84 *
    // 8 = 712 and ends at 720, the record length.
    static const struct {
        DataFileCode code;
        int dataNumber;
        char type;
        int width;
        int offset;
    } cases[] = {
        {DataFileCode::Inventory, 1, 'A', 18, 0},    {DataFileCode::Inventory, 8, 'S', 6, 45},
        {DataFileCode::Inventory, 10, 'S', 6, 53},   {DataFileCode::Inventory, 14, 'S', 8, 63},
        {DataFileCode::Inventory, 17, 'A', 2, 75},   {DataFileCode::Inventory, 18, 'A', 2, 77},
        {DataFileCode::Inventory, 19, 'S', 8, 79},   {DataFileCode::Inventory, 35, 'S', 8, 140},
        {DataFileCode::Inventory, 43, 'S', 6, 172},  {DataFileCode::Inventory, 52, 'S', 6, 208},
        {DataFileCode::Inventory, 79, 'S', 6, 316},  {DataFileCode::Inventory, 85, 'S', 8, 340},
        {DataFileCode::SalesItem, 2, 'S', 8, 18},    {DataFileCode::SalesItem, 3, 'I', 2, 22},
        {DataFileCode::SalesItem, 4, 'S', 6, 24},    {DataFileCode::SalesItem, 5, 'I', 3, 28},
        {DataFileCode::SalesItem, 11, 'I', 4, 44},   {DataFileCode::SalesItem, 26, 'I', 4, 86},
        {DataFileCode::SalesItem, 31, 'S', 7, 100},  {DataFileCode::SalesItem, 34, 'I', 4, 112},
        {DataFileCode::SalesItem, 37, 'S', 7, 118},  {DataFileCode::SalesItem, 39, 'S', 7, 126},
        {DataFileCode::SalesItem, 46, 'A', 1, 154},  {DataFileCode::SalesItem, 53, 'I', 3, 167},
        {DataFileCode::SalesItem, 55, 'A', 18, 171}, {DataFileCode::Hourly, 3, 'A', 4, 8},
        {DataFileCode::Hourly, 6, 'A', 4, 20},       {DataFileCode::Financial, 10, 'D', 9, 72},
        {DataFileCode::Financial, 11, 'S', 8, 80},   {DataFileCode::Financial, 90, 'A', 10, 393},
        {DataFileCode::Financial, 91, 'A', 8, 403},  {DataFileCode::Financial, 92, 'I', 2, 411},
        {DataFileCode::Financial, 93, 'I', 2, 413},  {DataFileCode::Financial, 96, 'A', 1, 419},
        {DataFileCode::Payroll, 44, 'I', 4, 207},    {DataFileCode::Payroll, 58, 'I', 4, 235},
        {DataFileCode::CurSummary, 86, 'A', 40, 0},  {DataFileCode::PtdSummary, 1, 'D', 9, 40},
        {DataFileCode::WtdSummary, 85, 'D', 9, 712},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << int(c.code) << " D" << c.dataNumber);
        const FieldDef* f = fieldTableFor(c.code).field(c.dataNumber);
        // The lookup gives a pointer, so the test stops here on a missing field before the lines
        // below read through it.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(typeLetter(f->type), c.type);
        EXPECT_EQ(f->width, c.width);
        EXPECT_EQ(f->offset, c.offset);
    }
}

TEST(FieldTable, ValidDataNumbersPerCode) {
    for (int code = 1; code <= 8; ++code) {
        SCOPED_TRACE(code);
        const FieldTable* t = fieldTableForCode(code);
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(t->has(0));
        EXPECT_FALSE(t->has(99));
        EXPECT_FALSE(t->has(-1));
        // Field 86 tells the tables apart: the inventory table ends at field 85, just short of it,
        // while the financial table runs past it and the summary has it as its first entry.
        EXPECT_EQ(t->has(86), code >= 5);
    }
    // These compare addresses, not contents: codes 6, 7 and 8 must share one table object. Code 9
    // leads to it as well, whereas zero and negative codes give null.
    EXPECT_EQ(fieldTableForCode(6), fieldTableForCode(7));
    EXPECT_EQ(fieldTableForCode(6), fieldTableForCode(8));
    EXPECT_EQ(fieldTableForCode(9), fieldTableForCode(6));
    EXPECT_EQ(fieldTableForCode(0), nullptr);
    EXPECT_EQ(fieldTableForCode(-4), nullptr);
    // The summary's entry order starts with 86.
    EXPECT_EQ(fieldTableFor(DataFileCode::CurSummary).fields()[1].dataNumber, 1);
}

// Fields are looked up by data number, not by position in the table, and the whole text is
// compared, so a change of a single letter or space in a description fails here.
TEST(FieldTable, DescriptionsOfTheFinancialDayFieldsAreThePickersTexts) {
    const FieldTable& t = fieldTableFor(DataFileCode::Financial);
    EXPECT_EQ(t.field(86)->description, "1 Char user definable alpha 1");
    EXPECT_EQ(t.field(91)->description, "Date YYYYMMDD");
    EXPECT_EQ(t.field(98)->description, "Period flag C=curr P=prev");
    EXPECT_EQ(fieldTableFor(DataFileCode::Inventory).field(43)->description, "Current cost per inv unit");
    EXPECT_EQ(fieldTableFor(DataFileCode::SalesItem).field(39)->description, "Average sales Friday");
}

}  // namespace
}  // namespace kv
