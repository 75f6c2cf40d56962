// Microsoft Binary Format numbers, the encoding of every single and double in the store's
// files. The codecs know nothing of records: they turn a value into its bytes and back.
//
//   single (4 bytes): m0 m1 m2 e      value = ((128 + (m2 & 127)) * 65536 + m1 * 256 + m0)
//                                             * 2^(e - 152), negative when m2 bit 7 is set
//   double (8 bytes): m0 .. m6 e      value = 56-bit mantissa (128 + (m6 & 127), m5, .., m0,
//                                             most significant first) * 2^(e - 184)
//   e = 0 means 0 whatever the other bytes hold.
//
// Every float whose magnitude lies in the single format's range encodes exactly and reads
// back as the same float; every double likewise. A value beyond the format's range, an
// infinity or a NaN is an overflow (RunError 6) and is never written. A value too small for
// the format (below 2^-128 in magnitude) is stored as 0, as the original did on underflow.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kv {

inline constexpr std::size_t MbfSingleBytes = 4;
inline constexpr std::size_t MbfDoubleBytes = 8;

using MbfSingle = std::array<std::uint8_t, MbfSingleBytes>;
using MbfDouble = std::array<std::uint8_t, MbfDoubleBytes>;

// The bytes of `value`; raises RunError(6) when it does not fit the format.
MbfSingle encodeMbfSingle(float value);
MbfDouble encodeMbfDouble(double value);

// True when `value`, taken as the nearest float, is a number the single format holds (an
// entry that can be stored without the overflow above).
bool mbfSingleHolds(double value);

// The value held by the bytes. A single whose value lies below the float's normal range is
// the nearest float; a double's 56-bit mantissa is rounded to the nearest double (cut
// instead at the top exponent, where rounding up would leave the format's range). Every
// value returned encodes again.
float decodeMbfSingle(const MbfSingle& bytes);
double decodeMbfDouble(const MbfDouble& bytes);

// The same over the first 4 or 8 bytes of a text (a record buffer); the text must hold them.
float decodeMbfSingle(std::string_view bytes);
double decodeMbfDouble(std::string_view bytes);

}  // namespace kv
