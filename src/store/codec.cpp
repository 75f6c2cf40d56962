/*
 * Converts between numbers or text and their stored bytes, with both integer range checks ending
 * in the same overflow error.
 */
#include "store/codec.h"

#include "common/rounding.h"
#include "platform/run_error.h"

namespace kv {
namespace {

[[noreturn]] void overflow(const std::string& value) {
    throw RunError(failure::Overflow, "number does not fit a 16-bit field: " + value);
}

}  // namespace

Int16Bytes encodeInt16(long long value) {
    if (value < -32768 || value > 32767) overflow(std::to_string(value));
    auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    return {static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>(bits >> 8)};
}

int decodeInt16(std::string_view bytes) {
    // at() throws for a text shorter than two bytes. Bytes FE FF give 65534, which the cast back
    // to signed turns into -2.
    auto bits = static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes.at(0)) |
                                           (static_cast<std::uint8_t>(bytes.at(1)) << 8));
    return static_cast<std::int16_t>(bits);
}

int roundToInt16(double value) {
    double rounded = roundHalfAway(value);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too;
    // 32767.5 rounds to 32768 and overflows.
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) overflow(std::to_string(value));
    return static_cast<int>(rounded);
}

std::string encodeText(std::string_view value, std::size_t width) {
    std::string text(value.substr(0, width));
    text.resize(width, ' ');
    return text;
}

}  // namespace kv
