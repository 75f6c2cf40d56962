/*
 * Runs the sub-recipe screen, where a command changes position_ or edits the record and the loop
 * then shows the result. showAtPosition() brings position_ into range and loads record_ and lines_
 * from the file, so Next, Previous, Add and Search merely have to set a position. Name edits go
 * into record_ and line edits into lines_; saveSubRecipe() joins the two before writing. Update
 * and F1 save, while the commands that move reload from the file.
 */
#include "recipes/kv0602/sub_recipe_maintenance.h"

#include "common/inkey.h"
#include "common/print_picture.h"
#include "common/screen_text.h"
#include "common/upper_case.h"
#include "recipes/costing/ingredient_lines.h"
#include "recipes/recipe_box.h"
#include "recipes/record_saves.h"
#include "recipes/screen_lines.h"
#include "recipes/typed_search.h"

namespace kv {
namespace {

constexpr std::string_view TitleText = " Sub-Recipe Maintenance    Store - ";
constexpr std::string_view ColumnHeading = "Line Number  Ingredient               Portion      Cost";
constexpr std::string_view CommandBarText =
    "      [A]dd   [S]earch  [N]ext  [P]revious  [U]pdate    [F1] Exit              ";
// The search's entry and message share row 24.
constexpr TypedSearchPlaces SearchPlaces{24, 24, 25, "Enter item name or number....... ",
                                         "Searching... Press F1 to end search"};
constexpr std::string_view LoadingIngredients = "Loading Ingredient table. Please Stand by...";

constexpr std::string_view LinePicture = " ##\xB3 #####   \\                    \\   ##.###";
constexpr std::string_view LineCostPicture = "######.###  ";
constexpr std::string_view NamePicture19 = "\\                 \\";
constexpr std::string_view NamePicture18 = "\\                \\";
// The columns have to follow LinePicture, whose number digits start at character 6, the first
// value here.
constexpr LineEntryColumns EntryColumns{6, 14, 21, 39};
constexpr int LineCostColumn = 46;

constexpr int MaxSubRecipes = 999;

const std::string BlankRow(79, ' ');

}  // namespace

// Each showing of a sub-recipe ends with the tone and the command bar, which waits for
// the next command.
void SubRecipeMaintenance::run() {
    paintFrame();
    showAtPosition();
    bool tone = true;
    for (;;) {
        if (tone) ctx_.console.tone(200, 1);
        tone = true;
        Command command = waitForCommand();
        if (command == Command::Leave) {
            // F1 on the command bar writes the shown sub-recipe back even when nothing was edited.
            saveSubRecipe();
            return;
        }
        writeHighlighted(ctx_, 23, 1, BlankRow);
        switch (command) {
        case Command::Update:
            updateSubRecipe();
            saveSubRecipe();
            // Skipping showAtPosition() is sound because record_ and lines_ were just saved and
            // the fields were repainted as they were entered.
            continue;  // the tone and the bar; the screen stays as it is
        case Command::Add:
            addSubRecipe();
            break;
        case Command::Next:
            // May step one past the end; with 5 sub-recipes, 6 is brought back to 5 and the last
            // one is shown again. Previous relies on the same limit at 1.
            ++position_;
            break;
        case Command::Previous:
            --position_;
            break;
        case Command::Search:
            search();
            break;
        case Command::Other:
            tone = false;  // the bar again, nothing else
            continue;
        // Leave has already returned above, so this case is not reached.
        case Command::Leave:
            break;
        }
        showAtPosition();
    }
}

// --- showing a sub-recipe ---

void SubRecipeMaintenance::paintFrame() {
    ctx_.console.cls();
    writeCentredBar(ctx_, 1, std::string(TitleText) + ctx_.state.StoreName);
    std::string heading(ColumnHeading);
    heading.resize(80, ' ');
    writeHighlighted(ctx_, 2, 1, heading);
}

void SubRecipeMaintenance::showAtPosition() {
    int count = files_.records.count();
    // The upper limit comes first: with a count of 0 the position drops to 0 and the next line
    // lifts it to 1.
    if (position_ > count) position_ = count;
    if (position_ < 1) position_ = 1;
    record_ = files_.records.read(position_);
    IngredientFiles ingredients = files_.ingredients();
    // Costing takes the sub-recipe's own number besides the ingredient's, so position_ has to be
    // settled before the lines are loaded.
    lines_.load(record_, [&](double n) { return costSubRecipeIngredient(n, position_, ingredients); });
    int row = RecordBoxTopRow;
    // The box rows go first, as they would overwrite the name, number and cost wherever these
    // stand inside the box.
    for (const std::string& text : recordBoxRows()) writeAt(ctx_, row++, BoxColumn, text);
    writeAt(ctx_, 8, 60, formatPicture(NamePicture19, {record_.name()}));
    writeAt(ctx_, 6, 74, formatPicture("###", {position_}));
    lines_.paint(ctx_, LinePicture);
    paintCosts();
}

// Recosting here changes the screen alone; unlike in the batch editor, no cost is saved to the
// inventory.
void SubRecipeMaintenance::paintCosts() {
    RecipeCost cost = lines_.paintCosts(ctx_, LineCostColumn, LineCostPicture);
    writeAt(ctx_, 10, 72, formatPicture("###.##", {cost.total}));
}

// --- the command bar ---

SubRecipeMaintenance::Command SubRecipeMaintenance::waitForCommand() {
    writeHighlighted(ctx_, 23, 1, CommandBarText);
    Key key = ctx_.console.waitKey();
    // The exit key is compared as a whole key before the rest is reduced to one character, in
    // which small and capital letters count alike.
    if (key == ctx_.state.ExitKey) return Command::Leave;
    switch (upperChar(static_cast<char>(key.ch()))) {
    case 'U': return Command::Update;
    case 'A': return Command::Add;
    case 'N': return Command::Next;
    case 'P': return Command::Previous;
    case 'S': return Command::Search;
    default: return Command::Other;
    }
}

void SubRecipeMaintenance::saveSubRecipe() {
    // Without this copy the record would go to the file with its lines as they were loaded, and
    // the operator's line edits would be lost.
    lines_.storeInto(record_);
    saveRecordOf(ctx_, files_.records, position_, record_);
}

void SubRecipeMaintenance::addSubRecipe() {
    if (files_.records.count() >= MaxSubRecipes) {
        // position_ is unchanged, so run() simply shows the current sub-recipe again.
        ctx_.console.tone(300, 1);
        return;
    }
    // The blank record is in the file at once and run() shows it next; filling it in takes a
    // separate Update.
    position_ = appendRecordOf(ctx_, files_.records, SubRecipe());
}

// --- update ---

void SubRecipeMaintenance::updateSubRecipe() {
    // The three callbacks change just the held data; run() saves after this returns, however the
    // operator left the fields.
    moveThroughLineFields({[&] { return enterName(); }, [&](int i) { return enterNumber(i); },
                           [&](int i) { return enterPortion(i); }});
}

FieldMove SubRecipeMaintenance::enterName() {
    FieldEntry entry = fieldAt(8, 60, 18);
    INKEY(ctx_, entry);
    // Tested before the name is stored, so F1 leaves the held name alone.
    if (entry.value == ctx_.state.ExitKey) return FieldMove::Exit;
    // An empty entry keeps the present name, so a name cannot be cleared by pressing Enter on an
    // empty field.
    if (!entry.value.empty()) record_.setName(entry.value);
    writeAt(ctx_, 8, 60, formatPicture(NamePicture18, {record_.name()}));
    return entry.backFlag ? FieldMove::Back : FieldMove::Forward;
}

FieldMove SubRecipeMaintenance::enterNumber(int i) {
    return enterLineNumber(
        ctx_, lines_[i], lineRow(i), EntryColumns,
        [&] { return chooseInventoryItem(ctx_, ingredientList_, files_.inventory, LoadingIngredients, 3); },
        [&](float n) {
            RecipeLineCost costed = costSubRecipeIngredient(n, position_, files_.ingredients());
            // Only the Invalid status sets the flag; another status passes on its text and unit
            // cost without it.
            return EnteredNumber{costed.text, costed.unitCost, costed.status == LineStatus::Invalid};
        });
}

FieldMove SubRecipeMaintenance::enterPortion(int i) {
    FieldMove move = enterLinePortion(ctx_, lines_[i], lineRow(i), EntryColumns);
    // After Back or Exit the costs on the screen stay as last painted.
    if (move == FieldMove::Forward) paintCosts();
    return move;
}

// --- search ---

void SubRecipeMaintenance::search() {
    typedSearch(
        ctx_, SearchPlaces,
        [&](int n) {
            if (n > files_.records.count()) return false;
            // Setting the position is enough, since run() calls showAtPosition() once the search
            // is over.
            position_ = n;
            return true;
        },
        [&](const std::string& text) { return searchByName(text); },
        [&] { record_ = files_.records.read(position_); });
}

// The first sub-recipe whose name holds the text.
SearchOutcome SubRecipeMaintenance::searchByName(const std::string& text) {
    int count = files_.records.count();
    for (int s = 1; s <= count; ++s) {
        // Polled before each read, so a long search can be stopped; position_ has not moved by
        // then.
        if (exitKeyPressed(ctx_)) return SearchOutcome::Stopped;
        // The scan begins at record 1 whatever is shown, so repeating a text finds the same
        // sub-recipe again. Case must agree, and the text may stand anywhere in the name.
        if (files_.records.read(s).name().find(text) != std::string::npos) {
            position_ = s;
            return SearchOutcome::Found;
        }
    }
    return SearchOutcome::NotFound;
}

}  // namespace kv
