// The posting run as one save: the files the engine holds open, and the run from reading
// every record to staging every change in the caller's transaction. The engine adds the
// screen (status messages) and the printer (the adjustment report) through the two
// callbacks; the benchmark runs the same code headless.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sales/posting/posting_run.h"
#include "store/control_record.h"
#include "store/financial_total.h"
#include "store/store_transaction.h"
#include "store/view_file.h"

namespace kv {

struct PostingFiles {
    ViewFile<SalesItem> items;
    ViewFile<InventoryItem> inventory;
    ViewFile<Recipe> recipes;
    ViewFile<SubRecipe> subRecipes;
    ViewFile<BatchRecipe> batches;
    ViewFile<ControlRecord> control;
};

// Opens the engine's files of the store whose per-store names `storeFile` gives (base name
// to path); missing files are made empty.
PostingFiles openPostingFiles(FileSystem& files, const std::function<std::string(std::string_view)>& storeFile);

struct PostingRequest {
    AffectedSegments segments;
    DaySerial postingDate = 0;
    double dayVolume = 0;
};

struct PostingCallbacks {
    std::function<void(const std::string&)> status = [](const std::string&) {};
    // The posted items, once they are known: the adjustment report is printed here.
    std::function<void(const std::vector<PostedItem>&)> report = [](const std::vector<PostedItem>&) {};
};

// Runs the posting over every record of `files` and stages in `tx` every inventory record,
// every posted item and, when `totals` is given, the three money totals. The items as
// they are to be saved are left in `items` with their `changed` flags, for the restore of
// staged figures that may follow before the commit. Raises RunError when a figure does
// not fit its field; nothing is then written.
void stagePostingRun(PostingFiles& files, StoreTransaction& tx, const PostingRequest& request,
                     ViewFile<FinancialTotal>* totals, const PostingCallbacks& callbacks,
                     std::vector<SalesItem>& items, std::vector<bool>& changed);

}  // namespace kv
