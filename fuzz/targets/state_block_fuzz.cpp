// The hand-over files. First byte 0: the rest is a screen file, which is restored only
// when whole and then written again byte for byte. Otherwise the rest is a state block:
// every number of a block read converts to a whole number, and the block is written in
// its text form, which reads as the same block and is written again byte-identical.
#include <string>

#include "common/shared_state.h"
#include "fuzz/targets/fuzz_check.h"
#include "platform/screen_grid.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string_view rest = fuzz::bytesOf(data + 1, size - 1);
    if (data[0] == 0) {
        ScreenGrid grid;
        if (grid.fromBytes(rest)) fuzz::require(grid.toBytes() == rest, "a screen read is written again as it was");
        return 0;
    }
    auto block = decodeSharedState(rest);
    if (!block) return 0;
    // The programs take every number of the block as a whole number (colours, functions,
    // columns): each must convert (UndefinedBehaviorSanitizer stops a conversion that
    // cannot be made).
    const SharedState& b = *block;
    for (float number : {b.MenuMarker, b.RequestCode, b.NormalFg, b.NormalBg, b.HighlightFg, b.HighlightBg,
                         b.WindowFg, b.WindowBg, b.FrameFg, b.FrameBg, b.PostingFlag, b.EditorColumn}) {
        volatile int whole = static_cast<int>(number);
        (void)whole;
    }
    std::string written = encodeSharedState(*block);
    auto again = decodeSharedState(written);
    fuzz::require(again && *again == *block, "a block written reads as the same block");
    fuzz::require(encodeSharedState(*again) == written, "a block read and written is byte-identical");
    return 0;
}
