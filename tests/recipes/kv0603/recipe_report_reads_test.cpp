// The printed reports read each record of their files once, however often the recipes
// name the same items and sub-recipes.
#include <gtest/gtest.h>

#include "recipes/kv0603/recipe_reports.h"
#include "recipes/recipe_store_fixture.h"
#include "support/counting_file_system.h"
#include "support/memory_printer.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using testing::CountingFileSystem;
using testing::ingredient;
using testing::MemoryPrinter;
using testing::RecipeStore;
using testing::TempDir;

// Both reports run over the same files with the reads counted, so going back to the file at each
// recipe line would show as a higher count.
TEST(RecipeReportReads, EachRecordIsReadOncePerReport) {
    TempDir dir;
    {
        RecipeStore store(dir.path());
        store.add(ingredient("ONION", 1.60f, 16));
        store.add(ingredient("BUTTER", 2.40f, 2));
        // No recipe or sub-recipe line uses item 3, so a report that loaded the whole inventory
        // would read 3 records instead of 2.
        store.add(ingredient("NEVER NAMED", 1.00f, 1));
        store.addSubRecipe("ONION SAUCE BASE", {{1, 2}, {2, 0.5}});
        store.addSubRecipe("BUTTER BASE", {{2, 1}, {1, 1}});
        // Negative numbers name sub-recipes. 30 recipes of 5 lines make 150 lines to look up, yet
        // they lead to just two sub-recipes and two items.
        for (int r = 1; r <= 30; ++r)
            store.addRecipe("SOUP " + std::to_string(r), {{1, 4}, {-1, 1.5}, {2, 1}, {-2, 1}, {-1, 2}});
    }
    ReportHeading heading{ReportBanner::Company, "1", "12-22-2026", "10:30:05"};
    for (int report = 0; report < 2; ++report) {
        // New counters and new ingredient files for each report keep the second from gaining by
        // what the first has read.
        CountingFileSystem files;
        ViewFile<InventoryItem> inventory(files, dir.file("KVDINVT.1"));
        ViewFile<SubRecipe> subRecipes(files, dir.file("KVDSRECP.1"));
        ViewFile<Recipe> recipes(files, dir.file("KVDRECP.1"));
        IngredientFiles ingredients(inventory, &subRecipes);
        MemoryPrinter out;
        if (report == 0) {
            printRecipeQuickReference(out, recipes, ingredients, heading);
        } else {
            printCompleteRecipeListing(out, recipes, ingredients, heading, "");
        }
        EXPECT_EQ(files.reads(dir.file("KVDRECP.1")), 30) << report;
        EXPECT_EQ(files.reads(dir.file("KVDSRECP.1")), 2) << report;
        EXPECT_EQ(files.reads(dir.file("KVDINVT.1")), 2) << report;
    }
}

}  // namespace
}  // namespace kv
