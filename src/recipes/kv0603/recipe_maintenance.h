// Function 1 of the recipe program: the recipe maintenance screen. The operator pages
// through the recipes, adds one, edits a recipe's name and twenty ingredient lines while
// every line's cost, its share and the recipe cost follow, sees the menu item that sells
// the recipe with its price, profit and cost percentage, and works out what-if prices in
// the inquiry. Costs come from the costing rules; the only file written is the recipe
// file, and only the shown recipe, whole.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/context.h"
#include "recipes/costing/price_figures.h"
#include "recipes/costing/recipe_cost.h"
#include "recipes/kv0603/recipe_index_table.h"
#include "recipes/kv0603/recipe_program_files.h"
#include "recipes/line_entry.h"
#include "recipes/lookup_list.h"
#include "recipes/screen_lines.h"
#include "store/recipe_records.h"

namespace kv {

class RecipeMaintenance {
public:
    // The files and the index table belong to the program and outlive this screen.
    RecipeMaintenance(Context& ctx, RecipeProgramFiles& files, RecipeIndexTable& index, int itemCount);

    // Runs the screen until F1 on the command bar.
    void run();

private:
    // The sales item shown in the menu item box.
    struct MenuItem {
        int number = 0;
        std::string name = std::string(13, ' ');
        float price = 0;
    };

    enum class BarResult { ShowAgain, Leave };
    enum class Command { Leave, Add, Update, Next, Previous, Inquiry, Search };

    // --- showing ---
    void paintFrame();
    void showRecipeAtPosition();
    void loadRecipe(int recipeNumber);
    void loadMenuItem();
    void paintRecipe();
    void paintCosts();
    void paintPriceFigures();

    // --- the command bar and its commands ---
    BarResult commandBar();
    Command waitForCommand();
    void addRecipe();
    void updateRecipe();
    FieldMove enterName();
    FieldMove enterNumber(int i);
    FieldMove enterPortion(int i);
    std::string lookUpIngredient();
    void searchRecipes();
    void inquiry();
    void enterWantedFigure(WantedFigure wanted, int row);
    void stepMenuItem(int direction);
    void paintInquiryFigures();
    void saveRecipe();

    // --- writing on the screen ---
    void writeAt(int row, int col, const std::string& text);
    void writeCentredBar(int row, const std::string& text);
    void writeBlinking(int row, int col, const std::string& text);

    Context& ctx_;
    RecipeProgramFiles& files_;
    RecipeIndexTable& index_;
    const int itemCount_;

    int position_ = 1;       // the recipe Next and Previous move from
    int shownRecipe_ = 1;    // the recipe on the screen
    Recipe record_;          // its record as read; the name goes in as typed
    ScreenLines lines_;
    RecipeCost cost_;
    MenuItem menuItem_;
    LookupList recipeList_;
    LookupList ingredientList_;
};

}  // namespace kv
