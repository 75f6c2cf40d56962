// The two printed reports of the sub-recipe program: the complete sub-recipe listing
// (every sub-recipe with its lines in two columns on a wide page, a sub-recipe inside it
// shown but not costed) and the quick reference (one line per sub-recipe with its cost).
// Both only read the files, each record once at most, and print through the printer
// they are given.
#pragma once

#include <string_view>

#include "platform/printer.h"
#include "recipes/costing/ingredient_files.h"
#include "recipes/reports/report_heading.h"
#include "store/recipe_records.h"
#include "store/view_file.h"

namespace kv {

// Prints the complete sub-recipe listing: the printer codes' first three characters,
// pages of sub-recipes in two columns (one never split over a page), each closed by an
// empty line and its cost line, then a form feed and the printer codes' characters 4-6.
void printSubRecipeListing(Printer& out, const ViewFile<SubRecipe>& subRecipes, const IngredientFiles& ingredients,
                           const ReportHeading& heading, std::string_view printerCodes);

// Prints the sub-recipe quick reference: every sub-recipe with a line, its cost from its
// inventory lines (lines naming sub-recipes add nothing), 56 to a page, every page
// heading beginning with a form feed, a closing form feed.
void printSubRecipeQuickReference(Printer& out, const ViewFile<SubRecipe>& subRecipes,
                                  const IngredientFiles& ingredients, const ReportHeading& heading);

}  // namespace kv
