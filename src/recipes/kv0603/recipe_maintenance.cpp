/*
 * Drives an interactive screen that keeps one recipe's lines, its costs and the figures of a
 * linked sales item in step. After painting the frame, run alternates between showing the recipe
 * at position_ and the command bar until the bar reports Leave. Showing fills record_, lines_,
 * cost_ and menuItem_, which update and inquiry then work on. Edits reach the file when saveRecipe
 * copies lines_ into record_ and writes it; prices tried in the inquiry stay in memory.
 */
#include "recipes/kv0603/recipe_maintenance.h"

#include <functional>

#include "common/basic_val.h"
#include "common/centred_text.h"
#include "common/errbeep.h"
#include "common/error_handler.h"
#include "common/inkey.h"
#include "common/print_picture.h"
#include "common/rounding.h"
#include "common/screen_text.h"
#include "common/upper_case.h"
#include "recipes/costing/costing_cache.h"
#include "recipes/costing/line_texts.h"
#include "recipes/line_entry.h"
#include "recipes/recipe_box.h"
#include "recipes/record_saves.h"
#include "recipes/screen_lines.h"
#include "store/sales_item.h"

namespace kv {
namespace {

constexpr std::string_view TitleText = " Recipe Maintenance    Store - ";
constexpr std::string_view ColumnHeading = "Line Number Ingredient            Portion  Cost  Percent";
constexpr std::string_view CommandBarText = "[A]dd  [S]earch  [N]ext  [P]revious  [U]pdate  [I]nquiry  [F1] Exit";
constexpr std::string_view UpdatePrompt = "Press [F1] to end update";
constexpr std::string_view InquiryBarText =
    "Select  [P]rice  [$]Profit  [%]Percent [+]Next [-]Previous [F1] to Exit";
constexpr std::string_view LoadingRecipes = "Loading Recipes. Please Stand by...";
constexpr std::string_view LoadingIngredients = "Loading Ingredient table. Please Stand by...";

// The blank after \xB3 also ends the hex escape; a hex digit placed there would be read as part of
// it.
constexpr std::string_view LinePicture = " ##\xB3 #####  \\                    \\ ##.###";
constexpr std::string_view LineCostPicture = "###.### ";
constexpr std::string_view SharePicture = "###.#%";
constexpr std::string_view NamePicture19 = "\\                 \\";
constexpr std::string_view NamePicture18 = "\\                \\";
constexpr int LineTextColumn = 13;
constexpr int LineTextWidth = 22;

// The index table has entries for 0 to 999 and the recipe number is painted in three digits, so a
// recipe 1000 would fit neither.
constexpr int MaxRecipes = 999;

// These follow LinePicture counted from column 1: the number field starts at 6, the text fills 13
// to 34 and the portion starts at 36. Change the picture and these together.
constexpr LineEntryColumns EntryColumns{6, LineTextColumn, LineTextWidth, 36};

}  // namespace

RecipeMaintenance::RecipeMaintenance(Context& ctx, RecipeProgramFiles& files, RecipeIndexTable& index,
                                     int itemCount)
    : ctx_(ctx), files_(files), index_(index), itemCount_(itemCount) {}

// Failure 5 (an illegal function call) gives up the step it happens in, and the screen
// goes on with the next: each showing, each command and each save is such a step.
void RecipeMaintenance::run() {
    paintFrame();
    do {
        ignoringIllegalFunctionCall(ctx_, [&] { showRecipeAtPosition(); });
    } while (commandBar() == BarResult::ShowAgain);
}

// --- writing on the screen ---

void RecipeMaintenance::writeAt(int row, int col, const std::string& text) { kv::writeAt(ctx_, row, col, text); }

void RecipeMaintenance::writeCentredBar(int row, const std::string& text) { kv::writeCentredBar(ctx_, row, text); }

void RecipeMaintenance::writeBlinking(int row, int col, const std::string& text) {
    kv::writeBlinking(ctx_, row, col, text);
}

// --- showing a recipe ---

void RecipeMaintenance::paintFrame() {
    ctx_.console.cls();
    ctx_.highlightColours();
    writeAt(1, 1, centredText(std::string(TitleText) + ctx_.state.StoreName));
    std::string heading(ColumnHeading);
    heading.resize(80, ' ');
    writeAt(2, 1, heading);
    ctx_.normalColours();
}

// Brings position_ back into the file before loading. With 42 recipes, Next from 42 gives 43,
// which sounds a tone and returns to 42; Previous from 1 gives 0 and returns to 1 silently. The
// lower limit is applied last, so the result is at least 1 even when the count is 0.
void RecipeMaintenance::showRecipeAtPosition() {
    int count = files_.recipes.count();
    if (position_ > count) {
        ctx_.console.tone(300, 1);
        position_ = count;
    }
    if (position_ < 1) position_ = 1;
    loadRecipe(position_);
}

// The order matters: loadMenuItem looks up shownRecipe_, and the painting needs the lines and the
// menu item already in place. position_ is not touched here.
void RecipeMaintenance::loadRecipe(int recipeNumber) {
    shownRecipe_ = recipeNumber;
    record_ = files_.recipes.read(shownRecipe_);
    // Twenty lines may name the same items and sub-recipes: each is read and costed once.
    CostingCache ingredients(files_.ingredients());
    lines_.load(record_, [&](double n) { return costRecipeIngredient(n, ingredients); });
    loadMenuItem();
    paintRecipe();
    paintCosts();
}

void RecipeMaintenance::loadMenuItem() {
    // Cleared first, so a recipe without a sales item shows number 0, a blank name and price 0
    // instead of the previous recipe's item.
    menuItem_ = MenuItem{};
    int entry = index_.itemFor(shownRecipe_);
    if (entry < 1 || entry > itemCount_) return;
    SalesItem item = files_.items.read(entry);
    menuItem_ = MenuItem{entry, item.name(), item.price()};
}

// The row runs on from the first box into the second, so the menu item box sits directly below the
// recipe box. The frames go down before the values, which would otherwise be overwritten.
void RecipeMaintenance::paintRecipe() {
    int row = RecordBoxTopRow;
    for (const std::string& text : recordBoxRows()) writeAt(row++, BoxColumn, text);
    for (const std::string& text : menuItemBoxRows()) writeAt(row++, BoxColumn, text);
    writeAt(8, 60, formatPicture(NamePicture19, {record_.name()}));
    writeAt(6, 74, formatPicture("###", {shownRecipe_}));
    writeAt(15, 60, formatPicture(NamePicture19, {menuItem_.name}));
    writeAt(13, 72, formatPicture("  ###", {menuItem_.number}));
    writeAt(17, 72, formatPicture(" ##.##", {menuItem_.price}));
    lines_.paint(ctx_, LinePicture);
}

void RecipeMaintenance::paintCosts() {
    cost_ = lines_.paintCosts(ctx_, 42, LineCostPicture);
    for (int i = 1; i <= RecipeLines; ++i)
        writeAt(lineRow(i), 51, formatPicture(SharePicture, {cost_.shares[static_cast<size_t>(i - 1)]}));
    writeAt(10, 71, formatPicture(" ###.##", {cost_.total}));
    writeAt(18, 71, formatPicture(" ###.##", {cost_.total}));
    paintPriceFigures();
}

// Works from cost_.total and menuItem_.price, so both must be current before the call.
void RecipeMaintenance::paintPriceFigures() {
    PriceFigures figures = priceFigures(cost_.total, menuItem_.price);
    writeAt(19, 71, formatPicture("  ##.##", {figures.profit}));
    writeAt(20, 71, formatPicture("####.##", {figures.costPercentage}));
}

// --- the command bar ---

RecipeMaintenance::Command RecipeMaintenance::waitForCommand() {
    for (;;) {
        Key key = ctx_.console.waitKey();
        // The exit key is compared as a whole key, before the switch reduces the key to its
        // character.
        if (key == ctx_.state.ExitKey) return Command::Leave;
        switch (upperChar(static_cast<char>(key.ch()))) {
        case 'A': return Command::Add;
        case 'U': return Command::Update;
        case 'N': return Command::Next;
        case 'P': return Command::Previous;
        case 'I': return Command::Inquiry;
        case 'S': return Command::Search;
        default: break;  // other keys are ignored
        }
    }
}

RecipeMaintenance::BarResult RecipeMaintenance::commandBar() {
    // Wraps each piece of work separately, so an illegal function call during the update still
    // lets the save after it run.
    auto step = [&](const std::function<void()>& work) { ignoringIllegalFunctionCall(ctx_, work); };
    for (;;) {
        ctx_.console.tone(200, 1);
        writeCentredBar(23, std::string(CommandBarText));
        switch (waitForCommand()) {
        case Command::Leave:
            // Leaving also writes the shown recipe, whether or not it was updated.
            step([&] { saveRecipe(); });
            return BarResult::Leave;
        case Command::Add:
            // A new recipe goes straight into the update. When the file is full, addRecipe only
            // sounds its tone and the update opens on the recipe already shown.
            step([&] { addRecipe(); });
            [[fallthrough]];
        case Command::Update:
            step([&] { updateRecipe(); });
            step([&] { saveRecipe(); });
            break;  // back to the tone and the bar; the screen stays as it is
        case Command::Next:
            ++position_;
            return BarResult::ShowAgain;
        case Command::Previous:
            --position_;
            return BarResult::ShowAgain;
        case Command::Inquiry:
            // Showing again afterwards reloads the sales item, which puts its stored price back in
            // place of any price tried.
            step([&] { inquiry(); });
            return BarResult::ShowAgain;
        case Command::Search:
            step([&] { searchRecipes(); });
            return BarResult::ShowAgain;
        }
    }
}

// The name is already in record_, but the lines are edited in lines_ and must be copied over
// before the write. The target is shownRecipe_, which after an add differs from position_.
void RecipeMaintenance::saveRecipe() {
    lines_.storeInto(record_);
    saveRecordOf(ctx_, files_.recipes, shownRecipe_, record_);
}

void RecipeMaintenance::addRecipe() {
    if (files_.recipes.count() >= MaxRecipes) {
        ctx_.console.tone(300, 1);
        return;
    }
    int number = appendRecordOf(ctx_, files_.recipes, Recipe());
    // The search list is kept between searches, so without this mark it would lack the new recipe.
    recipeList_.markForRebuilding();
    // Makes the new recipe the shown one but leaves position_ alone, so Next and Previous still
    // count from the earlier recipe.
    loadRecipe(number);
}

// --- update ---

void RecipeMaintenance::updateRecipe() {
    writeCentredBar(23, std::string(UpdatePrompt));
    // The callbacks supply the name field and each line's number and portion fields; the FieldMove
    // each returns tells the mover whether to go on, go back or stop.
    moveThroughLineFields({[&] { return enterName(); }, [&](int i) { return enterNumber(i); },
                           [&](int i) { return enterPortion(i); }});
}

FieldMove RecipeMaintenance::enterName() {
    FieldEntry entry = fieldAt(8, 60, 18);
    INKEY(ctx_, entry);
    // Tested before setName, so ending the update in this field leaves the name as it was.
    if (entry.value == ctx_.state.ExitKey) return FieldMove::Exit;
    if (!entry.value.empty()) record_.setName(entry.value);
    // An empty entry keeps the name, and the field shows it again.
    writeAt(8, 60, formatPicture(NamePicture18, {record_.name()}));
    return entry.backFlag ? FieldMove::Back : FieldMove::Forward;
}

FieldMove RecipeMaintenance::enterNumber(int i) {
    return enterLineNumber(
        ctx_, lines_[i], lineRow(i), EntryColumns, [&] { return lookUpIngredient(); },
        [&](float n) {
            // Costs the single typed number straight from the files, without the cache that
            // loadRecipe sets up for a whole recipe.
            RecipeLineCost costed = costRecipeIngredient(n, files_.ingredients());
            return EnteredNumber{costed.text, costed.unitCost, costed.mustReenter()};
        });
}

std::string RecipeMaintenance::lookUpIngredient() {
    return chooseInventoryItem(ctx_, ingredientList_, files_.inventory, LoadingIngredients, 3);
}

FieldMove RecipeMaintenance::enterPortion(int i) {
    FieldMove move = enterLinePortion(ctx_, lines_[i], lineRow(i), EntryColumns);
    // A new portion changes the total and with it the shares of other lines, so all the costs are
    // repainted, not just this line's.
    if (move == FieldMove::Forward) paintCosts();
    return move;
}

// --- search ---

void RecipeMaintenance::searchRecipes() {
    // The names are read on the first search and again after an add; other searches reuse the
    // list.
    if (recipeList_.needsBuilding()) {
        const ViewFile<Recipe>& recipes = files_.recipes;
        recipeList_.build(ctx_, LoadingRecipes, recipes.count(), [&](int r) -> std::optional<std::string> {
            return lookupLine(r, recipes.read(r).name());
        });
    }
    std::optional<int> n = chosenNumber(recipeList_.choose(ctx_));
    // With 42 recipes, a choice of 0 or 43, or no choice at all, leaves position_ unchanged, and
    // the same recipe is shown again.
    if (n && *n >= 1 && *n <= files_.recipes.count()) position_ = *n;
}

// --- inquiry ---

void RecipeMaintenance::inquiry() {
    for (;;) {
        writeCentredBar(23, std::string(InquiryBarText));
        Key key = ctx_.console.waitKey();
        if (key == ctx_.state.ExitKey) return;
        // Extended keys are dropped here so that their codes cannot be taken for one of the
        // characters below.
        if (key.isExtended()) continue;
        switch (upperChar(static_cast<char>(key.ch()))) {
        case 'P':
            enterWantedFigure(WantedFigure::Price, 17);
            break;
        case '$':
        // The 4, like the 5, = and _ below, shares a key with the command's own character on a US
        // keyboard, so Shift makes no difference.
        case '4':
            enterWantedFigure(WantedFigure::Profit, 19);
            break;
        case '%':
        case '5':
            enterWantedFigure(WantedFigure::CostPercentage, 20);
            break;
        case '+':
        case '=':
            stepMenuItem(+1);
            break;
        case '-':
        case '_':
            stepMenuItem(-1);
            break;
        default:
            break;
        }
    }
}

// Takes a wanted price, profit or cost percentage and finds the price that gives it at the present
// recipe cost. An empty entry, the exit key or a step back changes nothing. The value is checked
// by hasWantedPrice before wantedPrice works with it, and only the price in menuItem_ changes, not
// the sales item file.
void RecipeMaintenance::enterWantedFigure(WantedFigure wanted, int row) {
    FieldEntry entry = fieldAt(row, 72, 6);
    INKEY(ctx_, entry);
    if (entry.value.empty() || entry.value == ctx_.state.ExitKey || entry.backFlag) return;
    float value = singleOf(basicVal(entry.value));
    if (!hasWantedPrice(wanted, value)) {
        std::string message;
        ERRBEEP(ctx_, message, entry.value);
        return;
    }
    menuItem_.price = wantedPrice(wanted, cost_.total, value);
    paintInquiryFigures();
}

// Looks for the nearest sales item in the given direction that names the shown recipe. From entry
// 10 a step forward reads 11, 12 and so on; if 15 matches, it becomes the shown item. Without a
// match the present item stays. With no entry, forward starts at item 1 and backward reads
// nothing.
void RecipeMaintenance::stepMenuItem(int direction) {
    writeBlinking(24, 1, std::string(LoadingIngredients));
    int from = index_.itemFor(shownRecipe_) + direction;
    for (int r = from; r >= 1 && r <= itemCount_; r += direction) {
        SalesItem item = files_.items.read(r);
        if (item.recipeNumber() != shownRecipe_) continue;
        menuItem_ = MenuItem{r, item.name(), item.price()};
        // Keeps the choice for later: loadMenuItem will pick this item the next time the recipe is
        // shown.
        index_.setItemFor(shownRecipe_, r);
        break;
    }
    // The loading message is 44 characters long, so 45 blanks clear it.
    writeAt(24, 1, std::string(45, ' '));
    paintInquiryFigures();
}

void RecipeMaintenance::paintInquiryFigures() {
    writeAt(10, 71, formatPicture(" ###.##", {cost_.total}));
    writeAt(13, 72, formatPicture("  ###", {menuItem_.number}));
    writeAt(15, 60, formatPicture(NamePicture19, {menuItem_.name}));
    // One column further left and one digit wider than in paintRecipe, with the same right edge,
    // so a tried price of 100.00 or more still fits.
    writeAt(17, 71, formatPicture(" ###.##", {menuItem_.price}));
    writeAt(18, 71, formatPicture(" ###.##", {cost_.total}));
    paintPriceFigures();
}

}  // namespace kv
