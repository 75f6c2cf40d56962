/*
 * Builds and shows the browse list of data numbers. The picker turns away codes outside 1 to 8,
 * gets the list for the code and hands it to BROWS4, then cuts the code out of the chosen entry.
 * To build a list it reads the description file and slices its bytes into fixed-length records.
 * One list is kept at a time together with the code it was built for, so asking for another code
 * rebuilds it.
 */
#include "reports/editor/data_number_picker.h"

#include <array>

#include "common/browse_list.h"
#include "common/context.h"
#include "platform/run_error.h"
#include "store/field_description.h"

namespace kv {
namespace {

constexpr int ListFrameTop = 5;
constexpr int ListFrameLeft = 40;
constexpr int ListHeight = 10;
constexpr int ListWidth = 35;

// The fields of the financial and summary records that have no description file.
constexpr std::array<std::string_view, 13> FinancialFixedEntries = {
    "D86  1 Char user definable alpha 1",
    "D87  1 Char user definable alpha 2",
    "D88  1 Char user definable alpha 3",
    "D89  10 Char user definable alpha 1",
    "D90  10 Char user definable alpha 2",
    "D91  Date YYYYMMDD",
    "D92  Financial period number",
    "D93  Week number",
    "D94  Day of week",
    "D95  Current day marker",
    "D96  Future day flag",
    "D97  GL post flag",
    "D98  Period flag C=curr P=prev",
};

struct DescriptionFile {
    std::size_t recordLength;
    std::size_t descriptionWidth;
    std::optional<std::size_t> records;  // records read; all whole records when not given
};

// Codes 5 to 8 have a fixed record count, so their numbering does not depend on the file's size;
// for the others the count is worked out from the size.
DescriptionFile descriptionFileOf(char code) {
    if (code >= '5' && code <= '8')
        return {static_cast<std::size_t>(FinancialFieldDescription::layout().recordLength()),
                FinancialFieldDescription::DescriptionWidth, FinancialFieldDescription::Records};
    return {static_cast<std::size_t>(FieldDescription::layout().recordLength()), FieldDescription::DescriptionWidth,
            std::nullopt};
}

std::string entryText(std::size_t number, std::string_view description) {
    std::string digits = std::to_string(number);
    // Pads to two digits, so 7 gives "D07" and the picker can take the first three characters as
    // the code.
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return "D" + digits + "  " + std::string(description);
}

}  // namespace

std::vector<std::string> dataNumberEntries(char code, std::string_view descriptionFile) {
    if (code < '1' || code > '8') return {};
    const DescriptionFile layout = descriptionFileOf(code);
    std::vector<std::string> entries(1 + 4);  // entry 0 unused, then the padding before
    // Integer division drops an incomplete record at the end: 120 bytes of 50-byte records count
    // as 2.
    std::size_t whole = descriptionFile.size() / layout.recordLength;
    std::size_t count = layout.records.value_or(whole);
    for (std::size_t n = 1; n <= count; ++n) {
        // A short financial description file still numbers D1 to D85: a record it lacks
        // shows blank.
        std::string_view description;
        if (n <= whole) description = descriptionFile.substr((n - 1) * layout.recordLength, layout.descriptionWidth);
        entries.push_back(entryText(n, description));
    }
    bool financial = code >= '5';
    if (financial)
        for (std::string_view fixed : FinancialFixedEntries) entries.emplace_back(fixed);
    entries.push_back(financial ? std::string(52, ' ') : std::string());
    entries.resize(entries.size() + 4);
    return entries;
}

const std::vector<std::string>& DataNumberPicker::entriesFor(char code) {
    // An empty builtFor_ differs from any code, so the first call builds the list.
    if (builtFor_ != code) {
        std::string path;
        if (code >= '5' && code <= '8') {
            path = ctx_.storeFile(std::string(FinancialFieldDescription::BaseName) + ".");
        } else {
            // "kvdfinv." names the file without extension, as the suite delivers it.
            path = ctx_.state.ProgramPath + std::string(fieldDescriptionFileFor(code - '0'));
            if (!ctx_.files.exists(path)) path += ".";
        }
        // A missing description file lists no fields.
        std::string bytes;
        if (ctx_.files.exists(path)) bytes = reportedHere([&] { return ctx_.files.readAll(path); });
        entries_ = dataNumberEntries(code, bytes);
        // Set last: if the read throws, builtFor_ and entries_ still belong together.
        builtFor_ = code;
    }
    return entries_;
}

std::string DataNumberPicker::pick(char code) {
    if (code < '1' || code > '8') return {};
    const std::vector<std::string>& entries = entriesFor(code);
    std::string result;
    int chosen = 0, start = 1, top = 0, openFlag = 0;
    // Entry 0 is unused, so the count passed is one less than the vector's size: 108 elements for
    // codes 5 to 8 give 107.
    BROWS4(ctx_, entries, static_cast<int>(entries.size()) - 1, ListFrameTop, ListFrameLeft, ListHeight, ListWidth,
           result, chosen, start, top, openFlag);
    // Padding entries do not start with "D", so landing on one counts as no choice.
    if (chosen == 0 || result.empty() || result[0] != 'D') return {};
    return result.substr(0, 3);
}

}  // namespace kv
