// Functions 1 and 3 of the batch recipe program: the batch recipe screen. The operator
// pages through the batches, searches one by number or by its batch item's name, edits
// the header (the batch item and the yield) and, in function 1, adds batches and opens
// the ingredient editor. Function 3 is the review screen: no Add, no editor, and Update
// only writes the record back. Showing a batch folds its pending amounts into its
// running totals in memory; they reach the file when the record is next written.
#pragma once

#include <string>

#include "common/context.h"
#include "recipes/maintained_files.h"
#include "recipes/kv0601/batch_form.h"
#include "recipes/lookup_list.h"
#include "recipes/typed_search.h"
#include "store/recipe_records.h"

namespace kv {

class BatchMaintenance {
public:
    enum class Mode { Maintenance, Review };

    // The files belong to the program and outlive this screen.
    BatchMaintenance(Context& ctx, BatchFiles& files, Mode mode) : ctx_(ctx), files_(files), mode_(mode) {}

    // Runs the screen until F1 on the command bar (which writes nothing).
    void run();

private:
    // --- the header ---
    void showHeader();
    void writeField(const FormField& field);

    // --- the commands ---
    void readCurrent() { record_ = files_.records.read(position_); }
    void next();
    void previous();
    void addBatch();
    void update();
    void search();
    SearchOutcome searchByItemName(const std::string& text);
    void editIngredients();
    void save();

    // --- the shared look-up list ---
    std::string lookUpBatchItem();
    std::string lookUpIngredient();

    Context& ctx_;
    BatchFiles& files_;
    const Mode mode_;

    int position_ = 1;     // the batch shown
    BatchRecipe record_;   // its record as held: header fields as typed, totals folded
    bool titleShown_ = false;
    bool batchItemShown_ = false;  // row 5 shows a batch item's name
    enum class ListHolds { Nothing, BatchItems, Ingredients };
    ListHolds listHolds_ = ListHolds::Nothing;
    LookupList list_{{.browse = LookupBrowse::Browse}};
};

}  // namespace kv
