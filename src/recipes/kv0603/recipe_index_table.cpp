#include "recipes/kv0603/recipe_index_table.h"

namespace kv {

void RecipeIndexTable::build(const ViewFile<SalesItem>& items) {
    entries_.fill(0);
    for (int r = items.count(); r >= 1; --r) {
        int recipe = items.read(r).recipeNumber();
        if (recipe > 0) setItemFor(recipe, r);
    }
}

}  // namespace kv
