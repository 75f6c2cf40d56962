/*
 * Prints the two sub-recipe reports into memory and compares them line by line with expected text.
 * ReportStore holds the data, and its listing and quickReference methods use a new printer for
 * each call, so one report never runs into the next. The two heading functions give the expected
 * top of a page, and the tests join them with the expected rows. A change in column widths or page
 * length therefore has to be made here as well.
 */
#include "recipes/kv0602/sub_recipe_reports.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "recipes/recipe_store_fixture.h"
#include "support/memory_printer.h"
#include "support/temp_dir.h"

namespace kv {
namespace {

using testing::joined;
using testing::MemoryPrinter;

const std::string Rule(131, '-');

struct ReportStore : testing::ReportFixture {
    ReportStore() {
        store.addOnionButterCream();
    }
    // Record 2 gathers the unusual lines: a nested sub-recipe, number 9 beyond the inventory, and
    // a portion of zero, which the listing leaves out. Record 3 is blank and is not printed.
    // Record 4 repeats the name of record 2, so the ditto marks must work across the skipped
    // record.
    void addSubRecipes() {
        store.addSubRecipe("ONION SAUCE BASE", {{1, 2}, {2, 0.5}});
        store.addSubRecipe("CREAMY ONION SAUCE", {{-1, 1}, {3, 2}, {9, 1}, {2, 0}});
        store.addSubRecipe("", {});
        store.addSubRecipe("CREAMY ONION SAUCE", {{2, 1}, {-7, 1}});
    }

    std::vector<std::string> listing(std::string_view codes = "") {
        MemoryPrinter out;
        printSubRecipeListing(out, store.subRecipes, ingredients(), heading, codes);
        return out.lines();
    }
    std::vector<std::string> quickReference() {
        MemoryPrinter out;
        printSubRecipeQuickReference(out, store.subRecipes, ingredients(), heading);
        return out.lines();
    }
};

// The rule is not among these five lines, because the listing prints it per sub-recipe and omits
// it when the name repeats. The time here has no seconds, unlike the quick reference.
std::vector<std::string> listingHeading() {
    return {"12-22-2026" + std::string(28, ' ') + "V A R N E L L O  H O S P I T A L I T Y  S O F T W A R E" +
                std::string(28, ' ') + "10:30 ",
            std::string(28, ' ') + "                         ***  SUB-RECIPE REPORT ***",
            std::string(28, ' ') + "                                STORE # 7",
            "",
            "ITEM NO. RECIPE NAME        INGRED.NO.  INGREDIENT            PORTION     COST   INGRED.NO   "
            "INGREDIENT            PORTION     COST"};
}

// Begins with the form feed, unlike the listing heading, so the same lines also serve as the page
// break between two pages.
std::vector<std::string> quickHeading(
    const std::string& banner = "    V A R N E L L O  H O S P I T A L I T Y  S O F T W A R E    ") {
    return {"\f",
            "12-22-2026" + banner + "10:30:05",
            "       ***  SUB-RECIPE QUICK REFERENCE REPORT ***",
            "                       STORE # 7",
            "   Recipe Number  Recipe Name            Total Cost",
            "   ------------------------------------------------"};
}

TEST(SubRecipeListing, TwoColumnsNestedSubRecipesAndTheCostLines) {
    ReportStore s;
    s.addSubRecipes();
    // ONION costs 0.10 and BUTTER 1.20 a unit, so record 1 comes to 2 x 0.10 + 0.5 x 1.20 = 0.80.
    // A row holds two ingredients; the three printed for record 2 leave the right column open, and
    // its cost then follows without an empty line.
    EXPECT_EQ(s.listing(),
              joined({listingHeading(),
                      {
                          Rule,
                          "  001    ONION SAUCE BASE         1     ONION                2.000 OZ    0.200 |       2     "
                          "BUTTER               0.500 TB    0.600",
                          // The last row was complete: an empty line before the cost.
                          "",
                          "COST      :   0.80  ",
                          Rule,
                          // A sub-recipe inside: its negative number, the name ending in
                          // [SUB], "**" and no cost; a number beyond the inventory costs 0.
                          "  002    CREAMY ONION SAU        -1     ONION SAUCE B[SUB]   1.000 **    0.000 |       3     "
                          "CREAM                2.000 CP    0.000",
                          "            ''                    9     ****INVALID ITEM**   1.000       0.000 |    ",
                          "COST      :   0.00  ",
                          // The same name again: ditto marks, no rule.
                          "  004       ''                    2     BUTTER               1.000 TB    1.200 |      -7     "
                          "****INVALID ITEM**   1.000       0.000",
                          "",
                          "COST      :   1.20  ",
                          "\f",
                      }}));
}

TEST(SubRecipeListing, ASubRecipeThatWouldNotFitStartsANewPage) {
    ReportStore s;
    // Twenty lines in two columns fill ten rows.
    testing::Lines twenty(20, {1, 1});
    for (int k = 1; k <= 4; ++k) s.store.addSubRecipe("SAUCE " + std::to_string(k), twenty);
    std::vector<std::string> lines = s.listing();
    // The heading counts 8 and each sub-recipe 12 (ten rows, the empty line and its
    // cost): 20, 32, 44; the fourth (44 + 20 + 5 > 62) starts a new page.
    auto page = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(page, lines.end());
    // This is an index into the printed lines, not the page count of the report: five heading
    // lines, then for each of three sub-recipes a rule, ten rows, the empty line and the cost,
    // which gives 5 + 39 = 44.
    EXPECT_EQ(page - lines.begin(), 5 + 3 * (1 + 10 + 2));
    EXPECT_EQ(std::vector<std::string>(page + 1, page + 6), listingHeading());
    // page[0] is the form feed, 1 to 5 the heading and 6 the rule, so the first row of the fourth
    // sub-recipe is page[7].
    EXPECT_EQ(page[7].substr(0, 20), "  004    SAUCE 4    ");
    EXPECT_EQ(lines.back(), "\f");
}

TEST(SubRecipeQuickReference, OneLinePerSubRecipeWithItsInventoryCost) {
    ReportStore s;
    s.addSubRecipes();
    // The blank record 3 is skipped, yet record 4 keeps its own number. Names have 18 columns
    // here, where the listing cuts them to 16.
    EXPECT_EQ(s.quickReference(), joined({quickHeading(),
                                          {
                                              "          1       ONION SAUCE BASE           0.80  ",
                                              "          2       CREAMY ONION SAUCE         0.00  ",
                                              "          4       CREAMY ONION SAUCE         1.20  ",
                                              "\f",
                                          }}));
    s.heading.banner = ReportBanner::Product;
    EXPECT_EQ(s.quickReference()[1], "12-22-2026    B r e v a n t i x  S y s t e m  R e p o r t    10:30:05");
}

TEST(SubRecipeQuickReference, SeventySubRecipesPrintTwoPages) {
    ReportStore s;
    for (int r = 1; r <= 70; ++r) s.store.addSubRecipe("S" + std::to_string(r), {{2, 0.5}});
    std::vector<std::string> expected = quickHeading();
    for (int r = 1; r <= 70; ++r) {
        char line[64];
        std::snprintf(line, sizeof line, "        %3d       %-18s         0.60  ", r, ("S" + std::to_string(r)).c_str());
        expected.push_back(line);
        // A page takes 56 sub-recipes, so the heading comes again before number 57 and the second
        // page holds the remaining 14.
        if (r == 56) expected = joined({expected, quickHeading()});
    }
    expected.push_back("\f");
    EXPECT_EQ(s.quickReference(), expected);
}

}  // namespace
}  // namespace kv
