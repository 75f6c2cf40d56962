/*
 * Opens the recipe files, builds the table from recipe to sales item, then lets the dispatcher run
 * the requested function. The maintenance screen, the listing menu and the reports all use the
 * members that startUp fills, so it must finish first.
 */
#include "recipes/kv0603/recipe_program.h"

#include <array>
#include <string>

#include "common/screen_text.h"
#include "common/select_menu.h"
#include "recipes/kv0603/recipe_maintenance.h"
#include "recipes/kv0603/recipe_reports.h"
#include "recipes/program_functions.h"
#include "recipes/reports/report_job.h"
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
    dispatchProgramFunctions(ctx, {[this] { maintainRecipes(); }, [this] { recipeListingMenu(); },
                                   [this] { printQuickReference(); }});
}

void RecipeProgram::startUp() {
    Console& con = ctx_->console;
    con.cls();
    // files_ is empty until this line, and the functions below dereference it without a check.
    files_.emplace(openRecipeProgramFiles(*ctx_, holdStoreForFunction(*ctx_, {1})));
    con.locate(1, 1);
    con.print(LoadingIndex);
    // Puts the message on the screen before build reads through the whole sales item file.
    con.refresh();
    itemCount_ = files_->items.count();
    index_.build(files_->items);
}

void RecipeProgram::maintainRecipes() {
    RecipeMaintenance(*ctx_, *files_, index_, itemCount_).run();
}

void RecipeProgram::recipeListingMenu() {
    for (;;) {
        Console& con = ctx_->console;
        con.cls();
        writeCentredBar(*ctx_, 1, std::string(ListingTitle) + ctx_->state.StoreName);
        int selection = 0;
        std::string title;
        SELECTS(*ctx_, selection, title, 5, 4, ListingChoices);
        // Entry 1 is the blank row above the real choices, so picking it draws the menu again.
        // Choices 2 and 3 print and then return; anything else returns at once.
        if (selection == 1) continue;
        if (selection == 2) printCompleteListing();
        if (selection == 3) printQuickReference();
        return;
    }
}

void RecipeProgram::printCompleteListing() {
    // Illegal function calls are ignored in this job, and likewise in the quick reference, which
    // is reached both from the menu and directly as function 3.
    printReportJob(*ctx_, RetryingPrinter::IllegalFunctionCall::Ignored, [&](Printer& out, const ReportHeading& heading) {
        printCompleteRecipeListing(out, files_->recipes, files_->ingredients(), heading, ctx_->state.PrinterCodes);
    });
}

void RecipeProgram::printQuickReference() {
    printReportJob(*ctx_, RetryingPrinter::IllegalFunctionCall::Ignored, [&](Printer& out, const ReportHeading& heading) {
        printRecipeQuickReference(out, files_->recipes, files_->ingredients(), heading);
    });
}

}  // namespace kv
