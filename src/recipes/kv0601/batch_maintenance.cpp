/*
 * Runs the batch header screen as a loop: show the held record, wait for a key, carry out one
 * command. position_ and record_ belong together, so a change of position_ has to be followed by
 * readCurrent() before a save, or one batch would be written over another. Header edits go into
 * record_ and reach the file through the save that ends update(); paging away without an Update
 * drops just the totals folded in memory. The two look-ups share one list, and listHolds_ tells
 * which kind of item it was filled for.
 */
#include "recipes/kv0601/batch_maintenance.h"

#include "common/basic_val.h"
#include "common/beep.h"
#include "common/errbeep.h"
#include "common/field_position.h"
#include "common/inkey.h"
#include "common/print_picture.h"
#include "common/screen_text.h"
#include "common/upper_case.h"
#include "recipes/kv0601/batch_ingredient_editor.h"
#include "recipes/record_saves.h"
#include "recipes/typed_search.h"

namespace kv {
namespace {

constexpr std::string_view TitleText = "Batch recipe maintenance -";
constexpr std::string_view MaintenanceBar =
    "  [A]dd   [S]earch   [N]ext   [P]revious   [U]pdate   [R]ecipe   [F1] Exit     ";
constexpr std::string_view ReviewBar =
    "        [S]earch      [N]ext     [P]revious     [U]pdate      [F1] Exit        ";
constexpr std::string_view InvalidNumber = "*Invalid number*";
constexpr TypedSearchPlaces SearchPlaces{12, 13, 13, "Enter Batch item name or number...... ",
                                         "Searching... Press F1 to end Search"};
constexpr std::string_view LoadingBatchItems = "Loading batch descriptors. Please Stand by...";
constexpr std::string_view LoadingIngredients = "Loading Ingredient table. Please Stand by...";
// The header shows the batch number through the picture ###, which has room for three digits.
constexpr int MaxBatches = 999;
constexpr int ItemNameColumn = 45;
constexpr int UnitLabelColumn = 38;

const std::string BlankRow(79, ' ');

// The column where a form field's value stands: right after its label.
int valueColumn(const FormField& field) {
    // Position 400 is row 5, column 1, and its label has 30 characters, so the value starts at
    // column 31. The yield's six-character picture then ends at column 36, clear of the unit label
    // at 38.
    return fieldColumn(field.position) + static_cast<int>(field.label.size());
}

}  // namespace

void BatchMaintenance::run() {
    // position_ starts at 1, so the file has to hold a first record by the time the screen runs.
    readCurrent();
    for (;;) {
        showHeader();
        Key key = ctx_.console.waitKey();
        writeAt(ctx_, 15, 1, BlankRow);
        if (key == ctx_.state.ExitKey) return;
        switch (upperChar(static_cast<char>(key.ch()))) {
        case 'S':
            search();
            break;
        case 'A':
            if (mode_ == Mode::Maintenance) addBatch();
            break;
        case 'N':
            next();
            break;
        case 'P':
            previous();
            break;
        case 'U':
            update();
            break;
        case 'R':
            // batchItemShown_ was set by the showHeader() call at the top of this pass. R
            // therefore does nothing while the header reads "*Invalid number*", when there is no
            // batch item to carry the cost the editor works out.
            if (mode_ == Mode::Maintenance && batchItemShown_) editIngredients();
            break;
        default:
            break;
        }
    }
}

// --- the header ---

void BatchMaintenance::showHeader() {
    // The title and labels are painted once and stay on the screen between commands;
    // editIngredients() resets the flag because the editor paints over them.
    if (!titleShown_) {
        writeCentredBar(ctx_, 1, std::string(TitleText) + ctx_.state.StoreName);
        writeAt(ctx_, 2, 1, std::string(80, ' '));
        for (const FormField& field : BatchForm) {
            if (field.number == EndOfForm) break;
            writeAt(ctx_, fieldRow(field.position), fieldColumn(field.position), field.label);
        }
        titleShown_ = true;
    }
    writeHighlighted(ctx_, 3, 3, "[BATCH ITEM NUMBER " + formatPicture("###", {position_}) + "]");
    for (const FormField& field : BatchForm) {
        if (field.number == EndOfForm) break;
        writeField(field);
    }
    writeAt(ctx_, 14, 1, std::string(79, '\xCD'));
    writeHighlighted(ctx_, 15, 1, mode_ == Mode::Maintenance ? MaintenanceBar : ReviewBar);
}

// The field's value, then what every field's writing brings with it: the batch item's
// name and unit label (or "*Invalid number*"), and the pending amounts folded in.
void BatchMaintenance::writeField(const FormField& field) {
    writeAt(ctx_, fieldRow(field.position), valueColumn(field),
            formatPicture(field.picture, {formValue(record_, field.number)}));
    // Looked up again on each call, so a new item number typed in update() changes the name, the
    // unit and the R command's condition as soon as the field is written.
    int item = record_.batchItem();
    batchItemShown_ = false;
    if (files_.inventory.contains(item)) {
        InventoryItem batchItem = files_.inventory.read(item);
        // An inventory item that exists but is not a batch item is shown as invalid, just like a
        // number outside the file.
        batchItemShown_ = batchItem.isBatchItem();
        if (batchItemShown_) {
            writeAt(ctx_, 5, ItemNameColumn, batchItem.name());
            writeAt(ctx_, 6, UnitLabelColumn, batchItem.inventoryUnit());
        }
    }
    if (!batchItemShown_) {
        // The picture pads the text to its own width, so the end of a longer name shown before is
        // overwritten; the two blanks below do the same for the unit.
        writeAt(ctx_, 5, ItemNameColumn, formatPicture("\\                \\", {std::string(InvalidNumber)}));
        writeAt(ctx_, 6, UnitLabelColumn, "  ");
    }
    // This runs once for each field written, so twice in one showHeader(), and folding a second
    // time must add nothing more.
    record_.foldPendingIntoTotals();
}

// --- the commands ---

void BatchMaintenance::next() {
    if (position_ >= files_.records.count()) {
        ctx_.console.tone(100, 1);
        return;
    }
    ++position_;
    readCurrent();
}

void BatchMaintenance::previous() {
    if (position_ <= 1) {
        ctx_.console.tone(100, 1);
        return;
    }
    --position_;
    readCurrent();
}

void BatchMaintenance::addBatch() {
    if (files_.records.count() >= MaxBatches) {
        // Nothing is appended at the limit and position_ stays, so the update below works on the
        // batch already shown.
        shortBeep(ctx_.console);
    } else {
        // The blank record is in the file before a field is typed, so pressing F1 at the first
        // prompt still leaves the new batch there.
        position_ = appendRecordOf(ctx_, files_.records, BatchRecipe());
        readCurrent();
    }
    // update() prompts field by field and does not paint the whole header, so without this call
    // the former batch's values would remain beside the new number.
    showHeader();
    update();
    ctx_.console.tone(700, 1);
}

// Function 1 edits the fields from the first; function 3 starts past the last, so its
// Update only writes the record back.
void BatchMaintenance::update() {
    // The table has three entries, so Review starts at index 2, the end entry, and the loop body
    // is skipped.
    size_t k = mode_ == Mode::Maintenance ? 0 : BatchForm.size() - 1;
    while (BatchForm[k].number != EndOfForm) {
        const FormField& field = BatchForm[k];
        FieldEntry entry;
        entry.prompt = field.label;
        entry.position = field.position;
        entry.length = field.length;
        INKEY(ctx_, entry);
        if (entry.value == "?" && field.number == 1) {
            std::string chosen = lookUpBatchItem();
            // An empty or blank answer means that no item was chosen; k is unchanged, so the same
            // field is asked again.
            if (chosen.find_first_not_of(' ') == std::string::npos) continue;
            entry.value = chosen;
        }
        // F1 ends the editing but not the saving: the break leads to save() below, so fields
        // stored before it are kept, and the field is rewritten with its held value.
        if (entry.value == ctx_.state.ExitKey) {
            writeField(field);
            break;
        }
        if (!entry.value.empty()) {
            double value = basicVal(entry.value);
            // Checked before the store, so a refused value leaves record_ as it was and the same
            // field is asked again.
            if (!formValueFits(field, value)) {
                std::string message;
                ERRBEEP(ctx_, message, entry.value);
                continue;
            }
            storeFormValue(record_, field, value);
        }
        // An empty entry arrives here too: it keeps the held value, which is written back over
        // what the prompt left on the screen.
        writeField(field);
        // Going back from the first field stays on it, as k must not drop below 0.
        if (entry.backFlag) {
            if (k > 0) --k;
        } else {
            ++k;
        }
    }
    save();
}

void BatchMaintenance::save() { saveRecordOf(ctx_, files_.records, position_, record_); }

void BatchMaintenance::search() {
    typedSearch(
        ctx_, SearchPlaces,
        [&](int n) {
            // Refused before position_ moves, so a number past the last batch leaves the shown one
            // in place.
            if (n > files_.records.count()) return false;
            position_ = n;
            readCurrent();
            return true;
        },
        [&](const std::string& text) { return searchByItemName(text); }, [&] { readCurrent(); });
}

// The first inventory item whose name holds the text, then the first batch that
// produces it: an item that matches first but has no batch ends the search, even when a
// later item would match a batch. The keyboard is polled before each inventory record.
SearchOutcome BatchMaintenance::searchByItemName(const std::string& text) {
    int count = files_.inventory.count();
    int found = 0;
    for (int m = 1; m <= count && found == 0; ++m) {
        if (exitKeyPressed(ctx_)) {
            readCurrent();
            return SearchOutcome::Stopped;
        }
        // The text may stand anywhere in the name, but upper and lower case must agree: "OUR" is
        // found in "FLOUR", "our" is not.
        if (files_.inventory.read(m).name().find(text) != std::string::npos) found = m;
    }
    if (found == 0) return SearchOutcome::NotFound;
    int batches = files_.records.count();
    for (int b = 1; b <= batches; ++b) {
        // A batch holds its item as an inventory record number, so the number found above can be
        // compared directly.
        if (files_.records.read(b).batchItem() != found) continue;
        position_ = b;
        readCurrent();
        return SearchOutcome::Found;
    }
    return SearchOutcome::NotFound;
}

void BatchMaintenance::editIngredients() {
    // The editor changes record_ itself through a reference, so the lines are current on return
    // and need no reread.
    BatchIngredientEditor(ctx_, files_, position_, record_, [&] { return lookUpIngredient(); }).run();
    ctx_.console.cls();
    titleShown_ = false;
}

// --- the shared look-up list ---

std::string BatchMaintenance::lookUpBatchItem() {
    // A list filled for the same kind is kept for the next look-up. After a change of kind it must
    // go, or the operator would choose among ingredients for a batch item.
    if (listHolds_ != ListHolds::BatchItems) list_.discard();
    listHolds_ = ListHolds::BatchItems;
    return chooseInventoryItem(ctx_, list_, files_.inventory, LoadingBatchItems, 4,
                               [](const InventoryItem& item) { return item.isBatchItem(); });
}

std::string BatchMaintenance::lookUpIngredient() {
    // The mirror of the look-up above: batch items are filtered out here, so the two kinds never
    // share a filled list.
    if (listHolds_ != ListHolds::Ingredients) list_.discard();
    listHolds_ = ListHolds::Ingredients;
    return chooseInventoryItem(ctx_, list_, files_.inventory, LoadingIngredients, 3,
                               [](const InventoryItem& item) { return !item.isBatchItem(); });
}

}  // namespace kv
