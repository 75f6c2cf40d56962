#include "store/mbf.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

#include "platform/run_error.h"
#include "support/failure_code.h"

namespace kv {
namespace {

MbfSingle single(unsigned m0, unsigned m1, unsigned m2, unsigned e) {
    return {std::uint8_t(m0), std::uint8_t(m1), std::uint8_t(m2), std::uint8_t(e)};
}

using testing::failureOf;

TEST(MbfSingle, WorkedExamplesBothWays) {
    static const struct {
        float value;
        MbfSingle bytes;
    } cases[] = {
        {1.0f, single(0x00, 0x00, 0x00, 0x81)},
        {200.0f, single(0x00, 0x00, 0x48, 0x88)},
        {-1.0f, single(0x00, 0x00, 0x80, 0x81)},
        {0.5f, single(0x00, 0x00, 0x00, 0x80)},
        {0.0f, single(0, 0, 0, 0)},
        {1.5f, single(0x00, 0x00, 0x40, 0x81)},
        {0.1f, single(0xCD, 0xCC, 0x4C, 0x7D)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(encodeMbfSingle(c.value), c.bytes);
        EXPECT_EQ(decodeMbfSingle(c.bytes), c.value);
    }
}

TEST(MbfSingle, ExponentZeroIsZeroWhateverTheOtherBytes) {
    EXPECT_EQ(decodeMbfSingle(single(0xFF, 0xFF, 0xFF, 0)), 0.0f);
    EXPECT_EQ(decodeMbfSingle(single(0x12, 0x34, 0x80, 0)), 0.0f);
    EXPECT_EQ(encodeMbfSingle(-0.0f), single(0, 0, 0, 0));
}

// Every exponent byte, a spread of mantissas and both signs: the bytes read as the value
// the format defines, and that value (a float wherever the float's normal range holds it)
// encodes back to the same bytes.
TEST(MbfSingle, EveryExponentAndManyMantissasBothDirections) {
    std::mt19937 random(4711);
    for (int e = 1; e <= 255; ++e) {
        for (int i = 0; i < 3000; ++i) {
            std::uint32_t mantissa = i == 0 ? 0 : i == 1 ? 0x7FFFFF : random() & 0x7FFFFF;
            for (bool negative : {false, true}) {
                MbfSingle bytes = single(mantissa & 0xFF, (mantissa >> 8) & 0xFF,
                                         ((mantissa >> 16) & 0x7F) | (negative ? 0x80 : 0), unsigned(e));
                double exact = std::ldexp(double(0x800000 | mantissa), e - 152) * (negative ? -1 : 1);
                float value = decodeMbfSingle(bytes);
                ASSERT_EQ(value, static_cast<float>(exact)) << "e=" << e << " m=" << mantissa;
                if (e >= 3) {
                    ASSERT_EQ(double(value), exact);
                    ASSERT_EQ(encodeMbfSingle(value), bytes) << "e=" << e << " m=" << mantissa;
                } else {
                    // Below the float's normal range the float has fewer bits; it still
                    // encodes exactly, to the bytes of the value it holds.
                    ASSERT_EQ(decodeMbfSingle(encodeMbfSingle(value)), value);
                }
            }
        }
    }
}

TEST(MbfSingle, EveryFloatInRangeEncodesExactly) {
    std::mt19937 random(1234);
    for (int i = 0; i < 2000000; ++i) {
        float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isfinite(f) || std::fabs(f) >= 0x1p127f) continue;
        if (std::fabs(f) < 0x1p-128f) {
            ASSERT_EQ(decodeMbfSingle(encodeMbfSingle(f)), 0.0f);
        } else {
            ASSERT_EQ(decodeMbfSingle(encodeMbfSingle(f)), f) << f;
        }
    }
    EXPECT_EQ(decodeMbfSingle(encodeMbfSingle(std::nextafter(0x1p127f, 0.0f))), std::nextafter(0x1p127f, 0.0f));
    EXPECT_EQ(decodeMbfSingle(encodeMbfSingle(0x1p-128f)), 0x1p-128f);
    EXPECT_EQ(encodeMbfSingle(0x1p-128f), single(0, 0, 0, 1));
}

TEST(MbfSingle, ValuesThatDoNotFitAreOverflowsNeverWritten) {
    for (float f : {0x1p127f, -0x1p127f, FLT_MAX, std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(failureOf([&] { encodeMbfSingle(f); }), failure::Overflow);
    }
}

TEST(MbfSingle, ValuesTooSmallForTheFormatAreStoredAsZero) {
    EXPECT_EQ(encodeMbfSingle(0x1p-129f), single(0, 0, 0, 0));
    EXPECT_EQ(encodeMbfSingle(-std::numeric_limits<float>::denorm_min()), single(0, 0, 0, 0));
}

TEST(MbfDouble, WorkedExampleAndSigns) {
    MbfDouble thousand{0, 0, 0, 0, 0, 0, 0x7A, 0x8A};
    EXPECT_EQ(encodeMbfDouble(1000.0), thousand);
    EXPECT_EQ(decodeMbfDouble(thousand), 1000.0);
    MbfDouble minusOne{0, 0, 0, 0, 0, 0, 0x80, 0x81};
    EXPECT_EQ(encodeMbfDouble(-1.0), minusOne);
    EXPECT_EQ(decodeMbfDouble(minusOne), -1.0);
    EXPECT_EQ(decodeMbfDouble(MbfDouble{1, 2, 3, 4, 5, 6, 0xFF, 0}), 0.0);
    EXPECT_EQ(encodeMbfDouble(0.0), MbfDouble{});
}

TEST(MbfDouble, EveryDoubleInRangeRoundTrips) {
    std::mt19937_64 random(99);
    for (int i = 0; i < 500000; ++i) {
        // Doubles spread over the format's whole exponent range.
        double mantissa = std::ldexp(double(random() >> 11), -53);  // [0, 1)
        int exponent = int(random() % 254) - 127;
        double value = std::ldexp(0.5 + mantissa / 2, exponent) * ((random() & 1) ? -1 : 1);
        ASSERT_EQ(decodeMbfDouble(encodeMbfDouble(value)), value) << value;
    }
}

TEST(MbfDouble, FiftySixBitMantissaReadsAsTheNearestDouble) {
    // 1 + 2^-55: the lowest mantissa bit, below a double's precision, rounds to 1.
    MbfDouble nearOne{1, 0, 0, 0, 0, 0, 0, 0x81};
    EXPECT_EQ(decodeMbfDouble(nearOne), 1.0);
    // 1 + 5 x 2^-55 rounds up to 1 + 2^-52.
    MbfDouble roundsUp{5, 0, 0, 0, 0, 0, 0, 0x81};
    EXPECT_EQ(decodeMbfDouble(roundsUp), 1.0 + 0x1p-52);
    // The largest mantissa rounds up to the next power of two.
    MbfDouble top{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x81};
    EXPECT_EQ(decodeMbfDouble(top), 2.0);
}

TEST(MbfDouble, TheLargestValuesReadCanBeWrittenAgain) {
    // At the top exponent a mantissa that would round up to 2^127 is cut to the largest
    // double below it; a smaller one still rounds to nearest.
    struct {
        MbfDouble bytes;
        double value;
    } cases[] = {
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF}, 0x1.fffffffffffffp126},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, -0x1.fffffffffffffp126},
        {{0xFC, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF}, 0x1.fffffffffffffp126},
        {{0x05, 0, 0, 0, 0, 0, 0, 0xFF}, 0x1.0000000000001p126},
    };
    for (const auto& c : cases) {
        double value = decodeMbfDouble(c.bytes);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(decodeMbfDouble(encodeMbfDouble(value)), value);
    }
}

TEST(MbfDouble, ValuesThatDoNotFitAreOverflows) {
    for (double d : {0x1p127, 1e300, -1e300, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(failureOf([&] { encodeMbfDouble(d); }), failure::Overflow);
    }
    EXPECT_EQ(encodeMbfDouble(1e-300), MbfDouble{});
}

}  // namespace
}  // namespace kv
