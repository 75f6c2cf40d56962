// The cost of a whole sub-recipe as a recipe line names it (-s): the sum of its inventory
// lines at recipe unit cost, the text the recipe line shows, and whether the sub-recipe
// is unusable. Sub-recipes nest one level only: a sub-recipe named inside one is checked
// for range but adds nothing.
#pragma once

#include <string>

#include "recipes/costing/ingredient_files.h"

namespace kv {

class CostingCache;

struct SubRecipeCost {
    // The whole sub-recipe once (a recipe line's portion multiplies it). For a bad
    // sub-recipe, what its lines before the bad one added; 0 when s is out of range.
    float cost = 0;
    // The first 9 characters of the sub-recipe's name; empty when s is out of range.
    std::string shortName;
    // shortName + "(SUB-RECIPE)", or InvalidItemText (s out of range), or
    // BadSubRecipeText (one of its lines names a number beyond its file).
    std::string lineText;
    // Set for both texts that mean "enter another number".
    bool badLine = false;
};

// Costs sub-recipe `s` (a recipe line holding -s). Reads sub-recipe s and the inventory
// items its lines name; lines after a bad one are not read.
SubRecipeCost subRecipeCost(double s, const IngredientFiles& files);

// The same for `sub`, a record of the sub-recipe file already read, with its inventory
// items read through `cache` (CostingCache::subRecipe keeps whole results).
SubRecipeCost subRecipeCost(const SubRecipe& sub, CostingCache& cache);

}  // namespace kv
