// The MBF codecs over any 4 or 8 bytes: every value read encodes again without an
// overflow and reads back as the same value.
#include <cstring>

#include "fuzz/targets/fuzz_check.h"
#include "store/mbf.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= MbfSingleBytes) {
        MbfSingle bytes{};
        std::memcpy(bytes.data(), data, bytes.size());
        float value = decodeMbfSingle(bytes);
        fuzz::require(decodeMbfSingle(encodeMbfSingle(value)) == value, "a single read is written again as itself");
    }
    if (size >= MbfDoubleBytes) {
        MbfDouble bytes{};
        std::memcpy(bytes.data(), data, bytes.size());
        double value = decodeMbfDouble(bytes);
        fuzz::require(decodeMbfDouble(encodeMbfDouble(value)) == value, "a double read is written again as itself");
    }
    return 0;
}
