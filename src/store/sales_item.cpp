/*
 * Reaches the repeated parts of a sales item by arithmetic on data numbers, so the groups and
 * weekday averages depend on their fields being numbered consecutively.
 */
#include "store/sales_item.h"

#include "platform/run_error.h"

namespace kv {

const FieldTable& SalesItem::layout() { return fieldTableFor(DataFileCode::SalesItem); }

int SalesItem::weekdayField(int weekday) {
    if (weekday < 1 || weekday > 7) {
        throw RunError(failure::IllegalFunctionCall, "weekday " + std::to_string(weekday));
    }
    // Friday (1) gives field 39 and Thursday (7) field 45; 8 would reach the menu letter, field
    // 46.
    return 38 + weekday;
}

void SalesItem::setPendingBytes(std::string_view b) {
    // setRaw() takes any length that fits the record, so longer input would overwrite bytes after
    // offset 125.
    if (b.size() != PendingBytes) throw RunError(failure::IllegalFunctionCall, "pending figures of " + std::to_string(b.size()) + " bytes");
    record_.setRaw(PendingOffset, b);
}

// For first = 34, the quantities are fields 34 to 36 and the dollars 37 and 38.
SalesFigures SalesItem::group(int first) const {
    return {record_.int16(first), record_.int16(first + 1), record_.int16(first + 2),
            record_.single(first + 3), record_.single(first + 4)};
}

void SalesItem::setGroup(int first, const SalesFigures& f) {
    // Everything is checked before anything is stored, so a figure that does not fit leaves
    // the whole group as it was.
    Record changed = record_;
    changed.setInt16(first, f.sold);
    changed.setInt16(first + 1, f.waste);
    changed.setInt16(first + 2, f.promo);
    changed.setSingle(first + 3, f.dollarsSold);
    changed.setSingle(first + 4, f.dollarsPromo);
    record_ = std::move(changed);
}

}  // namespace kv
