// An inventory item record of KVDINVT (380 bytes; the record number is the ingredient
// number that recipe lines hold), read and written through the dictionary's "INVENTORY"
// table. Fields the view does not name are reached by data number through fields().
#pragma once

#include <string>
#include <string_view>

#include "store/record.h"
#include "store/segment.h"

namespace kv {

class InventoryItem : public RecordView {
public:
    static constexpr std::string_view BaseName = "KVDINVT";
    static constexpr bool PerStore = true;
    static const FieldTable& layout();

    InventoryItem() : RecordView(layout()) {}
    explicit InventoryItem(std::string bytes) : RecordView(layout(), std::move(bytes)) {}

    std::string name() const { return record_.text(1); }
    void setName(std::string_view v) { record_.setText(1, v); }
    // A name containing "(BAT)" marks an item that a batch recipe produces.
    bool isBatchItem() const { return name().find("(BAT)") != std::string::npos; }

    // Purchase cost and inventory units bought for it, source 1 to 3 (fields 8-10, 14-16).
    float purchaseCost(int source) const { return record_.single(7 + checkedSource(source)); }
    void setPurchaseCost(int source, float v) { record_.setSingle(7 + checkedSource(source), v); }
    float unitsPerPurchase(int source) const { return record_.single(13 + checkedSource(source)); }
    void setUnitsPerPurchase(int source, float v) { record_.setSingle(13 + checkedSource(source), v); }

    std::string inventoryUnit() const { return record_.text(17); }  // text 2
    void setInventoryUnit(std::string_view v) { record_.setText(17, v); }
    std::string recipeUnit() const { return record_.text(18); }  // text 2
    void setRecipeUnit(std::string_view v) { record_.setText(18, v); }
    // Recipe units per inventory unit (field 19).
    float conversionFactor() const { return record_.single(19); }
    void setConversionFactor(float v) { record_.setSingle(19, v); }

    // A segment group is nine singles; position 1 is the group's first field (35, 44, 53,
    // 62, 71). Position 3 is theoretical usage, 7 finished waste, 9 the cost per inventory
    // unit, all in inventory units.
    static int firstFieldOf(Segment s) { return 35 + 9 * segmentIndex(s); }
    static int groupField(Segment s, int position);
    float groupFigure(Segment s, int position) const { return record_.single(groupField(s, position)); }
    void setGroupFigure(Segment s, int position, float v) { record_.setSingle(groupField(s, position), v); }
    static constexpr int UsagePosition = 3;
    static constexpr int WastePosition = 7;
    static constexpr int CostPosition = 9;
    float usage(Segment s) const { return groupFigure(s, UsagePosition); }
    void setUsage(Segment s, float v) { setGroupFigure(s, UsagePosition, v); }
    float waste(Segment s) const { return groupFigure(s, WastePosition); }
    void setWaste(Segment s, float v) { setGroupFigure(s, WastePosition, v); }
    float segmentCost(Segment s) const { return groupFigure(s, CostPosition); }
    void setSegmentCost(Segment s, float v) { setGroupFigure(s, CostPosition, v); }

    // The current cost per inventory unit that recipe costing uses (field 43).
    static constexpr int CurrentCostField = 43;
    float currentCost() const { return record_.single(CurrentCostField); }
    void setCurrentCost(float v) { record_.setSingle(CurrentCostField, v); }
    // Fixed cost per inventory unit (field 85); above 0 it replaces the group cost.
    float fixedCost() const { return record_.single(85); }
    void setFixedCost(float v) { record_.setSingle(85, v); }

private:
    static int checkedSource(int source);
};

}  // namespace kv
