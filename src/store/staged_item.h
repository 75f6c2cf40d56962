// A record of the staging file KVDITEM.$$$ (16 bytes, no store suffix): one sales item's
// pending figures moved aside while another date is posted. Bytes 2 to 15 are the item's
// pending bytes (offsets 112 to 125) as they stood, so figures move byte for byte.
#pragma once

#include <string>
#include <string_view>

#include "store/file_layouts.h"
#include "store/record.h"
#include "store/sales_item.h"

namespace kv {

class StagedItem : public RecordView {
public:
    static constexpr std::string_view BaseName = "KVDITEM.$$$";
    static constexpr bool PerStore = false;
    static const FieldTable& layout() { return stagingLayout(); }

    StagedItem() : RecordView(layout()) {}
    explicit StagedItem(std::string bytes) : RecordView(layout(), std::move(bytes)) {}
    // The pending figures of `item`, which is record `itemNumber` of KVDITEM.
    StagedItem(int itemNumber, const SalesItem& item);

    int itemNumber() const { return record_.int16(1); }
    void setItemNumber(long long v) { record_.setInt16(1, v); }
    SalesFigures figures() const;
    // Copies the five staged figures byte for byte into the item's pending fields 34-38.
    void restoreInto(SalesItem& item) const { item.setPendingBytes(record_.raw(2, SalesItem::PendingBytes)); }
};

}  // namespace kv
