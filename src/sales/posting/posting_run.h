// The posting run of the sales posting engine, as plain rules over the store's records
// held in memory: batch recipe and ingredient costs for the cost segment the posting
// uses, then every sales item's pending figures added into the affected period groups and
// exploded through its recipe and sub-recipes into ingredient usage and finished waste,
// the item's recipe cost, the theoretical food cost and the inventory usage by segment.
// Nothing here touches a file: the engine reads the records, runs the stages in order and
// saves what they changed in one transaction.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/dates.h"
#include "store/inventory_item.h"
#include "store/recipe_records.h"
#include "store/sales_item.h"
#include "store/segment.h"
#include "store/staged_item.h"

namespace kv {

// The columns of the posting screen a posting affects: 1 Today, 2 current day, 3 current
// week, 4 previous week, 5 current period, 6 previous period.
struct AffectedSegments {
    std::array<bool, 7> column{};  // [1..6]

    // From the check-mark row handed over by the date selection: character c is the check
    // mark (code 251) when column c is affected.
    static AffectedSegments fromCheckMarks(std::string_view row);
    // The period groups of the affected columns 2 to 6, in column order.
    std::vector<Segment> groups() const;
};

// The inventory cost field the posting costs ingredients at, and the item field that
// receives the recipe cost: current period 61 and 31, previous week 70 and 32, previous
// period 79 and 33 (the previous period wins when both previous segments are affected).
struct CostFields {
    int inventory = 61;
    int item = 31;
};
CostFields costFieldsFor(const AffectedSegments& segments);

// The records one run works on; record n of a file is element n - 1.
struct PostingRecords {
    std::vector<SalesItem> items;
    std::vector<InventoryItem> inventory;
    std::vector<Recipe> recipes;
    std::vector<SubRecipe> subRecipes;
    std::vector<BatchRecipe> batches;
};

// One line of the sales item adjustment report: the figures as posted.
struct PostedItem {
    int record = 0;
    std::string name;
    float sold = 0, waste = 0, promo = 0;
    float dollarsSold = 0, dollarsPromo = 0;
};

class SalesPosting {
public:
    // `records` must outlive the run. `dayVolume` is the day's sales volume (0 leaves the
    // weekday figures as they are).
    SalesPosting(PostingRecords& records, const AffectedSegments& segments, DaySerial postingDate, double dayVolume);

    // The stages, in the order the engine runs them.
    // Five passes over the batch recipes: each batch item's cost for the cost segment is
    // its batch's cost / yield (0 in field 43 for a yield below 0.01). A batch used by a
    // batch before it in record order catches up one level per pass.
    void recalculateBatchCosts();
    // The unit cost of every ingredient per recipe unit; costs missing for the segment are
    // filled in from the purchase sources (in the records).
    void loadIngredientCosts();
    // Posts every item with pending figures; returns them in record order. Raises RunError
    // 6 when a sum does not fit its int16 field (the records are then part-way changed:
    // the caller saves nothing).
    std::vector<PostedItem> postItems();
    // Sum over the ingredients of (usage + waste) x unit cost.
    double theoreticalFoodCost() const;
    // Adds usage and waste, in inventory units, into the affected inventory groups.
    void postInventoryUsage();

    double promoDollars() const { return promoDollars_; }
    double wasteDollars() const { return wasteDollars_; }
    // One flag per item record, in record order: whether it was changed and must be written.
    const std::vector<bool>& changedItems() const { return itemChanged_; }

private:
    bool isInventory(int n) const { return n >= 1 && n <= static_cast<int>(records_.inventory.size()); }
    // The item's recipe cost; its usage and waste go into the tables.
    float explodeRecipe(int recipe, const PostedItem& figures);
    void explodeLine(int ingredient, float quantity, const PostedItem& figures, float& cost);
    void explodeSubRecipe(int number, float multiplier, const PostedItem& figures, float& cost);
    void updateWeekdayFigure(SalesItem& item, float quantity) const;

    PostingRecords& records_;
    AffectedSegments segments_;
    CostFields fields_;
    int weekday_;
    double dayVolume_;
    std::vector<float> unitCost_, usage_, waste_;
    std::vector<bool> itemChanged_;
    double promoDollars_ = 0, wasteDollars_ = 0;
};

// The F1 reset: every item's pending figures become 0. Marks in `changed` (one flag per
// item) the items whose five figures did not add up to 0, which are the ones to write.
void resetPendingFigures(std::vector<SalesItem>& items, std::vector<bool>& changed);

// Puts staged pending figures back, byte for byte, into the items they name; a staged
// record naming no item is skipped. Marks the items changed.
void restoreStagedFigures(std::vector<SalesItem>& items, const std::vector<StagedItem>& staged,
                          std::vector<bool>& changed);

}  // namespace kv
