/*
 * Checks how whole numbers and text are turned into the fixed-width bytes of a record, mainly at
 * the edges: the ends of the 16-bit range, halves to be rounded, and text longer or shorter than
 * its field.
 */
#include "store/codec.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/run_error.h"

namespace kv {
namespace {

// Gives the code of the RunError thrown by the action, or 0 when it returns normally; an exception
// of another type passes through and fails the test.
int failureOf(auto action) {
    try {
        action();
    } catch (const RunError& e) {
        return e.code();
    }
    return 0;
}

TEST(Int16Codec, TwosComplementLowByteFirst) {
    static const struct {
        long long value;
        std::uint8_t low, high;
    } cases[] = {{0, 0x00, 0x00},     {1, 0x01, 0x00},      {-1, 0xFF, 0xFF}, {256, 0x00, 0x01},
                 {32767, 0xFF, 0x7F}, {-32768, 0x00, 0x80}, {-3, 0xFD, 0xFF}, {500, 0xF4, 0x01}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(encodeInt16(c.value), (Int16Bytes{c.low, c.high}));
        char bytes[2] = {char(c.low), char(c.high)};
        EXPECT_EQ(decodeInt16(std::string_view(bytes, 2)), c.value);
    }
}

// Kept to its low 16 bits, 65536 would be stored as 0 and 32768 as -32768.
TEST(Int16Codec, OutOfRangeIsAnOverflowNotAWrap) {
    for (long long v : {32768LL, -32769LL, 65536LL, 1LL << 40}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(failureOf([&] { encodeInt16(v); }), failure::Overflow);
    }
}

// Halves go away from zero, and the range applies to the rounded result: 32767.4 still fits as
// 32767, while 32767.5 would become 32768 and overflows.
TEST(Int16Codec, RoundingOfComputedValues) {
    static const struct {
        double value;
        int stored;
    } cases[] = {{2.5, 3}, {-2.5, -3}, {2.4999, 2}, {0.5, 1}, {-0.4, 0}, {32767.4, 32767}, {-32768.4, -32768}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(roundToInt16(c.value), c.stored);
    }
    for (double v : {32767.5, -32768.5, 1e10, std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(failureOf([&] { roundToInt16(v); }), failure::Overflow);
    }
}

TEST(TextCodec, PaddedWithSpacesAndCut) {
    EXPECT_EQ(encodeText("ABCDEFGHIJKLMNOPQRS", 18), "ABCDEFGHIJKLMNOPQR");
    EXPECT_EQ(encodeText("PIE", 18), "PIE" + std::string(15, ' '));
    EXPECT_EQ(encodeText("", 2), "  ");
    // Code page 437 bytes pass as they are.
    EXPECT_EQ(encodeText(std::string_view("\x82\xC9\0X", 4), 5), std::string("\x82\xC9\0X ", 5));
}

}  // namespace
}  // namespace kv
