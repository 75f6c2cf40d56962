#include "sales/items/item_maintenance.h"

#include <array>

#include "common/beep.h"
#include "common/errbeep.h"
#include "common/field_position.h"
#include "common/inkey.h"
#include "common/print_picture.h"
#include "common/screen_text.h"
#include "common/select_menu.h"
#include "common/upper_case.h"
#include "sales/items/item_field_values.h"
#include "sales/items/item_records.h"
#include "store/record_writes.h"

namespace kv {
namespace {

constexpr std::string_view TitleText = "Sales Item Maintenance -";
constexpr std::string_view ItemNumberPicture = "[ ITEM NUMBER ####] ";
constexpr std::string_view CommandLineText =
    " [A]dd   [D]elete   [S]earch    [N]ext    [P]revious   [U]pdate    [F1] Exit   ";
constexpr std::string_view LoadingItems = "Loading Sales Items Names Please Stand by...";
constexpr std::string_view LoadingRecipes = "Loading Recipe table. Please Stand by...";

constexpr char DoubleHorizontal = '\xCD';  // ═, the rule under the fields

constexpr int ItemNumberRow = 3;
constexpr int ItemNumberCol = 3;
constexpr int RuleRow = 11;
constexpr int CommandRow = 12;
constexpr int RecipeNumberField = 5;

// The most items the file may hold; Add refuses beyond it.
constexpr int MaxItems = 999;

// Step tones: a low one where Next and Previous find no item, a higher one after Add and
// after Delete, one clock tick each.
constexpr int EndOfFileHz = 100;
constexpr int DoneHz = 700;

// The delete menu, entry 0 unused; the blank first entry only beeps.
const std::array<std::string, 4> DeleteChoices = {"", " ", " Delete record ", " Retain record "};
constexpr int DeleteChosen = 2;

// The pick lists of this screen: their message on row 23, a blank where the search text
// loses a character, and always opened at the top.
constexpr LookupListStyle PickListStyle{23, SearchErase::Blank, false};

}  // namespace

ItemMaintenance::ItemMaintenance(Context& ctx, ItemProgramFiles& files)
    : ctx_(ctx), files_(files), itemList_(PickListStyle), recipeList_(PickListStyle) {
    readCurrent();
}

void ItemMaintenance::run() {
    ctx_.normalColours();
    ctx_.console.cls();
    paintTitle();
    Repaint repaint = Repaint::LabelsAndItem;
    for (;;) {
        if (repaint == Repaint::LabelsAndItem) paintLabels();
        showItem();
        paintCommandLine();
        Key key = ctx_.console.waitKey();
        clearRow(CommandRow, static_cast<int>(CommandLineText.size()));
        if (key == ctx_.state.ExitKey) return;
        repaint = command(key);
    }
}

// --- showing ---

void ItemMaintenance::paintTitle() {
    writeCentredBar(ctx_, 1, std::string(TitleText) + ctx_.state.StoreName);
}

void ItemMaintenance::paintLabels() {
    for (const ItemScreenField& f : itemScreenFields()) {
        writeAt(ctx_, f.labelRow(), f.labelCol(), f.label);
    }
}

void ItemMaintenance::showItem() {
    writeHighlighted(ctx_, ItemNumberRow, ItemNumberCol, formatPicture(ItemNumberPicture, {current_}));
    for (const ItemScreenField& f : itemScreenFields()) showField(f);
}

void ItemMaintenance::showField(const ItemScreenField& field) {
    writeAt(ctx_, field.labelRow(), field.valueCol(), shownValue(record_, field));
}

void ItemMaintenance::paintCommandLine() {
    writeAt(ctx_, RuleRow, 1, std::string(79, DoubleHorizontal));
    writeHighlighted(ctx_, CommandRow, 1, CommandLineText);
}

void ItemMaintenance::clearRow(int row, int width) {
    ctx_.normalColours();
    writeAt(ctx_, row, 1, std::string(static_cast<size_t>(width), ' '));
}

// --- commands ---

ItemMaintenance::Repaint ItemMaintenance::command(const Key& key) {
    switch (upperChar(static_cast<char>(key.ch()))) {
    case 'S':
        search();
        return Repaint::Item;
    case 'A':
        addItem();
        update();
        ctx_.console.tone(DoneHz, 1);
        return Repaint::Item;
    case 'D':
        deleteItem();
        ctx_.console.tone(DoneHz, 1);
        return Repaint::Item;
    case 'N': return nextItem();
    case 'P': return previousItem();
    case 'U':
        update();
        return Repaint::LabelsAndItem;
    default: return Repaint::LabelsAndItem;
    }
}

void ItemMaintenance::addItem() {
    int count = files_.items.count();
    if (count >= MaxItems) {
        shortBeep(ctx_.console);
        return;
    }
    // The new item starts from the buffer of the item shown, blanked: what the sales
    // programs do not use stays as that item held it.
    blankSalesItem(record_);
    current_ = count + 1;
    saveCurrent();
    readCurrent();
}

void ItemMaintenance::deleteItem() {
    if (selectBelowBlankLine(ctx_, 5, 3, DeleteChoices) != DeleteChosen) return;
    blankSalesItem(record_);
    saveCurrent();
    readCurrent();
}

ItemMaintenance::Repaint ItemMaintenance::nextItem() {
    if (current_ + 1 > files_.items.count()) {
        ctx_.console.tone(EndOfFileHz, 1);
        return Repaint::LabelsAndItem;
    }
    ++current_;
    readCurrent();
    return Repaint::Item;
}

ItemMaintenance::Repaint ItemMaintenance::previousItem() {
    if (current_ - 1 < 1) {
        ctx_.console.tone(EndOfFileHz, 1);
        current_ = 1;
        return Repaint::LabelsAndItem;
    }
    --current_;
    readCurrent();
    return Repaint::Item;
}

void ItemMaintenance::search() {
    clearRow(17);
    clearRow(18);
    buildNameList(itemList_, ctx_, LoadingItems, files_.items);
    std::optional<int> chosen = chosenNumber(itemList_.choose(ctx_));
    if (chosen && *chosen >= 1 && *chosen <= files_.items.count()) current_ = *chosen;
    readCurrent();
    clearRow(17);
    clearRow(18);
}

// Edits the fields in table order; F1 ends the update early. Either way the record is
// saved with every field entered so far.
void ItemMaintenance::update() {
    std::span<const ItemScreenField> fields = itemScreenFields();
    size_t i = 0;
    while (i < fields.size()) {
        FieldExit exit = enterField(fields[i]);
        if (exit == FieldExit::Exit) break;
        if (exit == FieldExit::Next) ++i;
        else if (i > 0) --i;
    }
    saveCurrent();
}

// Enters one field until the field holds what was typed (or keeps its value for an empty
// entry).
ItemMaintenance::FieldExit ItemMaintenance::enterField(const ItemScreenField& field) {
    for (;;) {
        FieldEntry entry;
        entry.prompt = std::string(field.label);
        entry.position = fieldPosition(field.labelRow(), field.labelCol());
        entry.length = field.width;
        INKEY(ctx_, entry);
        if (entry.value == ctx_.state.ExitKey) {
            showField(field);
            return FieldExit::Exit;
        }
        if (field.itemField == RecipeNumberField && entry.value.find('?') != std::string::npos) {
            std::string chosen = chooseRecipe();
            if (chosen.empty()) continue;
            entry.value = chosen.substr(0, 4);
        }
        if (!entry.value.empty()) {
            if (std::optional<std::string> refusal = storeEntry(record_, field, entry.value)) {
                ERRBEEP(ctx_, *refusal, entry.value);
                continue;
            }
        }
        showField(field);
        return entry.backFlag ? FieldExit::Back : FieldExit::Next;
    }
}

std::string ItemMaintenance::chooseRecipe() {
    buildNameList(recipeList_, ctx_, LoadingRecipes, files_.recipes);
    return recipeList_.choose(ctx_);
}

// --- the file ---

void ItemMaintenance::readCurrent() { record_ = files_.items.read(current_); }

// Every save changes what the item list shows, so the list is built again when next asked
// for.
void ItemMaintenance::saveCurrent() {
    saveRecordOf(ctx_, files_.items, current_, record_);
    itemList_.markForRebuilding();
}

}  // namespace kv
