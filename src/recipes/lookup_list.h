// The look-up lists of the recipe screens: one line per record of a file ("007   NAME",
// the record number in three digits, three spaces, the name), with 4 empty lines before
// and 5 after so that the browse bar on the window's middle row reaches the first and
// the last entry. A list is built when first asked for and kept, together with the line
// it was left at, until it is marked for rebuilding.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/browse_list.h"
#include "common/context.h"
#include "store/inventory_item.h"
#include "store/view_file.h"

namespace kv {

// "007   NAME": the last three digits of the record number, three spaces, the name.
std::string lookupLine(int recordNumber, std::string_view name);

// Which of the two browse lists a program carries: the recipe and sales item programs
// `BROWS4` (F1 leaves it too), the sub-recipe and batch recipe programs `BROWSE` (only
// Esc leaves it; its search text is typed in a field, in capitals).
enum class LookupBrowse { Brows4, Browse };

// How a program shows its look-up lists: the row of the loading message, what the
// search-text entry leaves where Backspace takes a character back, whether the list
// reopens at the line it was left at or at its top, and the browse list that shows it.
struct LookupListStyle {
    int messageRow = 24;
    SearchErase erase = SearchErase::Dot;
    bool keepsPlace = true;
    LookupBrowse browse = LookupBrowse::Brows4;
};

class LookupList {
public:
    explicit LookupList(LookupListStyle style = {}) : style_(style) {}

    // The text of a record's line, or nothing to leave the record out of the list.
    using LineOf = std::function<std::optional<std::string>(int recordNumber)>;

    bool needsBuilding() const { return !built_; }
    // The list is built again the next time it is asked for; it reopens at the same line.
    void markForRebuilding() { built_ = false; }
    // The list is built again the next time it is asked for, and opens at its top: for
    // a list that another list's lines replace.
    void discard() {
        built_ = false;
        top_ = 0;
    }

    // Builds the list from records 1..count while `message` blinks on the message row
    // (then erased with 49 spaces).
    void build(Context& ctx, std::string_view message, int count, const LineOf& lineOf);

    // Shows the list in the window of interior rows 4-13, columns 51-75, from the line it
    // was left at (the top the first time, and every time for a list that keeps no
    // place). Returns the chosen line, empty when the operator left without choosing.
    std::string choose(Context& ctx);

    const std::vector<std::string>& entries() const { return entries_; }

private:
    LookupListStyle style_;
    std::vector<std::string> entries_;  // entry k at index k; index 0 unused
    int top_ = 0;
    bool built_ = false;
};

// Builds `list` when it needs building, one line per record of `file`: the record number
// and the record's name().
template <class View>
void buildNameList(LookupList& list, Context& ctx, std::string_view message, const ViewFile<View>& file) {
    if (!list.needsBuilding()) return;
    list.build(ctx, message, file.count(),
               [&](int r) -> std::optional<std::string> { return lookupLine(r, file.read(r).name()); });
}
// The inventory items' look-up list: built when needed (while `message` blinks) from
// every record of `inventory` that `include` accepts (every record when it is empty),
// then shown. Returns the first `width` characters of the chosen line: blank when none
// was chosen.
std::string chooseInventoryItem(Context& ctx, LookupList& list, const ViewFile<InventoryItem>& inventory,
                                std::string_view message, size_t width,
                                const std::function<bool(const InventoryItem&)>& include = {});

// The number in the first `width` characters of a chosen line; nothing for a blank (or
// empty) choice.
std::optional<int> chosenNumber(std::string_view line, size_t width = 3);

}  // namespace kv
