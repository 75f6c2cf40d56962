#include "recipes/kv0602/sub_recipe_maintenance.h"

#include "common/basic_val.h"
#include "common/errbeep.h"
#include "common/inkey.h"
#include "common/print_picture.h"
#include "common/rounding.h"
#include "common/upper_case.h"
#include "recipes/costing/ingredient_lines.h"
#include "recipes/recipe_box.h"
#include "recipes/record_saves.h"
#include "recipes/screen_text.h"

namespace kv {
namespace {

constexpr std::string_view TitleText = " Sub-Recipe Maintenance    Store - ";
constexpr std::string_view ColumnHeading = "Line Number  Ingredient               Portion      Cost";
constexpr std::string_view CommandBarText =
    "      [A]dd   [S]earch  [N]ext  [P]revious  [U]pdate    [F1] Exit              ";
constexpr std::string_view SearchPrompt = "Enter item name or number....... ";
constexpr std::string_view SearchingText = "Searching... Press F1 to end search";
constexpr std::string_view LoadingIngredients = "Loading Ingredient table. Please Stand by...";

constexpr std::string_view LinePicture = " ##\xB3 #####   \\                    \\   ##.###";
constexpr std::string_view LineCostPicture = "######.###  ";
constexpr std::string_view NamePicture19 = "\\                 \\";
constexpr std::string_view NamePicture18 = "\\                \\";
constexpr LineEntryColumns EntryColumns{6, 14, 21, 39};
constexpr int LineCostColumn = 46;
constexpr int SearchingColour = 31;  // bright white, blinking

constexpr int MaxSubRecipes = 999;

int lineRow(int i) { return i + 2; }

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
            saveSubRecipe();
            return;
        }
        writeHighlighted(ctx_, 23, 1, BlankRow);
        switch (command) {
        case Command::Update:
            updateSubRecipe();
            saveSubRecipe();
            continue;  // the tone and the bar; the screen stays as it is
        case Command::Add:
            addSubRecipe();
            break;
        case Command::Next:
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
    int count = files_.subRecipes.count();
    if (position_ > count) position_ = count;
    if (position_ < 1) position_ = 1;
    record_ = files_.subRecipes.read(position_);
    loadLines();
    int row = RecordBoxTopRow;
    for (const std::string& text : recordBoxRows()) writeAt(ctx_, row++, BoxColumn, text);
    writeAt(ctx_, 8, 60, formatPicture(NamePicture19, {record_.name()}));
    writeAt(ctx_, 6, 74, formatPicture("###", {position_}));
    for (int i = 1; i <= RecipeLines; ++i) paintLine(i);
    paintCosts();
}

void SubRecipeMaintenance::loadLines() {
    IngredientFiles ingredients = files_.ingredients();
    for (int i = 1; i <= RecipeLines; ++i) {
        IngredientLine stored = record_.line(i);
        RecipeLineCost costed = costSubRecipeIngredient(stored.ingredient, position_, ingredients);
        line(i) = CostedLine{static_cast<float>(stored.ingredient), stored.portion(), costed.text, costed.unitCost};
    }
}

void SubRecipeMaintenance::paintLine(int i) {
    const CostedLine& l = line(i);
    writeAt(ctx_, lineRow(i), 1, formatPicture(LinePicture, {i, l.ingredient, l.text, l.portion}));
}

void SubRecipeMaintenance::paintCosts() {
    RecipeCost cost = recipeCost(lines_);
    for (int i = 1; i <= RecipeLines; ++i)
        writeAt(ctx_, lineRow(i), LineCostColumn,
                formatPicture(LineCostPicture, {cost.lineCosts[static_cast<size_t>(i - 1)]}));
    writeAt(ctx_, 10, 72, formatPicture("###.##", {cost.total}));
}

// --- the command bar ---

SubRecipeMaintenance::Command SubRecipeMaintenance::waitForCommand() {
    writeHighlighted(ctx_, 23, 1, CommandBarText);
    Key key = ctx_.console.waitKey();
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
    for (int i = 1; i <= RecipeLines; ++i) {
        record_.setIngredient(i, storedIngredient(line(i).ingredient));
        record_.setPortion(i, line(i).portion);
    }
    saveRecordOf(ctx_, files_.subRecipes, position_, record_);
}

void SubRecipeMaintenance::addSubRecipe() {
    if (files_.subRecipes.count() >= MaxSubRecipes) {
        ctx_.console.tone(300, 1);
        return;
    }
    position_ = appendRecordOf(ctx_, files_.subRecipes, SubRecipe());
}

// --- update ---

void SubRecipeMaintenance::updateSubRecipe() {
    moveThroughLineFields({[&] { return enterName(); }, [&](int i) { return enterNumber(i); },
                           [&](int i) { return enterPortion(i); }});
}

FieldMove SubRecipeMaintenance::enterName() {
    FieldEntry entry = fieldAt(8, 60, 18);
    INKEY(ctx_, entry);
    if (entry.value == ctx_.state.ExitKey) return FieldMove::Exit;
    if (!entry.value.empty()) record_.setName(entry.value);
    writeAt(ctx_, 8, 60, formatPicture(NamePicture18, {record_.name()}));
    return entry.backFlag ? FieldMove::Back : FieldMove::Forward;
}

FieldMove SubRecipeMaintenance::enterNumber(int i) {
    return enterLineNumber(
        ctx_, line(i), lineRow(i), EntryColumns,
        [&] { return chooseInventoryItem(ctx_, ingredientList_, files_.inventory, LoadingIngredients, 3); },
        [&](float n) {
            RecipeLineCost costed = costSubRecipeIngredient(n, position_, files_.ingredients());
            std::string text = costed.status == LineStatus::Inventory ? costed.text + " " : costed.text;
            return EnteredNumber{text, costed.unitCost, costed.status == LineStatus::Invalid};
        });
}

FieldMove SubRecipeMaintenance::enterPortion(int i) {
    FieldMove move = enterLinePortion(ctx_, line(i), lineRow(i), EntryColumns);
    if (move == FieldMove::Forward) paintCosts();
    return move;
}

// --- search ---

void SubRecipeMaintenance::search() {
    for (;;) {
        FieldEntry entry = fieldAt(24, 1, 26);
        entry.prompt = SearchPrompt;
        INKEY(ctx_, entry);
        ctx_.console.setColour(SearchingColour, int(ctx_.state.NormalBg));
        writeAt(ctx_, 24, 1, SearchingText);
        ctx_.normalColours();
        SearchResult result = SearchResult::NotFound;
        if (entry.value == ctx_.state.ExitKey || entry.value.empty() || entry.backFlag) {
            result = SearchResult::Leave;
        } else if (entry.value != "0") {
            int n = roundToInt(basicVal(entry.value));
            if (n > 0) {
                if (n <= files_.subRecipes.count()) {
                    position_ = n;
                    result = SearchResult::Found;
                }
            } else {
                result = searchByName(entry.value);
            }
        }
        if (result != SearchResult::NotFound) {
            writeAt(ctx_, 24, 1, BlankRow);
            return;
        }
        writeAt(ctx_, 25, 1, BlankRow);
        std::string message;
        ERRBEEP(ctx_, message, entry.value);
        record_ = files_.subRecipes.read(position_);
    }
}

// The keyboard is polled before each record, so that F1 stops a long search; other keys
// pressed meanwhile are dropped.
SubRecipeMaintenance::SearchResult SubRecipeMaintenance::searchByName(const std::string& text) {
    int count = files_.subRecipes.count();
    for (int s = 1; s <= count; ++s) {
        if (std::optional<Key> key = ctx_.console.pollKey(); key && *key == ctx_.state.ExitKey)
            return SearchResult::Leave;
        if (files_.subRecipes.read(s).name().find(text) != std::string::npos) {
            position_ = s;
            return SearchResult::Found;
        }
    }
    return SearchResult::NotFound;
}

}  // namespace kv
