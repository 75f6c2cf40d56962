/*
 * Pins the text that numberText and printedNumber give for singles, doubles and whole numbers. The
 * argument's type matters: a single shows at most seven digits and an E exponent, a double more
 * digits and a D exponent. The first place holds a minus or a blank.
 */
#include "common/number_style.h"

#include <gtest/gtest.h>

#include <limits>

namespace kv {
namespace {

// Small values stay in plain form while seven decimals suffice: 1e-7 does, 1.5e-7 would need
// eight. The literal 9999999.5f is already 10000000 as a single, before the call.
TEST(NumberStyle, SinglesAsBasicWritesThem) {
    struct {
        float value;
        const char* text;
    } cases[] = {
        {0.0f, " 0"},           {-0.0f, " 0"},           {1.5f, " 1.5"},         {-0.25f, "-.25"},
        {0.1f, " .1"},          {5.0f, " 5"},            {-12.0f, "-12"},        {727213.0f, " 727213"},
        {1.0f / 3, " .3333333"}, {2.0f / 3, " .6666667"}, {1234567.0f, " 1234567"}, {9999999.0f, " 9999999"},
        {10000000.0f, " 1E+07"}, {12345678.0f, " 1.234568E+07"}, {9999999.5f, " 1E+07"},
        {1e-7f, " .0000001"},   {1.5e-7f, " 1.5E-07"},   {1e-8f, " 1E-08"},       {-0.012345678f, "-1.234568E-02"},
        {0.0123456f, " .0123456"}, {3.4e38f, " 3.4E+38"}, {28.27f, " 28.27"},      {0.3f * 3, " .9"},
    };
    for (auto c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

TEST(NumberStyle, DoublesWholeNumbersAndTheTrailingBlank) {
    EXPECT_EQ(numberText(0.1), " .1");
    EXPECT_EQ(numberText(1.0 / 3), " .3333333333333333");
    EXPECT_EQ(numberText(1e16), " 1D+16");
    EXPECT_EQ(numberText(-2.5e-300), "-2.5D-300");
    EXPECT_EQ(numberText(5), " 5");
    EXPECT_EQ(numberText(-32768), "-32768");
    EXPECT_EQ(numberText(123456789012LL), " 123456789012");
    EXPECT_EQ(printedNumber(5), " 5 ");
    EXPECT_EQ(printedNumber(-0.25f), "-.25 ");
    EXPECT_EQ(printedNumber(1.5f), " 1.5 ");
    EXPECT_EQ(numberText(std::numeric_limits<float>::quiet_NaN()), " NAN");
    EXPECT_EQ(numberText(-std::numeric_limits<double>::infinity()), "-INF");
}

}  // namespace
}  // namespace kv
