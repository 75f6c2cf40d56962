// The cost of a recipe from its twenty lines as a program holds them: each line's cost
// (unit cost x portion), their sum, and each line's share of it. Also what costing makes
// of the number on a recipe line: an inventory item, a sub-recipe, or a number that must
// be entered again. The sub-recipe and batch screens hold their lines the same way.
#pragma once

#include <array>
#include <span>
#include <string>

#include "recipes/costing/ingredient_files.h"

namespace kv {

class CostingCache;

inline constexpr int RecipeLines = 20;

// One ingredient line of the record on a screen.
struct CostedLine {
    float ingredient = 0;  // a whole number: inventory item n, sub-recipe -n, 0 = empty
    float portion = 0;     // stored thousandths / 1000
    std::string text;      // shown beside the number (22 columns)
    float unitCost = 0;    // cost of one unit of the portion; 0 for an empty or bad line

    float cost() const { return unitCost * portion; }
};

// What a recipe line's number names.
enum class LineStatus {
    Empty,         // 0
    Inventory,     // an inventory item
    SubRecipe,     // a sub-recipe, costed whole
    Invalid,       // beyond the inventory or the sub-recipe file
    BadSubRecipe,  // a sub-recipe one of whose lines is beyond its files
};

struct RecipeLineCost {
    LineStatus status = LineStatus::Empty;
    // 0 for an empty or invalid number; for a bad sub-recipe, what its lines before the
    // bad one added, as the sub-recipe rule leaves it.
    float unitCost = 0;
    // The line text: empty; item name (18) + " " + recipe unit label (2); sub-recipe
    // short name + "(SUB-RECIPE)"; InvalidItemText; BadSubRecipeText.
    std::string text;

    // Invalid and bad numbers make the operator enter another number.
    bool mustReenter() const { return status == LineStatus::Invalid || status == LineStatus::BadSubRecipe; }
};

// Costs the number `n` of a recipe line (a whole number) against the files: reads the
// inventory item or the sub-recipe (and its items) it names.
RecipeLineCost costRecipeIngredient(double n, const IngredientFiles& files);
// The same, reading through `cache` (for a screen or run that costs many lines).
RecipeLineCost costRecipeIngredient(double n, CostingCache& cache);

struct RecipeCost {
    std::array<float, RecipeLines> lineCosts{};
    float total = 0;  // line cost 1 + ... + line cost 20, added in that order
    // line cost / total x 100, or 0 for every line when the total is 0.
    std::array<float, RecipeLines> shares{};
};

// The costs of up to 20 lines from the unit costs they hold (nothing is read).
RecipeCost recipeCost(std::span<const CostedLine> lines);

}  // namespace kv
