// The two printed reports of the recipe program: the complete recipe listing (every
// recipe with its lines, portions and costs in two columns on a wide page) and the quick
// reference report (one line per recipe with its cost). Both only read the files and
// print through the printer they are given; neither touches the screen. Each reads every
// record of the files once at most, whatever the recipes name.
#pragma once

#include <string_view>

#include "platform/printer.h"
#include "recipes/costing/ingredient_files.h"
#include "recipes/reports/report_heading.h"
#include "store/recipe_records.h"
#include "store/view_file.h"

namespace kv {

// Prints the quick reference report of every recipe in `recipes`: a page heading (each
// beginning with a form feed) every 56 recipe lines, recipes with twenty empty lines and
// recipes with an invalid or bad sub-recipe left out, a closing form feed.
void printRecipeQuickReference(Printer& out, const ViewFile<Recipe>& recipes, const IngredientFiles& ingredients,
                               const ReportHeading& heading);

// Prints the complete recipe listing: the printer codes' first three characters, pages
// of recipes in two columns (a recipe is never split over a page), each recipe closed by
// its cost line, then a form feed and the printer codes' characters 4 to 6. An invalid
// or bad sub-recipe line is left out and adds nothing.
void printCompleteRecipeListing(Printer& out, const ViewFile<Recipe>& recipes, const IngredientFiles& ingredients,
                                const ReportHeading& heading, std::string_view printerCodes);

}  // namespace kv
