/*
 * Prints two reports from the same recipe lines, both walking the recipe file from record 1 to its
 * count and costing lines through reportLine. Each report makes one CostingCache that all its
 * recipes share, so a cost worked out for one recipe can serve the next. The quick reference adds
 * up a recipe's cost itself and prints a single row, while the complete listing hands its lines to
 * the two-column printer through a callback. They treat a bad sub-recipe differently: the quick
 * reference drops the whole recipe, the listing only that line.
 */
#include "recipes/kv0603/recipe_reports.h"

#include <optional>
#include <string>

#include "common/print_picture.h"
#include "recipes/costing/costing_cache.h"
#include "recipes/costing/line_texts.h"
#include "recipes/costing/sub_recipe_cost.h"
#include "recipes/reports/report_pages.h"
#include "recipes/reports/two_column_listing.h"

namespace kv {
namespace {

const QuickReferenceTexts QuickTexts{
    "  B r e v a n t i x  S y s t e m  R e p o r t  ",
    " V A R N E L L O  H O S P I T A L I T Y  S O F T W A R E ",
    "        *** RECIPE QUICK REFERENCE REPORT ***",
    "                     STORE # ",
};

constexpr std::string_view ListingTitle = "                         ***  RECIPE REPORT ***";
constexpr std::string_view ListingColumnHeading =
    "ITEM NO. ITEM NAME          INGRED.NO.  INGREDIENT            PORTION     COST   INGRED.NO   "
    "INGREDIENT            PORTION     COST";
constexpr std::string_view ListingLeftPicture =
    "  \\ \\    \\              \\     ####      \\                \\  ##.### \\\\  ###.### |    ";
constexpr std::string_view ListingRightPicture = "###      \\                \\  ##.### \\\\  ###.###";
constexpr std::string_view SubRecipeListingMark = "*SUB-RECP*";
constexpr std::size_t SubRecipeShortName = 9;

// A recipe line as the reports cost it.
struct ReportedLine {
    bool bad = false;  // an invalid or bad sub-recipe
    float unitCost = 0;
    std::string description;
    std::string unitLabel;
};

// Costs the line `n` of a recipe. A positive number beyond the inventory file costs 0
// and is described as the maintenance screen shows it.
ReportedLine reportLine(int n, CostingCache& ingredients) {
    ReportedLine r;
    // A negative ingredient number names a sub-recipe by its record number, so -7 is costed as
    // sub-recipe 7.
    if (n < 0) {
        const SubRecipeCost& sub = ingredients.subRecipe(-n);
        // Callers test this flag before they use the cost; a bad line must not add to a total.
        r.bad = sub.badLine;
        r.unitCost = sub.cost;
        // The short name as every name on the reports: cut where the stored name ends.
        if (!sub.badLine)
            r.description = nameForReport(ingredients.costedSubRecipe(-n).record.name()).substr(0, SubRecipeShortName);
        r.description += SubRecipeListingMark;
        r.unitLabel = "  ";
    } else if (ingredients.isInventoryItem(n)) {
        const CostedItem& item = ingredients.inventoryItem(n);
        r.unitCost = item.recipeUnitCost;
        r.description = item.item.name();
        r.unitLabel = item.item.recipeUnit();
    } else {
        // The unit cost stays 0 and bad stays false, so such a line adds nothing but does not
        // remove its recipe from the quick reference.
        r.description = InvalidItemText;
        r.unitLabel = "  ";
    }
    return r;
}

// Lines whose stored portion is below one thousandth are not costed or printed.
bool isCostedPortion(const IngredientLine& line) { return line.portionThousandths >= 1; }

// --- quick reference ---

// The recipe's cost for the quick reference; nothing when the recipe is left out (all
// lines empty, or an invalid or bad sub-recipe line).
std::optional<float> quickReferenceCost(const Recipe& recipe, CostingCache& ingredients) {
    float cost = 0;
    int emptyLines = 0;
    for (int k = 1; k <= IngredientRecord::Lines; ++k) {
        IngredientLine line = recipe.line(k);
        // Empty lines are counted before the skip below. A filled line with a portion under one
        // thousandth is skipped without being counted, so a recipe holding only such lines is
        // still reported, at cost 0.
        if (line.isEmpty()) ++emptyLines;
        if (!isCostedPortion(line) || line.isEmpty()) continue;
        // The portion was tested first, so a bad sub-recipe with a zero portion does not leave the
        // recipe out.
        ReportedLine r = reportLine(line.ingredient, ingredients);
        if (r.bad) return std::nullopt;
        // A unit cost of 0.50 with a portion of 1.5 adds 0.75.
        cost += r.unitCost * line.portion();
    }
    if (emptyLines == IngredientRecord::Lines) return std::nullopt;
    return cost;
}

// --- complete listing ---

void listRecipe(TwoColumnListing& listing, int r, const Recipe& recipe, CostingCache& ingredients) {
    // The count is taken before any costing, so a bad sub-recipe line that the callback later
    // leaves out is still in it.
    int used = countLines(recipe, [](const IngredientLine& line) { return !line.isEmpty(); });
    if (used == 0) return;
    listing.beginRecord(r, nameForReport(recipe.name()), used, 5);
    float cost = printRecordLines(listing, recipe, [&](const IngredientLine& line) -> std::optional<ListingLine> {
        ReportedLine reported = reportLine(line.ingredient, ingredients);
        if (reported.bad) return std::nullopt;
        return ListingLine{static_cast<float>(line.ingredient), reported.description, line.portion(),
                           reported.unitLabel, reported.unitCost * line.portion()};
    });
    // A row still open has to be ended first, so that the cost line does not run into it.
    listing.endOpenRow();
    listing.printClosingLine(formatPicture(ListingCostPicture, {cost}));
    listing.addLines(2);
}

}  // namespace

void printRecipeQuickReference(Printer& out, const ViewFile<Recipe>& recipes, const IngredientFiles& files,
                               const ReportHeading& heading) {
    CostingCache ingredients(files);
    QuickReferencePages pages(out, heading, QuickTexts);
    pages.begin();
    int count = recipes.count();
    for (int r = 1; r <= count; ++r) {
        Recipe recipe = recipes.read(r);
        // The row carries the record number, not a running count, so recipes left out show as gaps
        // in the numbers.
        if (std::optional<float> cost = quickReferenceCost(recipe, ingredients))
            pages.printRecord(r, nameForReport(recipe.name()), *cost);
    }
    pages.end();
}

void printCompleteRecipeListing(Printer& out, const ViewFile<Recipe>& recipes, const IngredientFiles& files,
                                const ReportHeading& heading, std::string_view printerCodes) {
    CostingCache ingredients(files);
    TwoColumnListing listing(out, std::string(ListingLeftPicture), std::string(ListingRightPicture),
                             [&](TwoColumnListing& l) {
                                 printListingHeading(l, heading, ListingIndent + std::string(ListingTitle),
                                                     ListingColumnHeading);
                             });
    listing.begin(printerCodes);
    int count = recipes.count();
    for (int r = 1; r <= count; ++r) listRecipe(listing, r, recipes.read(r), ingredients);
    listing.end(printerCodes);
}

}  // namespace kv
