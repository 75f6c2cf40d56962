#include "store/mbf.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "platform/run_error.h"

namespace kv {
namespace {

// The format's exponent byte is the binary exponent of a mantissa in [0.5, 1) plus 128.
constexpr int ExponentBias = 128;

[[noreturn]] void overflow(double value) {
    throw RunError(failure::Overflow, "number does not fit its field: " + std::to_string(value));
}

// The exponent byte of a finite, non-zero value: its binary exponent plus the bias. Above
// 255 the value is too large for the formats, below 1 too small (it is stored as 0).
int exponentByteOf(double value) {
    int binaryExponent = 0;
    std::frexp(value, &binaryExponent);
    return binaryExponent + ExponentBias;
}

// Splits a finite, non-zero value into its exponent byte and its mantissa scaled to
// `bits` bits (top bit set). Returns false when the value is too small for the format.
bool split(double value, int bits, int& exponent, std::uint64_t& mantissa) {
    int binaryExponent = 0;
    double fraction = std::frexp(std::fabs(value), &binaryExponent);
    exponent = binaryExponent + ExponentBias;
    if (exponent > 255) overflow(value);
    if (exponent < 1) return false;
    mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, bits));
    return true;
}

}  // namespace

MbfSingle encodeMbfSingle(float value) {
    MbfSingle bytes{};
    if (!std::isfinite(value)) overflow(value);
    int exponent = 0;
    std::uint64_t mantissa = 0;
    if (value == 0.0f || !split(value, 24, exponent, mantissa)) return bytes;
    bytes[0] = static_cast<std::uint8_t>(mantissa & 0xFF);
    bytes[1] = static_cast<std::uint8_t>((mantissa >> 8) & 0xFF);
    bytes[2] = static_cast<std::uint8_t>(((mantissa >> 16) & 0x7F) | (std::signbit(value) ? 0x80 : 0));
    bytes[3] = static_cast<std::uint8_t>(exponent);
    return bytes;
}

bool mbfSingleHolds(double value) {
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return false;
    float f = static_cast<float>(value);
    return f == 0.0f || exponentByteOf(f) <= 255;
}

MbfDouble encodeMbfDouble(double value) {
    MbfDouble bytes{};
    if (!std::isfinite(value)) overflow(value);
    int exponent = 0;
    std::uint64_t mantissa = 0;
    if (value == 0.0 || !split(value, 56, exponent, mantissa)) return bytes;
    for (int i = 0; i < 6; ++i) bytes[i] = static_cast<std::uint8_t>((mantissa >> (8 * i)) & 0xFF);
    bytes[6] = static_cast<std::uint8_t>(((mantissa >> 48) & 0x7F) | (std::signbit(value) ? 0x80 : 0));
    bytes[7] = static_cast<std::uint8_t>(exponent);
    return bytes;
}

float decodeMbfSingle(const MbfSingle& bytes) {
    if (bytes[3] == 0) return 0.0f;
    std::uint32_t mantissa = 0x800000u | (std::uint32_t(bytes[2] & 0x7F) << 16) |
                             (std::uint32_t(bytes[1]) << 8) | bytes[0];
    double value = std::ldexp(static_cast<double>(mantissa), int(bytes[3]) - 152);
    return static_cast<float>((bytes[2] & 0x80) ? -value : value);
}

double decodeMbfDouble(const MbfDouble& bytes) {
    if (bytes[7] == 0) return 0.0;
    std::uint64_t mantissa = (std::uint64_t(1) << 55) | (std::uint64_t(bytes[6] & 0x7F) << 48);
    for (int i = 0; i < 6; ++i) mantissa |= std::uint64_t(bytes[i]) << (8 * i);
    double value = std::ldexp(static_cast<double>(mantissa), int(bytes[7]) - 184);
    // A double holds 53 of the 56 bits. Rounding to nearest can carry into a 57th bit,
    // which at the top exponent gives 2^127, a value the format cannot hold: there the
    // three bits are cut instead, so that every value read can be written again.
    if (value >= std::ldexp(1.0, 127)) {
        constexpr std::uint64_t Dropped = (std::uint64_t(1) << 3) - 1;
        value = std::ldexp(static_cast<double>(mantissa & ~Dropped), int(bytes[7]) - 184);
    }
    return (bytes[6] & 0x80) ? -value : value;
}

float decodeMbfSingle(std::string_view bytes) {
    MbfSingle b{};
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(bytes.at(i));
    return decodeMbfSingle(b);
}

double decodeMbfDouble(std::string_view bytes) {
    MbfDouble b{};
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(bytes.at(i));
    return decodeMbfDouble(b);
}

}  // namespace kv
