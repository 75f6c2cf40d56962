// A file read and written back through a view is the same file, byte for byte, whatever
// its records hold: unknown fields, unused bytes, numbers that are not in the format's
// usual form (an exponent byte 0 with other bits set) and a partial record at the end.
#include <gtest/gtest.h>

#include <random>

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
#include "store/view_file.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

template <class View>
class RoundTrip : public ::testing::Test {};

using Views = ::testing::Types<SalesItem, InventoryItem, FinancialDay, HourlySales, StoreParameters, DayVolume,
                               ControlRecord, FinancialTotal, StagedItem, Recipe, SubRecipe, BatchRecipe,
                               PayPeriodDate, FieldDescription, FinancialFieldDescription>;
TYPED_TEST_SUITE(RoundTrip, Views);

TYPED_TEST(RoundTrip, ReadAndWrittenBackUnchangedIsTheSameFile) {
    const int length = TypeParam::layout().recordLength();
    std::mt19937 random(static_cast<unsigned>(length));
    std::string content(static_cast<std::size_t>(length) * 6 + 3, '\0');
    for (char& c : content) c = static_cast<char>(random());
    kv::testing::TempDir dir;
    dir.write("file", content);
    PosixFileSystem files;
    {
        ViewFile<TypeParam> file(files, dir.file("file"));
        ASSERT_EQ(file.count(), 6);
        for (int n = file.count(); n >= 1; --n) {
            TypeParam view = file.read(n);
            file.write(n, view);
        }
    }
    EXPECT_EQ(dir.read("file"), content);
}

// Every field stored with the value it reads as leaves the record as it was when the
// value was in the format's usual form: the encodings are exact both ways.
TYPED_TEST(RoundTrip, StoringTheValuesReadChangesNothing) {
    TypeParam view;
    Record& r = view.fields();
    int k = 1;
    for (const FieldDef& f : TypeParam::layout().fields()) {
        switch (f.type) {
            case FieldType::Text: r.setText(f.dataNumber, std::string(f.bytes(), char('A' + k % 26))); break;
            case FieldType::Int16: r.setInt16(f.dataNumber, -k * 97); break;
            case FieldType::Single: r.setSingle(f.dataNumber, 1.0f / float(k)); break;
            case FieldType::Double: r.setDouble(f.dataNumber, 1.0 / k); break;
        }
        ++k;
    }
    const std::string written = view.bytes();
    TypeParam again(written);
    for (const FieldDef& f : TypeParam::layout().fields()) {
        if (f.isText()) {
            again.fields().setText(f.dataNumber, again.fields().text(f.dataNumber));
        } else {
            again.fields().setNumber(f.dataNumber, again.fields().number(f.dataNumber));
        }
    }
    EXPECT_EQ(again.bytes(), written);
}

}  // namespace
}  // namespace kv
