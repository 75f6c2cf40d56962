/*
 * Edits the ingredient lines of one batch and writes the batch back to its file. run() loads the
 * lines with their costs, paints them, costs and saves the batch once, then lets the operator pick
 * a starting line and move through the number and portion fields. Edits live in lines_ until
 * storeInto copies them to batch_, so that copy has to come before a save. Leaving a portion
 * forwards recomputes and saves at once; a number changed on its own waits for the next such save
 * or for the way out.
 */
#include "recipes/kv0601/batch_ingredient_editor.h"

#include <string_view>

#include "common/basic_val.h"
#include "common/errbeep.h"
#include "common/inkey.h"
#include "common/print_picture.h"
#include "common/rounding.h"
#include "common/screen_text.h"
#include "recipes/costing/batch_cost.h"
#include "recipes/costing/ingredient_lines.h"
#include "recipes/screen_lines.h"
#include "store/store_transaction.h"

namespace kv {
namespace {

constexpr std::string_view TitleText = " Update Ingredients and portions for ";
// Spelt so on the screen since the program was first used.
constexpr std::string_view InvalidBatchItemTitle = "*INVAILD INVT #*";
constexpr std::string_view ColumnHeading = "Line  Number  Ingredient                Portion      Cost";
constexpr std::string_view LinePicture = " ## \xB3 ##### ___ \\                    \\ _____  ##.###";
constexpr std::string_view LineCostPicture = "######.###  ";
constexpr std::string_view BatchCostPicture = "COST     : ###.##  ";
constexpr std::string_view LineToChange = "Line to change";
constexpr std::string_view LinePrompt = "or [F1] to exit :";
constexpr std::string_view UpdateBar = "<<< Press [F1] to exit when update is complete >>>";
// These columns have to follow LinePicture: its five number digits start at character 7, the first
// value here.
constexpr LineEntryColumns EntryColumns{7, 15, 20, 42};
constexpr int LineCostColumn = 48;

}  // namespace

void BatchIngredientEditor::run() {
    IngredientFiles ingredients = files_.ingredients();
    lines_.load(batch_, [&](double n) { return costBatchIngredient(n, ingredients); });
    paint();
    // Runs before a line is chosen, so merely opening the editor already writes the batch and its
    // batch item's cost.
    computeCosts();
    int first = chooseLine();
    if (first > 0) {
        writeCentredBar(ctx_, 23, UpdateBar);
        // The empty first callback stands where the sub-recipe screen passes its name field; this
        // editor has no name to enter.
        moveThroughLineFields({{}, [&](int i) { return enterNumber(i); }, [&](int i) { return enterPortion(i); }},
                              first);
    }
    // Picks up entries made since the last cost computation. The batch item's cost is not written
    // again here, so the last computed one stands.
    lines_.storeInto(batch_);
    save(false, 0);
}

void BatchIngredientEditor::paint() {
    int item = batch_.batchItem();
    std::string name =
        files_.inventory.contains(item) ? files_.inventory.read(item).name() : std::string(InvalidBatchItemTitle);
    ctx_.console.cls();
    writeCentredBar(ctx_, 1, std::string(TitleText) + name);
    std::string heading(ColumnHeading);
    heading.resize(80, ' ');
    writeHighlighted(ctx_, 2, 1, heading);
    lines_.paint(ctx_, LinePicture);
    writeHighlighted(ctx_, 23, 1, std::string(80, ' '));
}

// The line costs and the batch cost on the screen, and the batch item's new cost saved
// with the batch as it now stands.
void BatchIngredientEditor::computeCosts() {
    RecipeCost cost = lines_.paintCosts(ctx_, LineCostColumn, LineCostPicture);
    writeAt(ctx_, 6, 60, formatPicture(BatchCostPicture, {cost.total}));
    lines_.storeInto(batch_);
    save(true, cost.total);
}

// The line the operator starts at, 1 to 20; 0 for F1.
int BatchIngredientEditor::chooseLine() {
    writeAt(ctx_, 19, 60, LineToChange);
    for (;;) {
        FieldEntry entry = fieldAt(20, 60, 2);
        entry.prompt = LinePrompt;
        INKEY(ctx_, entry);
        if (entry.value == ctx_.state.ExitKey) return 0;
        double n = basicVal(entry.value);
        if (!entry.value.empty() && n >= 1 && n <= RecipeLines) return static_cast<int>(integerPart(n));
        std::string message;
        ERRBEEP(ctx_, message, entry.value);
    }
}

FieldMove BatchIngredientEditor::enterNumber(int i) {
    return enterLineNumber(ctx_, lines_[i], lineRow(i), EntryColumns, lookUpIngredient_, [&](float n) {
        RecipeLineCost costed = costBatchIngredient(n, files_.ingredients());
        return EnteredNumber{costed.text, costed.unitCost, costed.status == LineStatus::Invalid};
    });
}

FieldMove BatchIngredientEditor::enterPortion(int i) {
    FieldMove move = enterLinePortion(ctx_, lines_[i], lineRow(i), EntryColumns);
    // On Back or Exit the total on the screen and the batch item's saved cost stay as last
    // computed.
    if (move == FieldMove::Forward) computeCosts();
    return move;
}

// One transaction: the batch record and, with `withBatchItem`, its batch item's new cost,
// so that a failure leaves neither changed.
void BatchIngredientEditor::save(bool withBatchItem, float batchCost) {
    StoreTransaction tx(ctx_.files, ctx_.state.DataPath);
    tx.write(files_.records.file(), batchNumber_, batch_.bytes());
    if (withBatchItem) {
        int item = batch_.batchItem();
        // With an empty result the inventory record is left out and the batch record is still
        // committed.
        if (auto costed = withBatchItemCost(files_.inventory, item, batchCost, batch_.yield()))
            tx.write(files_.inventory.file(), item, costed->bytes());
    }
    tx.commit();
}

}  // namespace kv
