// Function 1 of the sub-recipe program: the sub-recipe maintenance screen. The operator
// pages through the sub-recipes, adds one, searches by name or number, and edits a
// sub-recipe's name and twenty lines while every line's cost and the sub-recipe cost
// follow. A line may name another sub-recipe, which is shown but costs nothing. The only
// file written is the sub-recipe file, and only the shown sub-recipe, whole.
#pragma once

#include <string>

#include "common/context.h"
#include "recipes/costing/recipe_cost.h"
#include "recipes/maintained_files.h"
#include "recipes/line_entry.h"
#include "recipes/lookup_list.h"
#include "recipes/screen_lines.h"
#include "recipes/typed_search.h"
#include "store/recipe_records.h"

namespace kv {

class SubRecipeMaintenance {
public:
    // The files belong to the program and outlive this screen.
    SubRecipeMaintenance(Context& ctx, SubRecipeFiles& files) : ctx_(ctx), files_(files) {}

    // Runs the screen until F1 on the command bar.
    void run();

private:
    enum class Command { Leave, Add, Update, Next, Previous, Search, Other };

    // --- showing ---
    void paintFrame();
    void showAtPosition();
    void paintCosts();

    // --- the command bar and its commands ---
    Command waitForCommand();
    void addSubRecipe();
    void updateSubRecipe();
    FieldMove enterName();
    FieldMove enterNumber(int i);
    FieldMove enterPortion(int i);
    void search();
    SearchOutcome searchByName(const std::string& text);
    void saveSubRecipe();

    Context& ctx_;
    SubRecipeFiles& files_;

    int position_ = 1;  // the shown sub-recipe
    SubRecipe record_;  // its record as read; the name goes in as typed
    ScreenLines lines_;
    LookupList ingredientList_{{.browse = LookupBrowse::Browse}};
};

}  // namespace kv
