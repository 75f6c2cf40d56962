#include "recipes/kv0603/recipe_maintenance.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "store/store_transaction.h"
#include "common/basic_val.h"
#include "common/centred_text.h"
#include "common/errbeep.h"
#include "common/error_handler.h"
#include "common/field_position.h"
#include "common/inkey.h"
#include "common/print_picture.h"
#include "common/rounding.h"
#include "common/upper_case.h"
#include "recipes/costing/line_texts.h"
#include "store/sales_item.h"
#include "store/store_transaction.h"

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

// The recipe box (rows 5-11) and the menu item box (rows 12-21), from column 58.
const std::array<std::string, 17> BoxRows = {
    "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xD1\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB",
    "\xBA Recipe No.\xB3     0  \xBA",
    "\xC7\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB6",
    "\xBA                    \xBA",
    "\xC7\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB6",
    "\xBA Cost      \xB3   0.00 \xBA",
    "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCF\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC",
    "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xD1\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB",
    "\xBA Menu Item \xB3     0  \xBA",
    "\xC7\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB6",
    "\xBA                    \xBA",
    "\xC7\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB6",
    "\xBA Price     \xB3   0.00 \xBA",
    "\xBA Cost      \xB3   0.00 \xBA",
    "\xBA Profit    \xB3   0.00 \xBA",
    "\xBA Cost %    \xB3   0.00 \xBA",
    "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCF\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC",
};
constexpr int BoxTopRow = 5;
constexpr int BoxColumn = 58;

constexpr std::string_view LinePicture = " ##\xB3 #####  \\                    \\ ##.###";
constexpr std::string_view LineCostPicture = "###.### ";
constexpr std::string_view SharePicture = "###.#%";
constexpr std::string_view NamePicture19 = "\\                 \\";
constexpr std::string_view NamePicture18 = "\\                \\";
constexpr int LineTextColumn = 13;
constexpr int LineTextWidth = 22;

// The portions a line can hold: the stored thousandths are an int16, and the editor
// takes nothing above 32.000.
constexpr float MostThousandths = 32000.0f;
constexpr float LeastThousandths = -32768.0f;

constexpr int MaxRecipes = 999;

int lineRow(int i) { return i + 2; }

// An entry field with an empty prompt, as every field of this screen has.
FieldEntry fieldAt(int row, int col, int length) {
    FieldEntry entry;
    entry.position = fieldPosition(row, col);
    entry.length = length;
    return entry;
}

// An ingredient number as the file holds it: a number that an int16 cannot hold is
// outside every file anyway, and is kept as the nearest int16, which is outside them too.
long long storedIngredient(float n) {
    double rounded = roundHalfAway(static_cast<double>(n));
    return static_cast<long long>(std::clamp(rounded, -32768.0, 32767.0));
}

// A line text written after an entry fills the whole text column, so that nothing of
// the text it replaces stays beside it.
std::string fullLineText(std::string text) {
    text.resize(static_cast<size_t>(LineTextWidth), ' ');
    return text;
}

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

void RecipeMaintenance::writeAt(int row, int col, const std::string& text) {
    ctx_.console.locate(row, col);
    ctx_.console.print(text);
}

void RecipeMaintenance::writeCentredBar(int row, const std::string& text) {
    ctx_.highlightColours();
    writeAt(row, 1, centredText(text));
    ctx_.normalColours();
}

