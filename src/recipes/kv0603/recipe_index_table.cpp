#include "recipes/kv0603/recipe_index_table.h"

#include <algorithm>
#include <vector>

namespace kv {

void RecipeIndexTable::build(const ViewFile<SalesItem>& items) {
    entries_.fill(0);
    // The first item that names a recipe is its entry. The file is read a run of
    // records at a time: one read each instead of one for every item.
    constexpr int RunLength = 256;
    const int count = items.count();
    for (int first = 1; first <= count; first += RunLength) {
        std::vector<SalesItem> run = items.readRun(first, std::min(RunLength, count - first + 1));
        for (std::size_t i = 0; i < run.size(); ++i) {
            int recipe = run[i].recipeNumber();
            if (recipe > 0 && itemFor(recipe) == 0) setItemFor(recipe, first + static_cast<int>(i));
        }
    }
}

}  // namespace kv
