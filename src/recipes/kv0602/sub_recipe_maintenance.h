// Function 1 of the sub-recipe program: the sub-recipe maintenance screen. The operator
// pages through the sub-recipes, adds one, searches by name or number, and edits a
// sub-recipe's name and twenty lines while every line's cost and the sub-recipe cost
// follow. A line may name another sub-recipe, which is shown but costs nothing. The only
// file written is the sub-recipe file, and only the shown sub-recipe, whole.
#pragma once

#include <array>
#include <string>

#include "common/context.h"
#include "recipes/costing/recipe_cost.h"
#include "recipes/kv0602/sub_recipe_files.h"
#include "recipes/line_entry.h"
#include "recipes/lookup_list.h"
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
    void loadLines();
    void paintLine(int i);
    void paintCosts();

    // --- the command bar and its commands ---
    Command waitForCommand();
    void addSubRecipe();
    void updateSubRecipe();
    FieldMove enterName();
    FieldMove enterNumber(int i);
    FieldMove enterPortion(int i);
    void search();
    enum class SearchResult { Found, Leave, NotFound };
    SearchResult searchByName(const std::string& text);
    void saveSubRecipe();

    CostedLine& line(int i) { return lines_[static_cast<size_t>(i - 1)]; }

    Context& ctx_;
    SubRecipeFiles& files_;

    int position_ = 1;  // the shown sub-recipe
    SubRecipe record_;  // its record as read; the name goes in as typed
    std::array<CostedLine, RecipeLines> lines_{};
    LookupList ingredientList_;
};

}  // namespace kv
