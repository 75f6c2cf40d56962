// The recipe program KV0603. The main menu starts it with a function number: 1 the
// recipe maintenance screen, 2 the recipe listing menu, 3 the quick reference report.
// Start-up opens the files and builds the recipe index table; the request dispatch then
// runs the one function and the program returns to the main menu.
#pragma once

#include <optional>

#include "common/program.h"
#include "recipes/kv0603/recipe_index_table.h"
#include "recipes/kv0603/recipe_program_files.h"

namespace kv {

class RecipeProgram : public Program {
public:
    ProgramIdentity identity() const override { return {"KV0603", "6.0:004"}; }
    void run(Context& ctx) override;

private:
    void startUp();
    void maintainRecipes();
    void recipeListingMenu();
    void printCompleteListing();
    void printQuickReference();

    Context* ctx_ = nullptr;
    std::optional<RecipeProgramFiles> files_;
    RecipeIndexTable index_;
    int itemCount_ = 0;  // sales item records, counted once at start
};

}  // namespace kv
