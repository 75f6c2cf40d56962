// The printed reports of the recipe programs read each record of their files once,
// however often the records name the same items and sub-recipes (the sub-recipe listing
// reads a sub-recipe once more for its name where another one names it).
#include <gtest/gtest.h>

#include <functional>

#include "recipes/kv0601/batch_report.h"
#include "recipes/kv0602/sub_recipe_reports.h"
#include "recipes/kv0603/recipe_reports.h"
#include "recipes/recipe_store_fixture.h"
#include "support/counting_file_system.h"
#include "support/memory_printer.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using testing::batchOf;
using testing::CountingFileSystem;
using testing::ingredient;
using testing::MemoryPrinter;
using testing::RecipeStore;
using testing::TempDir;

// The files of the store, opened through one counting file system.
struct CountedFiles {
    // Must stay the first member: members are built in the order they are declared, and the views
    // below are opened through it.
    CountingFileSystem files;
    ViewFile<InventoryItem> inventory;
    ViewFile<SubRecipe> subRecipes;
    ViewFile<Recipe> recipes;
    ViewFile<BatchRecipe> batches;
    explicit CountedFiles(const TempDir& dir)
        : inventory(files, dir.file("KVDINVT.1")), subRecipes(files, dir.file("KVDSRECP.1")),
          recipes(files, dir.file("KVDRECP.1")), batches(files, dir.file("KVDBRECP.1")) {}
    // Makes a new object at each call, so a report begins without anything an earlier one has
    // looked up.
    IngredientFiles ingredients() const { return IngredientFiles(inventory, &subRecipes); }
};

TEST(RecipeReportReads, EachRecordIsReadOncePerReport) {
    TempDir dir;
    {
        // The inner block ends the life of the writing store before the counted files are opened
        // on the same folder.
        RecipeStore store(dir.path());
        store.add(ingredient("ONION", 1.60f, 16));
        store.add(ingredient("BUTTER", 2.40f, 2));
        // No line names item 3, so reading it would show as one inventory read too many.
        store.add(ingredient("NEVER NAMED", 1.00f, 1));
        store.add(ingredient("SAUCE (BAT)", 0, 1));
        // The two sub-recipes name each other. The reports have to come to an end despite the
        // circle, and without extra reads for it, except for the names in the sub-recipe listing.
        store.addSubRecipe("ONION SAUCE BASE", {{1, 2}, {2, 0.5}, {-2, 1}});
        store.addSubRecipe("BUTTER BASE", {{2, 1}, {1, 1}, {-1, 1}});
        for (int r = 1; r <= 30; ++r)
            store.addRecipe("SOUP " + std::to_string(r), {{1, 4}, {-1, 1.5}, {2, 1}, {-2, 1}, {-1, 2}});
        // Each batch names items 1 and 2 and makes item 4, so ten batches need three different
        // inventory records.
        for (int b = 1; b <= 10; ++b) store.batches.append(batchOf({{1, 1}, {2, 2}, {1, 3}}, 4, 10));
    }
    ReportHeading heading{ReportBanner::Company, "1", "12-22-2026", "10:30:05"};
    // The four counts are exact, not upper limits, and 0 means that the report must leave that
    // file alone. The sub-recipe listing expects 4: two records in turn, and each once more
    // because the other one names it.
    static const struct {
        const char* report;
        // The print functions differ in their files and in whether they take printer codes; the
        // wrappers give them one form, so a single loop can run them.
        std::function<void(Printer&, CountedFiles&, const ReportHeading&)> print;
        int recipes, subRecipes, inventory, batches;
    } cases[] = {
        {"recipe quick reference",
         [](Printer& out, CountedFiles& f, const ReportHeading& h) {
             printRecipeQuickReference(out, f.recipes, f.ingredients(), h);
         },
         30, 2, 2, 0},
        {"complete recipe listing",
         [](Printer& out, CountedFiles& f, const ReportHeading& h) {
             printCompleteRecipeListing(out, f.recipes, f.ingredients(), h, "");
         },
         30, 2, 2, 0},
        {"sub-recipe quick reference",
         [](Printer& out, CountedFiles& f, const ReportHeading& h) {
             printSubRecipeQuickReference(out, f.subRecipes, f.ingredients(), h);
         },
         0, 2, 2, 0},
        {"sub-recipe listing",
         [](Printer& out, CountedFiles& f, const ReportHeading& h) {
             printSubRecipeListing(out, f.subRecipes, f.ingredients(), h, "");
         },
         // Each sub-recipe in turn, and once more for its name where another names it.
         0, 4, 2, 0},
        {"batch report",
         [](Printer& out, CountedFiles& f, const ReportHeading& h) {
             printBatchReport(out, f.batches, f.ingredients(), h, "");
         },
         0, 0, 3, 10},
    };
    for (const auto& c : cases) {
        // Opened anew for each report, so the counts start at zero and do not add up over the
        // cases.
        CountedFiles f(dir);
        MemoryPrinter out;
        c.print(out, f, heading);
        // All four files are checked for each report, which also catches reads of a file it has no
        // use for.
        EXPECT_EQ(f.files.reads(dir.file("KVDRECP.1")), c.recipes) << c.report;
        EXPECT_EQ(f.files.reads(dir.file("KVDSRECP.1")), c.subRecipes) << c.report;
        EXPECT_EQ(f.files.reads(dir.file("KVDINVT.1")), c.inventory) << c.report;
        EXPECT_EQ(f.files.reads(dir.file("KVDBRECP.1")), c.batches) << c.report;
    }
}

}  // namespace
}  // namespace kv
