/*
 * Carries a sales item's pending bytes unparsed behind its item number, decoding them into five
 * figures only on request.
 */
#include "store/staged_item.h"

namespace kv {

StagedItem::StagedItem(int itemNumber, const SalesItem& item) : RecordView(layout()) {
    setItemNumber(itemNumber);
    record_.setRaw(2, item.pendingBytes());
}

SalesFigures StagedItem::figures() const {
    return {record_.int16(2), record_.int16(3), record_.int16(4), record_.single(5), record_.single(6)};
}

}  // namespace kv
