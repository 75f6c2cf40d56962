// The shared state block: the only memory that crosses from one program of the suite to
// the next. Every known field has its own member; every other slot that the programs
// around the suite keep in the block is carried in `otherSlots`, in block order and byte
// for byte, so that it reaches the next program exactly as it arrived.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct SharedState {
    std::string RunRequest;
    std::string ProgramVersion;
    float MenuMarker = 0;
    std::string ExitKey;
    std::string HelpKey;
    float RequestCode = 0;
    std::string DataPath;
    std::string ProgramPath;
    float NormalFg = 7, NormalBg = 0;
    float HighlightFg = 0, HighlightBg = 7;
    float WindowFg = 0, WindowBg = 0;
    float FrameFg = 0, FrameBg = 0;
    std::string StoreSuffix;
    std::string StoreName;
    std::string JobName;
    std::string BannerOption;
    std::string PrinterCodes;
    std::string ReturnRoute;
    std::string PostingPeriodCode;
    std::string StoreOptions;
    std::string TemplateName;
    float PostingFlag = 0;
    std::string NextProgram;
    std::array<std::string, 10> JobParams;
    float EditorColumn = 0;
    std::string RecordField;

    // A slot that none of the ten programs uses. `after` names the known field it follows
    // in block order (empty: before the first field).
    struct Slot {
        std::string after;
        std::string name;
        std::string value;
        friend bool operator==(const Slot&, const Slot&) = default;
    };
    std::vector<Slot> otherSlots;

    // The value of another slot, if present.
    std::optional<std::string> slot(std::string_view name) const;
    // Sets (or adds, after `after`) another slot.
    void setSlot(const std::string& name, std::string value, const std::string& after = "RecordField");

    friend bool operator==(const SharedState&, const SharedState&) = default;
};

// Text form of the block: a header line, then one "name=value" line per slot in block
// order; bytes outside printable ASCII, "\" and "=" in values are written as "\xHH".
std::string encodeSharedState(const SharedState& state);
// Reads the text form. A damaged or foreign text (every known field must be there once,
// in block order; every number finite and within -32767 to 32767) gives nothing: the
// caller treats it as an empty block.
std::optional<SharedState> decodeSharedState(std::string_view text);

}  // namespace kv
