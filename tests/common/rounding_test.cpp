/*
 * Tests the conversions from double to int and to single at the edges of their ranges. For a value
 * no int holds, roundedInt and integerPartInt return nullopt where roundToInt and integerPartToInt
 * raise failure::Overflow, so one table serves both pairs.
 */
#include "common/rounding.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/failure_code.h"

namespace kv {
namespace {

using testing::failureOf;

// NaN compares false with every bound, so a check that only asks "too large or too small" would
// let it through.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// A number no int holds is nothing, never another number: 4294967297 is 2^32 + 1, which
// a plain conversion wraps to 1.
TEST(Rounding, ANumberNoIntHoldsIsNothingOrAnOverflow) {
    // The range applies to the result, not the input: 2147483647.5 rounds to 2147483648 and is
    // refused, while its integer part still fits. Halves round away from zero.
    const struct {
        double value;
        std::optional<int> rounded, integerPart;
    } cases[] = {
        {2.5, 3, 2},
        {-2.5, -3, -2},
        {3.9, 4, 3},
        {-2.7, -3, -2},
        {2147483647.0, 2147483647, 2147483647},
        {2147483647.4, 2147483647, 2147483647},
        {2147483647.5, std::nullopt, 2147483647},
        {-2147483648.0, -2147483648, -2147483648},
        {-2147483648.7, std::nullopt, -2147483648},
        {4294967297.0, std::nullopt, std::nullopt},
        {-4294967297.0, std::nullopt, std::nullopt},
        {9e99, std::nullopt, std::nullopt},
        {Inf, std::nullopt, std::nullopt},
        {-Inf, std::nullopt, std::nullopt},
        {NaN, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(roundedInt(c.value), c.rounded);
        EXPECT_EQ(integerPartInt(c.value), c.integerPart);
        if (c.rounded) EXPECT_EQ(roundToInt(c.value), *c.rounded);
        else EXPECT_EQ(failureOf([&] { roundToInt(c.value); }), failure::Overflow);
        if (c.integerPart) EXPECT_EQ(integerPartToInt(c.value), *c.integerPart);
        else EXPECT_EQ(failureOf([&] { integerPartToInt(c.value); }), failure::Overflow);
    }
}

TEST(Rounding, AnOverflowIsReportedAtTheCall) {
    // Must stay exactly two lines above the roundToInt call, whose line the error has to carry.
    int line = __LINE__ + 2;
    try {
        roundToInt(1e10);
        ADD_FAILURE() << "no overflow";
    } catch (const RunError& error) {
        EXPECT_EQ(error.line(), line);
    }
}

TEST(Rounding, ADoubleBeyondTheSinglesRangeIsItsInfinity) {
    // The largest single must survive the trip through double unchanged, while 1e39 lies beyond it
    // and becomes infinity.
    constexpr float Largest = std::numeric_limits<float>::max();
    const struct {
        double value;
        float single;
    } cases[] = {
        {0.1, 0.1f}, {-32768, -32768.0f}, {double(Largest), Largest}, {-double(Largest), -Largest},
        {1e39, float(Inf)}, {-9e99, -float(Inf)}, {Inf, float(Inf)},
    };
    for (const auto& c : cases) EXPECT_EQ(singleOf(c.value), c.single) << c.value;
}

}  // namespace
}  // namespace kv