void RecipeMaintenance::writeBlinking(int row, int col, const std::string& text) {
    ctx_.console.setColour(int(ctx_.state.NormalFg) + 16, int(ctx_.state.NormalBg));
    writeAt(row, col, text);
    ctx_.normalColours();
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

void RecipeMaintenance::showRecipeAtPosition() {
    int count = files_.recipes.count();
    if (position_ > count) {
        ctx_.console.tone(300, 1);
        position_ = count;
    }
    if (position_ < 1) position_ = 1;
    loadRecipe(position_);
}

void RecipeMaintenance::loadRecipe(int recipeNumber) {
    shownRecipe_ = recipeNumber;
    record_ = files_.recipes.read(shownRecipe_);
    loadLines();
    loadMenuItem();
    paintRecipe();
    paintCosts();
}

void RecipeMaintenance::loadLines() {
    IngredientFiles ingredients = files_.ingredients();
    for (int i = 1; i <= RecipeLines; ++i) {
        IngredientLine stored = record_.line(i);
        RecipeLineCost costed = costRecipeIngredient(stored.ingredient, ingredients);
        line(i) = CostedLine{static_cast<float>(stored.ingredient), stored.portion(), costed.text, costed.unitCost};
    }
}

void RecipeMaintenance::loadMenuItem() {
    menuItem_ = MenuItem{};
    int entry = index_.itemFor(shownRecipe_);
    if (entry < 1 || entry > itemCount_) return;
    SalesItem item = files_.items.read(entry);
    menuItem_ = MenuItem{entry, item.name(), item.price()};
}

void RecipeMaintenance::paintRecipe() {
    for (size_t k = 0; k < BoxRows.size(); ++k) writeAt(BoxTopRow + static_cast<int>(k), BoxColumn, BoxRows[k]);
    writeAt(8, 60, formatPicture(NamePicture19, {record_.name()}));
    writeAt(6, 74, formatPicture("###", {shownRecipe_}));
    writeAt(15, 60, formatPicture(NamePicture19, {menuItem_.name}));
    writeAt(13, 72, formatPicture("  ###", {menuItem_.number}));
    writeAt(17, 72, formatPicture(" ##.##", {menuItem_.price}));
    for (int i = 1; i <= RecipeLines; ++i) paintLine(i);
}

void RecipeMaintenance::paintLine(int i) {
    const CostedLine& l = line(i);
    writeAt(lineRow(i), 1, formatPicture(LinePicture, {i, l.ingredient, l.text, l.portion}));
}

void RecipeMaintenance::paintCosts() {
    cost_ = recipeCost(lines_);
    for (int i = 1; i <= RecipeLines; ++i)
        writeAt(lineRow(i), 42, formatPicture(LineCostPicture, {cost_.lineCosts[static_cast<size_t>(i - 1)]}));
    for (int i = 1; i <= RecipeLines; ++i)
        writeAt(lineRow(i), 51, formatPicture(SharePicture, {cost_.shares[static_cast<size_t>(i - 1)]}));
    writeAt(10, 71, formatPicture(" ###.##", {cost_.total}));
    writeAt(18, 71, formatPicture(" ###.##", {cost_.total}));
    paintPriceFigures();
}

void RecipeMaintenance::paintPriceFigures() {
    PriceFigures figures = priceFigures(cost_.total, menuItem_.price);
    writeAt(19, 71, formatPicture("  ##.##", {figures.profit}));
    writeAt(20, 71, formatPicture("####.##", {figures.costPercentage}));
}

// --- the command bar ---

RecipeMaintenance::Command RecipeMaintenance::waitForCommand() {
    for (;;) {
        Key key = ctx_.console.waitKey();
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
    auto step = [&](const std::function<void()>& work) { ignoringIllegalFunctionCall(ctx_, work); };
    for (;;) {
        ctx_.console.tone(200, 1);
        writeCentredBar(23, std::string(CommandBarText));
        switch (waitForCommand()) {
        case Command::Leave:
            step([&] { saveRecipe(); });
            return BarResult::Leave;
        case Command::Add:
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
            step([&] { inquiry(); });
            return BarResult::ShowAgain;
        case Command::Search:
            step([&] { searchRecipes(); });
            return BarResult::ShowAgain;
        }
    }
}

void RecipeMaintenance::saveRecipe() {
    for (int i = 1; i <= RecipeLines; ++i) {
        record_.setIngredient(i, storedIngredient(line(i).ingredient));
        record_.setPortion(i, line(i).portion);
    }
    saveRecord(ctx_.files, ctx_.state.DataPath, files_.recipes.file(), shownRecipe_, record_.bytes());
}

void RecipeMaintenance::addRecipe() {
    if (files_.recipes.count() >= MaxRecipes) {
        ctx_.console.tone(300, 1);
        return;
    }
    StoreTransaction add(ctx_.files, ctx_.state.DataPath);
    int number = add.append(files_.recipes.file(), Recipe().bytes());
    add.commit();
    recipeList_.markForRebuilding();
    loadRecipe(number);
}

// --- update ---

void RecipeMaintenance::updateRecipe() {
    writeCentredBar(23, std::string(UpdatePrompt));
    std::optional<Field> field = Field{FieldKind::Name, 0};
    while (field) {
        switch (field->kind) {
        case FieldKind::Name:
            field = enterName();
            break;
        case FieldKind::Number:
            field = enterNumber(field->line);
            break;
        case FieldKind::Portion:
            field = enterPortion(field->line);
            break;
        }
    }
}

std::optional<RecipeMaintenance::Field> RecipeMaintenance::enterName() {
    FieldEntry entry = fieldAt(8, 60, 18);
    INKEY(ctx_, entry);
    if (entry.value == ctx_.state.ExitKey) return std::nullopt;
    if (!entry.value.empty()) record_.setName(entry.value);
    // An empty entry keeps the name, and the field shows it again.
    writeAt(8, 60, formatPicture(NamePicture18, {record_.name()}));
    if (entry.backFlag) return Field{FieldKind::Number, RecipeLines};
    return Field{FieldKind::Number, 1};
}

std::optional<RecipeMaintenance::Field> RecipeMaintenance::enterNumber(int i) {
    CostedLine& l = line(i);
    for (;;) {
        FieldEntry entry = fieldAt(lineRow(i), 6, 5);
        INKEY(ctx_, entry);
        if (entry.value == ctx_.state.ExitKey) return std::nullopt;
        if (entry.value == "?") {
            std::string chosen = lookUpIngredient();
            if (chosen.find_first_not_of(' ') == std::string::npos) continue;
            entry.value = chosen;
        }
        if (!entry.value.empty()) l.ingredient = static_cast<float>(integerPart(basicVal(entry.value)));
        writeAt(lineRow(i), 6, formatPicture("#####", {l.ingredient}));
        if (entry.backFlag) return i == 1 ? Field{FieldKind::Name, 0} : Field{FieldKind::Number, i - 1};
        RecipeLineCost costed = costRecipeIngredient(l.ingredient, files_.ingredients());
        l.unitCost = costed.unitCost;
        l.text = costed.status == LineStatus::Inventory ? costed.text + " " : costed.text;
        writeAt(lineRow(i), LineTextColumn, fullLineText(l.text));
        if (!costed.mustReenter()) return Field{FieldKind::Portion, i};
    }
}

std::string RecipeMaintenance::lookUpIngredient() {
    if (ingredientList_.needsBuilding()) {
        const ViewFile<InventoryItem>& inventory = files_.inventory;
        ingredientList_.build(ctx_, LoadingIngredients, inventory.count(), [&](int r) -> std::optional<std::string> {
            return lookupLine(r, inventory.read(r).name());
        });
    }
    return ingredientList_.choose(ctx_).substr(0, 3);
}

std::optional<RecipeMaintenance::Field> RecipeMaintenance::enterPortion(int i) {
    CostedLine& l = line(i);
    for (;;) {
        FieldEntry entry = fieldAt(lineRow(i), 36, 6);
        INKEY(ctx_, entry);
        if (entry.value == ctx_.state.ExitKey) return std::nullopt;
        if (!entry.value.empty()) {
            float portion = static_cast<float>(basicVal(entry.value));
            float thousandths = portion * 1000.0f;
            if (!(thousandths <= MostThousandths && thousandths >= LeastThousandths)) {
                std::string message;
                ERRBEEP(ctx_, message, entry.value);
                continue;
            }
            l.portion = portion;
        }
        writeAt(lineRow(i), 36, formatPicture("##.###", {l.portion}));
        if (entry.backFlag) return Field{FieldKind::Number, i};
        paintCosts();
        if (i < RecipeLines) return Field{FieldKind::Number, i + 1};
        return Field{FieldKind::Name, 0};
    }
}

// --- search ---

void RecipeMaintenance::searchRecipes() {
    if (recipeList_.needsBuilding()) {
        const ViewFile<Recipe>& recipes = files_.recipes;
        recipeList_.build(ctx_, LoadingRecipes, recipes.count(), [&](int r) -> std::optional<std::string> {
            return lookupLine(r, recipes.read(r).name());
        });
    }
    std::optional<int> n = chosenNumber(recipeList_.choose(ctx_));
    if (n && *n >= 1 && *n <= files_.recipes.count()) position_ = *n;
}

// --- inquiry ---

void RecipeMaintenance::inquiry() {
    for (;;) {
        writeCentredBar(23, std::string(InquiryBarText));
        Key key = ctx_.console.waitKey();
        if (key == ctx_.state.ExitKey) return;
        if (key.isExtended()) continue;
        switch (upperChar(static_cast<char>(key.ch()))) {
        case 'P':
            enterWantedFigure(WantedFigure::Price, 17);
            break;
        case '$':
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

void RecipeMaintenance::enterWantedFigure(WantedFigure wanted, int row) {
    FieldEntry entry = fieldAt(row, 72, 6);
    INKEY(ctx_, entry);
    if (entry.value.empty() || entry.value == ctx_.state.ExitKey || entry.backFlag) return;
    float value = static_cast<float>(basicVal(entry.value));
    if (!hasWantedPrice(wanted, value)) {
        std::string message;
        ERRBEEP(ctx_, message, entry.value);
        return;
    }
    menuItem_.price = wantedPrice(wanted, cost_.total, value);
    paintInquiryFigures();
}

void RecipeMaintenance::stepMenuItem(int direction) {
    writeBlinking(24, 1, std::string(LoadingIngredients));
    int from = index_.itemFor(shownRecipe_) + direction;
    for (int r = from; r >= 1 && r <= itemCount_; r += direction) {
        SalesItem item = files_.items.read(r);
        if (item.recipeNumber() != shownRecipe_) continue;
        menuItem_ = MenuItem{r, item.name(), item.price()};
        index_.setItemFor(shownRecipe_, r);
        break;
    }
    writeAt(24, 1, std::string(45, ' '));
    paintInquiryFigures();
}

void RecipeMaintenance::paintInquiryFigures() {
    writeAt(10, 71, formatPicture(" ###.##", {cost_.total}));
    writeAt(13, 72, formatPicture("  ###", {menuItem_.number}));
    writeAt(15, 60, formatPicture(NamePicture19, {menuItem_.name}));
    writeAt(17, 71, formatPicture(" ###.##", {menuItem_.price}));
    writeAt(18, 71, formatPicture(" ###.##", {cost_.total}));
    paintPriceFigures();
}

}  // namespace kv
