// What the number on a sub-recipe line and on a batch recipe line names, with its text
// and unit cost, as the sub-recipe and batch screens load and enter them. (A recipe
// line's number is costed by costRecipeIngredient.)
#pragma once

#include "recipes/costing/ingredient_files.h"
#include "recipes/costing/recipe_cost.h"

namespace kv {

// A line of sub-recipe `ownNumber`: 0 is empty; an inventory item gives its name (18) +
// recipe unit label (2) and its recipe unit cost; another sub-recipe -s gives the first
// 15 characters of its name + "[SUB] " and costs 0 (sub-recipes inside sub-recipes add
// nothing); a number beyond either file, and the sub-recipe's own number, are Invalid
// with InvalidItemText.
RecipeLineCost costSubRecipeIngredient(double n, int ownNumber, const IngredientFiles& files);

// A line of a batch recipe: 0 is empty; an inventory item gives its name (18) + inventory
// unit label (2) and its batch unit cost; a negative number or one beyond KVDINVT is
// Invalid with InvalidBatchItemText.
RecipeLineCost costBatchIngredient(double n, const IngredientFiles& files);

}  // namespace kv
