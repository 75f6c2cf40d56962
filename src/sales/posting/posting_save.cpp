/*
 * Loads the five record files into memory, runs the posting stages on those copies and stages the
 * results in the caller's transaction. Writing starts after the last stage, so an error raised by
 * a stage leaves the transaction as it was. Inventory records and money totals are staged here,
 * while the sales items go back to the caller with their change flags. Nothing is committed here.
 */
#include "sales/posting/posting_save.h"

#include "sales/posting/financial_totals.h"
#include "store/all_records.h"

namespace kv {
namespace {

// The file name follows from the view type: a ControlRecord opens whatever path storeFile gives
// for kvdmisc.
template <class View>
ViewFile<View> open(FileSystem& files, const std::function<std::string(std::string_view)>& storeFile) {
    return ViewFile<View>(files, storeFile(View::BaseName));
}

// Adds the run's three money totals through the financial totals routine, then releases it.
void postFinancialTotals(ViewFile<FinancialTotal>& file, StoreTransaction& tx, double waste, double promo, double food) {
    FinancialTotals totals(file, tx);
    const std::pair<const char*, double> sums[] = {{"*Waste Dollars", waste}, {"*Promo Dollars", promo},
                                                   {"*Theo food cost", food}};
    for (const auto& [label, sum] : sums) {
        // Set afresh on each pass, so that nothing the routine may leave in them reaches the next
        // sum.
        std::string name = label, mode = "A";
        float quantity = 0;
        double amount = sum;
        totals.POSSUB(name, quantity, amount, mode);
    }
    std::string name, mode = "R";
    float quantity = 0;
    double amount = 0;
    totals.POSSUB(name, quantity, amount, mode);
}

}  // namespace

PostingFiles openPostingFiles(FileSystem& files, const std::function<std::string(std::string_view)>& storeFile) {
    return PostingFiles{open<SalesItem>(files, storeFile),  open<InventoryItem>(files, storeFile),
                        open<Recipe>(files, storeFile),     open<SubRecipe>(files, storeFile),
                        open<BatchRecipe>(files, storeFile), open<ControlRecord>(files, storeFile)};
}

void stagePostingRun(PostingFiles& files, StoreTransaction& tx, const PostingRequest& request,
                     ViewFile<FinancialTotal>* totals, const PostingCallbacks& callbacks,
                     std::vector<SalesItem>& items, std::vector<bool>& changed) {
    PostingRecords records{allRecords(files.items), allRecords(files.inventory), allRecords(files.recipes),
                           allRecords(files.subRecipes), allRecords(files.batches)};
    // posting keeps a reference to records, so its stages change these copies and records must
    // outlive it.
    SalesPosting posting(records, request.segments, request.postingDate, request.dayVolume);

    callbacks.status("Re-calculating batch recipe costs");
    posting.recalculateBatchCosts();
    callbacks.status("Loading ingredient costs...");
    posting.loadIngredientCosts();
    callbacks.status("Posting Sales items...");
    callbacks.report(posting.postItems());
    callbacks.status("Calculating food cost and waste dollars...");
    // Needs the unit costs loaded earlier and the usage and waste gathered while the items were
    // posted.
    const double foodCost = posting.theoreticalFoodCost();
    callbacks.status("Posting Inventory usage and finished waste...");
    posting.postInventoryUsage();

    // Every inventory record is rewritten, changed or not.
    for (size_t i = 0; i < records.inventory.size(); ++i) {
        tx.write(files.inventory.file(), static_cast<int>(i + 1), records.inventory[i].bytes());
    }
    if (totals) {
        callbacks.status("Posting to financial totals file...");
        postFinancialTotals(*totals, tx, posting.wasteDollars(), posting.promoDollars(), foodCost);
    }
    changed = posting.changedItems();
    // The move empties records.items, which posting still refers to, so no stage may run after it.
    items = std::move(records.items);
}

}  // namespace kv
