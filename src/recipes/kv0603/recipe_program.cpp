#include "recipes/kv0603/recipe_program.h"

#include <array>
#include <string>

#include "common/centred_text.h"
#include "common/rounding.h"
#include "common/select_menu.h"
#include "recipes/kv0603/recipe_maintenance.h"
#include "recipes/kv0603/recipe_reports.h"
#include "recipes/reports/retrying_printer.h"
#include "store/store_access.h"

namespace kv {
namespace {

constexpr std::string_view LoadingIndex = "Loading Recipe Index Table...";
constexpr std::string_view ListingTitle = " Recipe Listing   Store - ";
const std::array<std::string, 5> ListingChoices = {
    "",
    "                                 ",
    "  Print Complete Recipe Listing  ",
    "  Print Recipe Quick Reference   ",
    "      Exit to main menu          ",
};

}  // namespace

void RecipeProgram::run(Context& ctx) {
    ctx_ = &ctx;
    startUp();
    dispatchRequest(ctx, [this](int function) { runFunction(function); });
}

// Maintenance (function 1) changes the store and holds it for that; the listings only
// read it, so a read-only copy of a store can be printed.
void RecipeProgram::startUp() {
    Console& con = ctx_->console;
    con.cls();
    const bool changes = roundToInt(ctx_->state.RequestCode) == 1;
    if (changes) {
        holdStoreForChanges(*ctx_);
    } else {
        holdStoreForReading(*ctx_);
    }
    files_.emplace(openRecipeProgramFiles(*ctx_, changes ? StoreUse::Changes : StoreUse::Reading));
    con.locate(1, 1);
    con.print(LoadingIndex);
    con.refresh();
    itemCount_ = files_->items.count();
    index_.build(files_->items);
}

void RecipeProgram::runFunction(int function) {
    switch (function) {
    case 1:
        maintainRecipes();
        break;
    case 2:
        recipeListingMenu();
        break;
    case 3:
        printQuickReference();
        break;
    default:
        break;
    }
}

void RecipeProgram::maintainRecipes() { RecipeMaintenance(*ctx_, *files_, index_, itemCount_).run(); }

void RecipeProgram::recipeListingMenu() {
    for (;;) {
        Console& con = ctx_->console;
        con.cls();
        ctx_->highlightColours();
        con.locate(1, 1);
        con.print(centredText(std::string(ListingTitle) + ctx_->state.StoreName));
        ctx_->normalColours();
        int selection = 0;
        std::string title;
        SELECTS(*ctx_, selection, title, 5, 4, ListingChoices);
        if (selection == 1) continue;
        if (selection == 2) printCompleteListing();
        if (selection == 3) printQuickReference();
        return;
    }
}

void RecipeProgram::printCompleteListing() {
    RetryingPrinter printer(*ctx_, RetryingPrinter::IllegalFunctionCall::Ignored);
    printCompleteRecipeListing(printer, files_->recipes, files_->ingredients(),
                               reportHeading(ctx_->state, ctx_->clock.now()), ctx_->state.PrinterCodes);
    printer.endJob();
}

void RecipeProgram::printQuickReference() {
    RetryingPrinter printer(*ctx_, RetryingPrinter::IllegalFunctionCall::Ignored);
    printRecipeQuickReference(printer, files_->recipes, files_->ingredients(),
                              reportHeading(ctx_->state, ctx_->clock.now()));
    printer.endJob();
}

}  // namespace kv
