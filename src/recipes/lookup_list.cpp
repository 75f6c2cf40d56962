/*
 * Builds and shows a numbered pick list. build asks a callback for the text of each record,
 * surrounds the lines with empty entries and keeps them; choose hands them to one of two browse
 * routines and does not build, so the list must be built before. chooseInventoryItem does both in
 * that order, and chosenNumber turns the start of a chosen line back into a record number.
 */
#include "recipes/lookup_list.h"

#include "common/basic_val.h"
#include "common/dates.h"
#include "common/rounding.h"

namespace kv {
namespace {

// In a window of 10 rows, four empty entries put the first record on the fifth row, and five after
// the last record fill rows six to ten.
constexpr int LeadingEmpty = 4;
constexpr int TrailingEmpty = 5;
// The window's interior: rows 4-13, columns 51-75.
constexpr int WindowFrameTop = 3;
constexpr int WindowFrameLeft = 50;
constexpr int WindowHeight = 10;
constexpr int WindowWidth = 25;

}  // namespace

std::string lookupLine(int recordNumber, std::string_view name) {
    return zeroPadded(recordNumber, 3) + "   " + std::string(name);
}

void LookupList::build(Context& ctx, std::string_view message, int count, const LineOf& lineOf) {
    Console& con = ctx.console;
    // Adding 16 to a text colour makes it blink.
    con.setColour(int(ctx.state.NormalFg) + 16, int(ctx.state.NormalBg));
    con.locate(style_.messageRow, 1);
    con.print(message);
    ctx.normalColours();
    con.refresh();
    // Index 0 is unused, so the first record's line lands at index 5. Records left out close up,
    // so only the line's text tells the record number.
    entries_.assign(1 + LeadingEmpty, std::string());
    for (int r = 1; r <= count; ++r)
        if (auto line = lineOf(r)) entries_.push_back(std::move(*line));
    entries_.insert(entries_.end(), TrailingEmpty, std::string());
    con.locate(style_.messageRow, 1);
    con.print(std::string(49, ' '));
    built_ = true;
}

std::string LookupList::choose(Context& ctx) {
    if (!style_.keepsPlace) top_ = 0;
    if (style_.browse == LookupBrowse::Browse) {
        BrowseArgs args{entries_, static_cast<int>(entries_.size()) - 1, WindowFrameTop, WindowFrameLeft,
                        WindowHeight, WindowWidth, 0, top_, {}};
        BROWSE(ctx, args);
        top_ = args.top;
        return args.result;
    }
    std::string result;
    int chosen = 0, start = 0, openFlag = 0;
    BROWS4(ctx, entries_, static_cast<int>(entries_.size()) - 1, WindowFrameTop, WindowFrameLeft, WindowHeight,
           WindowWidth, result, chosen, start, top_, openFlag, style_.erase);
    return result;
}

std::string chooseInventoryItem(Context& ctx, LookupList& list, const ViewFile<InventoryItem>& inventory,
                                std::string_view message, size_t width,
                                const std::function<bool(const InventoryItem&)>& include) {
    if (list.needsBuilding()) {
        list.build(ctx, message, inventory.count(), [&](int r) -> std::optional<std::string> {
            InventoryItem item = inventory.read(r);
            if (include && !include(item)) return std::nullopt;
            return lookupLine(r, item.name());
        });
    }
    return list.choose(ctx).substr(0, width);
}

std::optional<int> chosenNumber(std::string_view line, size_t width) {
    std::string_view head = line.substr(0, width);
    // Blank is tested first, so that leaving without a choice is not read as a number; "007
    // NAME" with width 3 gives 7.
    if (head.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;
    // A number no int holds names no record: no choice either.
    return integerPartInt(basicVal(head));
}

}  // namespace kv
