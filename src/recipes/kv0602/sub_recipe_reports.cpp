/*
 * Prints the sub-recipe file in two forms: a listing with every used line, and a summary with one
 * cost for each sub-recipe. Each report walks the records from 1 to the count and prices the lines
 * through a CostingCache that lasts for that report only. The listing goes through
 * TwoColumnListing and the summary through QuickReferencePages; both are begun before the first
 * record and ended after the last.
 */
#include "recipes/kv0602/sub_recipe_reports.h"

#include <optional>
#include <string>

#include "common/print_picture.h"
#include "recipes/costing/costing_cache.h"
#include "recipes/costing/line_texts.h"
#include "recipes/reports/report_pages.h"
#include "recipes/reports/two_column_listing.h"

namespace kv {
namespace {

const QuickReferenceTexts QuickTexts{
    "    B r e v a n t i x  S y s t e m  R e p o r t    ",
    "    V A R N E L L O  H O S P I T A L I T Y  S O F T W A R E    ",
    "       ***  SUB-RECIPE QUICK REFERENCE REPORT ***",
    "                       STORE # ",
};

constexpr std::string_view ListingTitle = "                         ***  SUB-RECIPE REPORT ***";
constexpr std::string_view ListingColumnHeading =
    "ITEM NO. RECIPE NAME        INGRED.NO.  INGREDIENT            PORTION     COST   INGRED.NO   "
    "INGREDIENT            PORTION     COST";
// A backslash pair is a text field as wide as the two backslashes and the blanks between them:
// three characters for the item number, two for the unit. The closing bar and blanks set off the
// right-hand column, so a change of width here must be matched in the column heading.
constexpr std::string_view ListingLeftPicture =
    "  \\ \\    \\              \\      ####     \\                \\  ##.### \\\\  ###.### |    ";
constexpr std::string_view ListingRightPicture = "####     \\                \\  ##.### \\\\  ###.###";
constexpr std::string_view NestedListingMark = "[SUB]";
constexpr std::string_view NestedUnitLabel = "**";

// A line of a sub-recipe as the listing prints it. A sub-recipe inside it shows its name
// and costs nothing; a number beyond its file costs 0 and reads as on the screen.
ListingLine listingLine(const IngredientLine& line, CostingCache& ingredients) {
    // Starts as an invalid item costing 0; the branches below replace that only when the number is
    // found in its file.
    ListingLine printed{static_cast<float>(line.ingredient), std::string(InvalidItemText), line.portion(), "  ", 0};
    if (line.namesSubRecipe()) {
        // A sub-recipe is stored as its negated number: -12 names sub-recipe 12. The printed
        // number keeps the minus sign.
        if (ingredients.isSubRecipe(-line.ingredient)) {
            // Thirteen characters of the name and five of the mark make 18 at most, so a long name
            // is cut and the mark stays whole.
            printed.description = ingredients.costedSubRecipe(-line.ingredient).record.name().substr(0, 13) +
                                  std::string(NestedListingMark);
            printed.unitLabel = NestedUnitLabel;
        }
    } else if (ingredients.isInventoryItem(line.ingredient)) {
        const CostedItem& item = ingredients.inventoryItem(line.ingredient);
        printed.description = item.item.name();
        printed.unitLabel = item.item.recipeUnit();
        // An item at 0.250 a recipe unit with a portion of 1.500 costs 0.375.
        printed.cost = item.recipeUnitCost * line.portion();
    }
    return printed;
}

// Counts the used lines first, because beginRecord takes that number before any line is printed. A
// sub-recipe without a used line is left out, which leaves a gap in the printed numbers.
void listSubRecipe(TwoColumnListing& listing, int s, const SubRecipe& sub, CostingCache& ingredients) {
    int used = countLines(sub, [](const IngredientLine& line) { return !line.isEmpty(); });
    if (used == 0) return;
    listing.beginRecord(s, sub.name(), used, 5);
    float cost = printRecordLines(listing, sub, [&](const IngredientLine& line) -> std::optional<ListingLine> {
        return listingLine(line, ingredients);
    });
    listing.emptyPrint();
    listing.printClosingLine(formatPicture(ListingCostPicture, {cost}));
    listing.addLines(2);
}

// The quick reference's cost of a sub-recipe: its inventory lines of at least one
// thousandth at recipe unit cost; nothing for a sub-recipe without any line.
std::optional<float> quickReferenceCost(const SubRecipe& sub, CostingCache& ingredients) {
    // Adds up inventory lines only. An item at 0.20 with a portion of 2.000 beside a line naming a
    // sub-recipe gives 0.40.
    float cost = 0;
    bool anyLine = false;
    for (int k = 1; k <= IngredientRecord::Lines; ++k) {
        IngredientLine line = sub.line(k);
        // Noted before the filters below, so a sub-recipe holding nothing but other sub-recipes
        // still counts as having a line and is printed with cost 0.
        if (!line.isEmpty()) anyLine = true;
        if (line.ingredient < 1 || line.portionThousandths < 1) continue;
        // The number is checked against the inventory file before inventoryItem is asked for the
        // record.
        if (!ingredients.isInventoryItem(line.ingredient)) continue;
        cost += ingredients.inventoryItem(line.ingredient).recipeUnitCost * line.portion();
    }
    // No value means leave it off the report, which differs from a cost of 0.
    if (!anyLine) return std::nullopt;
    return cost;
}

}  // namespace

void printSubRecipeListing(Printer& out, const ViewFile<SubRecipe>& subRecipes, const IngredientFiles& files,
                           const ReportHeading& heading, std::string_view printerCodes) {
    CostingCache ingredients(files);
    // The heading goes in as a callback that receives the listing itself, so the page headings are
    // written through the same object as the lines.
    TwoColumnListing listing(out, std::string(ListingLeftPicture), std::string(ListingRightPicture),
                             [&](TwoColumnListing& l) {
                                 printListingHeading(l, heading, ListingIndent + std::string(ListingTitle),
                                                     ListingColumnHeading);
                             });
    listing.begin(printerCodes);
    int count = subRecipes.count();
    for (int s = 1; s <= count; ++s) listSubRecipe(listing, s, subRecipes.read(s), ingredients);
    listing.end(printerCodes);
}

void printSubRecipeQuickReference(Printer& out, const ViewFile<SubRecipe>& subRecipes,
                                  const IngredientFiles& files, const ReportHeading& heading) {
    CostingCache ingredients(files);
    QuickReferencePages pages(out, heading, QuickTexts);
    pages.begin();
    int count = subRecipes.count();
    for (int s = 1; s <= count; ++s) {
        SubRecipe sub = subRecipes.read(s);
        // The record number is printed as it stands in the file, so skipped sub-recipes do not
        // renumber the later ones.
        if (std::optional<float> cost = quickReferenceCost(sub, ingredients))
            pages.printRecord(s, nameForReport(sub.name()), *cost);
    }
    pages.end();
}

}  // namespace kv
