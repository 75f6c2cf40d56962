/*
 * Prints the batches in record order as a two-column listing, leaving out those without a used
 * line. printBatchReport() creates one costing cache for the whole run and a listing that calls
 * back for its page headings. reportBatch() then handles one batch: it counts the used lines,
 * opens the record on the listing, prints the lines and closes with the cost and the yield. The
 * cost printed is the one printRecordLines() returns, so it comes after the lines.
 */
#include "recipes/kv0601/batch_report.h"

#include <optional>
#include <string>

#include "common/print_picture.h"
#include "recipes/costing/costing_cache.h"
#include "recipes/costing/line_texts.h"
#include "recipes/reports/report_pages.h"
#include "recipes/reports/two_column_listing.h"

namespace kv {
namespace {

constexpr std::string_view Title =
    "                                                   ****  BATCH RECIPE REPORT  **** ";
constexpr std::string_view ColumnHeading =
    "BATCH #. BATCH NAME         INGRED.NO.  INGREDIENT            PORTION     COST   INGRED.NO   "
    "INGREDIENT            PORTION     COST";
constexpr std::string_view LeftPicture =
    "  \\ \\   \\                   \\  ###      \\                \\  ##.### \\\\  ###.### |    ";
constexpr std::string_view RightPicture = "###      \\                \\  ##.### \\\\  ###.###";
constexpr std::string_view CostPicture = "COST        : ###.##  ";
constexpr std::string_view YieldPicture = "BATCH YIELD : ###.## \\\\";
// Spelt so on the printouts since the program was first used.
constexpr std::string_view InvalidBatchItemName = "*INVALID INVT #*";

// A batch line as the report prints it: an inventory item at batch unit cost; a number
// beyond the inventory file costs 0 and reads as on the screen.
std::optional<ListingLine> reportLine(const IngredientLine& line, CostingCache& ingredients) {
    // The counterpart of the > 0 test in reportBatch(): the number of lines announced there and
    // the lines produced here have to agree.
    if (line.ingredient < 1) return std::nullopt;
    ListingLine printed{static_cast<float>(line.ingredient), std::string(InvalidBatchItemText), line.portion(),
                        "  ", 0};
    if (ingredients.isInventoryItem(line.ingredient)) {
        const CostedItem& item = ingredients.inventoryItem(line.ingredient);
        printed.description = item.item.name();
        printed.unitLabel = item.item.inventoryUnit();
        // A batch unit cost of 0.25 and a portion of 2.5 give a line cost of 0.625.
        printed.cost = item.batchUnitCost * line.portion();
    }
    return printed;
}

void reportBatch(TwoColumnListing& listing, int b, const BatchRecipe& batch, CostingCache& ingredients) {
    int used = countLines(batch, [](const IngredientLine& line) { return line.ingredient > 0; });
    // Leaves before the listing is touched, so an empty batch takes no heading and no space.
    if (used == 0) return;
    const InventoryItem* item = nullptr;
    // This points into the cache and is used again for the yield's unit, after the lines have
    // looked up further items. Cached entries must therefore keep their address while a batch is
    // printed.
    if (ingredients.isInventoryItem(batch.batchItem())) item = &ingredients.inventoryItem(batch.batchItem()).item;
    listing.beginRecord(b, item ? item->name() : std::string(InvalidBatchItemName), used, 4);
    float cost =
        printRecordLines(listing, batch, [&](const IngredientLine& line) { return reportLine(line, ingredients); });
    listing.emptyPrint();
    listing.printClosingLine(formatPicture(CostPicture, {cost}));
    // Without a known batch item the unit prints as two blanks, which keeps the width of the
    // picture's last field.
    listing.printClosingLine(
        formatPicture(YieldPicture, {batch.yield(), item ? item->inventoryUnit() : std::string("  ")}));
    listing.addLines(3);
}

}  // namespace

void printBatchReport(Printer& out, const ViewFile<BatchRecipe>& batches, const IngredientFiles& files,
                      const ReportHeading& heading, std::string_view printerCodes) {
    // Shared by all batches of the run, so an item used in several of them need not be read again.
    CostingCache ingredients(files);
    TwoColumnListing listing(out, std::string(LeftPicture), std::string(RightPicture), [&](TwoColumnListing& l) {
        printListingHeading(l, heading, Title, ColumnHeading);
    });
    listing.begin(printerCodes);
    int count = batches.count();
    for (int b = 1; b <= count; ++b) reportBatch(listing, b, batches.read(b), ingredients);
    listing.end(printerCodes);
}

}  // namespace kv
