#include "sales/posting/posting_run.h"

#include "recipes/costing/ingredient_cost.h"
#include "store/codec.h"

namespace kv {
namespace {

constexpr char CheckMark = '\xFB';
constexpr int BatchPasses = 5;
// A batch whose yield is below this makes its item cost nothing rather than divide.
constexpr float SmallestYield = 0.01f;
// Segment costs below this count as missing when a purchase average fills them in.
constexpr float MissingCost = 0.001f;
constexpr int CurrentWeekCostField = 52;

// The period group of each posting screen column 2 to 6.
constexpr Segment ColumnSegment[7] = {Segment::CurrentDay,   Segment::CurrentDay,   Segment::CurrentDay,
                                      Segment::CurrentWeek,  Segment::PreviousWeek, Segment::CurrentPeriod,
                                      Segment::PreviousPeriod};

}  // namespace

AffectedSegments AffectedSegments::fromCheckMarks(std::string_view row) {
    AffectedSegments s;
    for (size_t c = 1; c <= 6 && c <= row.size(); ++c) s.column[c] = row[c - 1] == CheckMark;
    return s;
}

std::vector<Segment> AffectedSegments::groups() const {
    std::vector<Segment> out;
    for (int c = 2; c <= 6; ++c) {
        if (column[static_cast<size_t>(c)]) out.push_back(ColumnSegment[c]);
    }
    return out;
}

CostFields costFieldsFor(const AffectedSegments& segments) {
    CostFields f;
    if (segments.column[4]) f = {70, 32};
    if (segments.column[6]) f = {79, 33};
    return f;
}

SalesPosting::SalesPosting(PostingRecords& records, const AffectedSegments& segments, DaySerial postingDate,
                           double dayVolume)
    : records_(records), segments_(segments), fields_(costFieldsFor(segments)),
      weekday_(weekdayIndex(postingDate) + 1), dayVolume_(dayVolume), unitCost_(records.inventory.size()),
      usage_(records.inventory.size()), waste_(records.inventory.size()), itemChanged_(records.items.size()) {}

namespace {

// The cost per inventory unit for the segment: the segment's cost field, or where that is
// not above 0 the average of the purchase sources (nothing when there is none either).
std::optional<float> missingSegmentCost(const InventoryItem& item, int costField) {
    if (item.fields().single(costField) > 0) return std::nullopt;
    return averagePurchaseCost(item);
}

float unitCostFrom(const InventoryItem& item, float segmentCost, bool batchMode) {
    float factor = item.conversionFactor();
    if (factor <= 0) return 0;
    float cost = item.fixedCost() > 0 ? item.fixedCost() : segmentCost;
    return batchMode ? cost : cost / factor;
}

// The cost of one recipe unit of an ingredient for the cost segment; a segment cost that
// is missing is filled in from the purchase sources (and the current and current week
// costs too where they are missing), in `item`.
float recipeUnitCost(InventoryItem& item, int costField) {
    Record& r = item.fields();
    if (std::optional<float> average = missingSegmentCost(item, costField)) {
        if (item.currentCost() < MissingCost) item.setCurrentCost(*average);
        if (r.single(CurrentWeekCostField) < MissingCost) r.setSingle(CurrentWeekCostField, *average);
        r.setSingle(costField, *average);
    }
    return unitCostFrom(item, r.single(costField), false);
}

// The cost of one inventory unit of a batch ingredient for the cost segment, as
// recipeUnitCost fills it in but without changing the record: the costs a batch pass
// fills in for its ingredients are not kept.
float batchIngredientCost(const InventoryItem& item, int costField) {
    std::optional<float> average = missingSegmentCost(item, costField);
    return unitCostFrom(item, average ? *average : item.fields().single(costField), true);
}

}  // namespace

void SalesPosting::recalculateBatchCosts() {
    // Each ingredient's batch-mode cost, kept up to date as batch items get their costs:
    // only the produced item's record changes during the passes.
    std::vector<float> ingredientCost(records_.inventory.size());
    for (size_t i = 0; i < ingredientCost.size(); ++i) {
        ingredientCost[i] = batchIngredientCost(records_.inventory[i], fields_.inventory);
    }
    for (int pass = 0; pass < BatchPasses; ++pass) {
        for (const BatchRecipe& batch : records_.batches) {
            int produced = batch.batchItem();
            if (!isInventory(produced)) continue;
            float total = 0;
            for (int k = 1; k <= IngredientRecord::Lines; ++k) {
                IngredientLine line = batch.line(k);
                if (!isInventory(line.ingredient) || line.portionThousandths < 1) continue;
                total += ingredientCost[static_cast<size_t>(line.ingredient - 1)] * line.portion();
            }
            auto o = static_cast<size_t>(produced - 1);
            InventoryItem& item = records_.inventory[o];
            if (batch.yield() < SmallestYield) {
                item.setCurrentCost(0);
            } else {
                item.fields().setSingle(fields_.inventory, total / batch.yield());
            }
            ingredientCost[o] = batchIngredientCost(item, fields_.inventory);
        }
    }
}

void SalesPosting::loadIngredientCosts() {
    for (size_t i = 0; i < records_.inventory.size(); ++i) {
        unitCost_[i] = recipeUnitCost(records_.inventory[i], fields_.inventory);
    }
}

std::vector<PostedItem> SalesPosting::postItems() {
    std::vector<PostedItem> posted;
    const std::vector<Segment> groups = segments_.groups();
    for (size_t r = 0; r < records_.items.size(); ++r) {
        SalesItem& item = records_.items[r];
        const float price = item.price();
        const SalesFigures pending = item.pending();
        PostedItem x{static_cast<int>(r + 1), item.name(), float(pending.sold), float(pending.waste),
                     float(pending.promo), pending.dollarsSold, pending.dollarsPromo};
        if (x.dollarsSold == 0) x.dollarsSold = x.sold * price;
        if (x.dollarsPromo == 0) x.dollarsPromo = x.promo * price;
        // An item with nothing to post keeps its pending figures.
        if (x.sold + x.waste + x.promo + x.dollarsSold + x.dollarsPromo == 0) continue;
        item.setPending({});
        posted.push_back(x);
        for (Segment s : groups) {
            SalesFigures f = item.figures(s);
            f.sold = roundToInt16(f.sold + double(x.sold));
            f.waste = roundToInt16(f.waste + double(x.waste));
            f.promo = roundToInt16(f.promo + double(x.promo));
            f.dollarsSold += x.dollarsSold;
            f.dollarsPromo += x.dollarsPromo;
            item.setFigures(s, f);
        }
        promoDollars_ += x.promo * price;
        wasteDollars_ += x.waste * price;

        item.fields().setSingle(fields_.item, explodeRecipe(item.recipeNumber(), x));
        updateWeekdayFigure(item, x.sold + x.promo);
        itemChanged_[r] = true;
    }
    return posted;
}

// An item without a valid recipe costs 0 and uses nothing.
float SalesPosting::explodeRecipe(int recipe, const PostedItem& x) {
    float cost = 0;
    if (recipe < 1 || recipe > static_cast<int>(records_.recipes.size())) return cost;
    const Recipe& lines = records_.recipes[static_cast<size_t>(recipe - 1)];
    for (int k = 1; k <= IngredientRecord::Lines; ++k) {
        IngredientLine line = lines.line(k);
        if (line.namesSubRecipe()) {
            explodeSubRecipe(-line.ingredient, line.portion(), x, cost);
        } else {
            explodeLine(line.ingredient, line.portion(), x, cost);
        }
    }
    return cost;
}

void SalesPosting::explodeLine(int ingredient, float quantity, const PostedItem& x, float& cost) {
    if (!isInventory(ingredient)) return;
    auto i = static_cast<size_t>(ingredient - 1);
    cost += unitCost_[i] * quantity;
    usage_[i] += (x.sold + x.promo) * quantity;
    waste_[i] += x.waste * quantity;
}

void SalesPosting::explodeSubRecipe(int number, float multiplier, const PostedItem& x, float& cost) {
    if (number < 1 || number > static_cast<int>(records_.subRecipes.size())) return;
    const SubRecipe& sub = records_.subRecipes[static_cast<size_t>(number - 1)];
    for (int k = 1; k <= IngredientRecord::Lines; ++k) {
        IngredientLine line = sub.line(k);
        // Sub-recipes do not nest: a sub-recipe named inside one adds nothing.
        if (line.namesSubRecipe()) continue;
        explodeLine(line.ingredient, float(line.portionThousandths) * multiplier / 1000.0f, x, cost);
    }
}

// The weekday's figure is the item's share (in percent) of the day's volume, averaged
// with what the figure held.
void SalesPosting::updateWeekdayFigure(SalesItem& item, float quantity) const {
    if (dayVolume_ == 0) return;
    double share = 100.0 * quantity / dayVolume_;
    float stored = item.weekdayAverage(weekday_);
    item.setWeekdayAverage(weekday_, static_cast<float>(stored <= 0 ? share : (stored + share) / 2));
}

double SalesPosting::theoreticalFoodCost() const {
    double total = 0;
    for (size_t i = 0; i < unitCost_.size(); ++i) total += (usage_[i] + waste_[i]) * unitCost_[i];
    return total;
}

void SalesPosting::postInventoryUsage() {
    const std::vector<Segment> groups = segments_.groups();
    for (size_t i = 0; i < records_.inventory.size(); ++i) {
        InventoryItem& item = records_.inventory[i];
        float factor = item.conversionFactor() > 0 ? item.conversionFactor() : 1.0f;
        for (Segment s : groups) {
            item.setUsage(s, item.usage(s) + usage_[i] / factor);
            item.setWaste(s, item.waste(s) + waste_[i] / factor);
        }
    }
}

void resetPendingFigures(std::vector<SalesItem>& items, std::vector<bool>& changed) {
    changed.resize(items.size());
    for (size_t r = 0; r < items.size(); ++r) {
        SalesFigures f = items[r].pending();
        float sum = float(f.sold) + float(f.waste) + float(f.promo) + f.dollarsSold + f.dollarsPromo;
        items[r].setPending({});
        if (sum != 0) changed[r] = true;
    }
}

void restoreStagedFigures(std::vector<SalesItem>& items, const std::vector<StagedItem>& staged,
                          std::vector<bool>& changed) {
    changed.resize(items.size());
    for (const StagedItem& s : staged) {
        int n = s.itemNumber();
        if (n < 1 || n > static_cast<int>(items.size())) continue;
        s.restoreInto(items[static_cast<size_t>(n - 1)]);
        changed[static_cast<size_t>(n - 1)] = true;
    }
}

}  // namespace kv
