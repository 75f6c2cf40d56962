// The two plain encodings of the store's fields, beside the number formats of mbf.h:
//   int16   2 bytes, signed, two's complement, low byte first
//   text n  n bytes of code page 437, left-justified, padded with spaces, a longer value cut
// An integer that does not fit 16 bits is an overflow (RunError 6), never wrapped or clamped.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

using Int16Bytes = std::array<std::uint8_t, 2>;

// The bytes of `value`; raises RunError(6) outside -32768..32767.
Int16Bytes encodeInt16(long long value);
// The value of the first two bytes of a text, which must hold them.
int decodeInt16(std::string_view bytes);

// The whole number a computed or typed value stores as in an int16 field: rounded to the
// nearest (an exact half away from zero). Raises RunError(6) when the rounded value does not
// fit 16 bits or the value is not a number.
int roundToInt16(double value);

// `value` cut or padded with spaces to exactly `width` bytes.
std::string encodeText(std::string_view value, std::size_t width);

}  // namespace kv
