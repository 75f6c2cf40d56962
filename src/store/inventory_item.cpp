/*
 * Selects the inventory table and range-checks source numbers and group positions.
 */
#include "store/inventory_item.h"

#include "platform/run_error.h"

namespace kv {

const FieldTable& InventoryItem::layout() { return fieldTableFor(DataFileCode::Inventory); }

int InventoryItem::checkedSource(int source) {
    if (source < 1 || source > 3) throw RunError(failure::IllegalFunctionCall, "source " + std::to_string(source));
    return source;
}

// With first field 44, position 3 gives field 46; position 10 would give 53, the next group's
// first field.
int InventoryItem::groupField(Segment s, int position) {
    if (position < 1 || position > 9) {
        throw RunError(failure::IllegalFunctionCall, "group position " + std::to_string(position));
    }
    return firstFieldOf(s) + position - 1;
}

}  // namespace kv
