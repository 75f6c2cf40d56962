#include "sales/items/item_records.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/random_keys.h"

namespace kv {
namespace {

// A byte range of the 200-byte record and what a rule leaves there.
struct Span {
    int offset;
    int bytes;
    char fill;  // the byte every position of the range holds afterwards
};

const std::string Noise = testing::randomBytes(600, 200);

// Applies `rule` to a record of noise and checks every byte: the spans hold their fill,
// every other byte is the noise it was.
void expectOnly(const std::function<void(SalesItem&)>& rule, const std::vector<Span>& spans) {
    SalesItem item{std::string(Noise)};
    rule(item);
    std::string expected = Noise;
    for (const Span& s : spans) expected.replace(size_t(s.offset), size_t(s.bytes), size_t(s.bytes), s.fill);
    ASSERT_EQ(item.bytes().size(), 200u);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(item.bytes()[i], expected[i]) << "byte " << i;
}

// The figures both rules clear: fields 6-30 (the five period groups), 34-38 (pending) and
// 39-45 (weekday averages), all zero bytes.
const std::vector<Span> Figures = {{30, 70, '\0'}, {112, 14, '\0'}, {126, 28, '\0'}};

TEST(ItemRecords, TheResetClearsOnlyThePeriodPendingAndWeekdayFigures) {
    expectOnly(resetSalesFigures, Figures);
}

TEST(ItemRecords, BlankingClearsTheItemButKeepsFieldsFortySevenOnAndTheUnusedEnd) {
    std::vector<Span> spans = Figures;
    spans.push_back({0, 18, ' '});    // name
    spans.push_back({18, 12, '\0'});  // PLU, department, price, recipe number
    spans.push_back({100, 12, '\0'}); // the three costs
    spans.push_back({154, 1, ' '});   // menu letter
    expectOnly(blankSalesItem, spans);
}

}  // namespace
}  // namespace kv
