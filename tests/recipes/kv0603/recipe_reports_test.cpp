/*
 * Prints the two recipe reports from a small temporary store into a memory printer and compares
 * the result line by line with expected pages built here. Records get their numbers from the order
 * in which they are added, and recipe lines refer to those numbers, so the order of the add calls
 * matters. Costs run from the inventory through the sub-recipes to the recipes, which means that a
 * changed item price moves many expected figures. Heading helpers supply the parts that pages
 * share, and the tests add recipe rows, page breaks and printer codes.
 */
#include "recipes/kv0603/recipe_reports.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "recipes/recipe_store_fixture.h"
#include "support/temp_dir.h"
#include "support/memory_printer.h"

namespace kv {
namespace {

using testing::ingredient;
using testing::joined;
using testing::Lines;
using testing::MemoryPrinter;

const std::string Rule(131, '-');
const std::string ListingColumns =
    "ITEM NO. ITEM NAME          INGRED.NO.  INGREDIENT            PORTION     COST   INGRED.NO   "
    "INGREDIENT            PORTION     COST";

// The constructor fixes the numbers the tests rely on: items ONION 1, BUTTER 2 and CREAM 3, then
// two sub-recipes, named in recipe lines as -1 and -2. A sub-recipe added by a test starts at 3.
struct ReportStore : testing::ReportFixture {
    ReportStore() {
        store.addOnionButterCream();
        // 2 x 0.10 for ONION and 0.5 x 1.20 for BUTTER.
        store.addSubRecipe("ONION SAUCE BASE", {{1, 2}, {2, 0.5}});  // 0.80
        store.addSubRecipe("BROKEN", {{1, 1}, {9, 1}});              // a line beyond the inventory
    }

    // The small store of the golden reports: recipes 1 to 6.
    void addRecipes() {
        // 4 x 0.10 + 1.5 x 0.80 + 0.25 x 1.20 = 1.90, mixing items with a sub-recipe.
        store.addRecipe("FRENCH ONION SOUP", {{1, 4}, {-1, 1.5}, {2, 0.25}});
        // Takes number 2 but has no lines, so both reports pass over it and go from 1 to 3.
        store.addRecipe("", {});
        store.addRecipe("FRENCH ONION SOUP", {{2, 1}});
        store.addRecipe("BAD SAUCE DISH", {{1, 1}, {-2, 1}, {7, 2}});
        store.addRecipe("ZERO PORTION", {{1, 0}});
        // The name is filled up to 18 places with character 0, which must print as blanks. The
        // unused line in the middle must not end the recipe: CREAM adds 0 and ONION 12.5 x 0.10 =
        // 1.25.
        store.addRecipe(std::string("SOUP") + std::string(14, '\0'), {{3, 1}, {0, 0}, {1, 12.5}});
    }


    std::vector<std::string> quickReference() {
        MemoryPrinter out;
        printRecipeQuickReference(out, store.recipes, ingredients(), heading);
        return out.lines();
    }
    std::vector<std::string> listing(std::string_view codes = "") {
        MemoryPrinter out;
        printCompleteRecipeListing(out, store.recipes, ingredients(), heading, codes);
        return out.lines();
    }
};

// Here the form feed belongs to the heading and comes before the first page too, and the time is
// printed with its seconds.
std::vector<std::string> quickHeading(const std::string& banner = " V A R N E L L O  H O S P I T A L I T Y  S O F T W A R E ") {
    return {"\f",
            "12-22-2026" + banner + "10:30:05",
            "        *** RECIPE QUICK REFERENCE REPORT ***",
            "                     STORE # 7",
            "   Recipe Number  Recipe Name            Total Cost",
            "   ------------------------------------------------"};
}

// This heading has no form feed of its own, so a test with a page break has to put one in front of
// it. The time stops at the minutes.
std::vector<std::string> listingHeading() {
    return {"12-22-2026" + std::string(28, ' ') + "V A R N E L L O  H O S P I T A L I T Y  S O F T W A R E" +
                std::string(28, ' ') + "10:30 ",
            std::string(28, ' ') + "                         ***  RECIPE REPORT ***",
            std::string(28, ' ') + "                                STORE # 7",
            "",
            ListingColumns};
}

TEST(QuickReference, OneLinePerRecipeWithItsCost) {
    ReportStore s;
    s.addRecipes();
    EXPECT_EQ(s.quickReference(), joined({quickHeading(),
                                          {
                                              "          1       FRENCH ONION SOUP          1.90  ",
                                              "          3       FRENCH ONION SOUP          1.20  ",
                                              // 4 is left out: its second line is a bad sub-recipe
                                              "          5       ZERO PORTION               0.00  ",
                                              "          6       SOUP                       1.25  ",
                                              "\f",
                                          }}));
}

TEST(QuickReference, APageHoldsFiftySixRecipes) {
    ReportStore s;
    for (int r = 1; r <= 57; ++r) s.store.addRecipe("R" + std::to_string(r), {{1, 1}});
    std::vector<std::string> expected = quickHeading();
    for (int r = 1; r <= 57; ++r) {
        char line[64];
        std::snprintf(line, sizeof line, "        %3d       %-18s       %6.2f  ", r, ("R" + std::to_string(r)).c_str(), 0.10);
        expected.push_back(line);
        // The second heading is due only because recipe 57 follows. The parts are copied into a
        // new vector before the assignment, so using expected on both sides works.
        if (r == 56) expected = joined({expected, quickHeading()});
    }
    expected.push_back("\f");
    EXPECT_EQ(s.quickReference(), expected);
}

// Recipes without lines leave no row, rule or cost behind, but the heading and the closing form
// feed are still printed.
TEST(QuickReference, OnlyTheHeadingWhenEveryRecipeIsEmpty) {
    ReportStore s;
    s.store.addRecipe("NOTHING", {});
    s.store.addRecipe("NOTHING EITHER", {});
    EXPECT_EQ(s.quickReference(), joined({quickHeading(), {"\f"}}));
    EXPECT_EQ(s.listing(), joined({listingHeading(), {"\f"}}));
}

TEST(QuickReference, TheProductBanner) {
    ReportStore s;
    s.heading.banner = ReportBanner::Product;
    EXPECT_EQ(s.quickReference(), joined({quickHeading("  B r e v a n t i x  S y s t e m  R e p o r t  "), {"\f"}}));
    std::vector<std::string> listing = s.listing();
    // The shorter banner gets wider margins so that the time stays in its column: 10 + 34 + 43 +
    // 34 + 6 = 127, the same as 10 + 28 + 55 + 28 + 6 for the company banner.
    EXPECT_EQ(listing[0], "12-22-2026" + std::string(34, ' ') + "B r e v a n t i x  S y s t e m  R e p o r t" +
                              std::string(34, ' ') + "10:30 ");
    EXPECT_EQ(listing[0].size(), 127u);
}

TEST(CompleteListing, TwoColumnsDittoMarksAndLeftOutLines) {
    ReportStore s;
    s.addRecipes();
    // The printer codes' first three characters come before the heading, the last three
    // after the closing form feed.
    std::vector<std::string> heading = listingHeading();
    // The code is sent without a line end, so it shares the first line with the date.
    heading[0] = "\x1B\x0F!" + heading[0];
    // Lines fill the left column, then the right, and an odd last one leaves the right side empty.
    // A line that is left out takes no place: in recipe 4 item 7 moves up beside ONION. Sub-recipe
    // names are cut to nine characters to make room for the mark. Recipe 3 counts as a repeat of
    // recipe 1 although the empty recipe 2 lies between them.
    EXPECT_EQ(s.listing("\x1B\x0F!\x1B\x12?"),
              joined({heading,
                      {
                          Rule,
                          "  001    FRENCH ONION SOU        1      ONION                4.000 OZ    0.400 |     -1      "
                          "ONION SAU*SUB-RECP   1.500       1.200",
                          "            ''                   2      BUTTER               0.250 TB    0.300 |    ",
                          "COST      :   1.90  ",
                          // The same name again: ditto marks, no rule.
                          "  003       ''                   2      BUTTER               1.000 TB    1.200 |    ",
                          "COST      :   1.20  ",
                          // The bad sub-recipe line is missing and adds nothing; an item beyond
                          // the inventory costs 0.
                          Rule,
                          "  004    BAD SAUCE DISH          1      ONION                1.000 OZ    0.100 |      7      "
                          "****INVALID ITEM**   2.000       0.000",
                          "COST      :   0.10  ",
                          // A used line with no portion prints nothing but the cost.
                          "COST      :   0.00  ",
                          Rule,
                          "  006    SOUP                    3      CREAM                1.000 CP    0.000 |      1      "
                          "ONION               12.500 OZ    1.250",
                          "COST      :   1.25  ",
                          "\f",
                          "\x1B\x12?",
                      }}));
}

TEST(CompleteListing, ARecipeThatWouldNotFitStartsANewPage) {
    ReportStore s;
    Lines twenty(20, {1, 1});
    for (const char* name : {"ONE", "TWO", "THREE"}) s.store.addRecipe(name, twenty);
    // The smallest recipe that breaks the page. With 13 lines the sum below would be 44 + 13 + 5 =
    // 62, which is not over the limit. The sum takes the 14 lines, not the 7 rows they print in.
    s.store.addRecipe("FOUR", Lines(14, {2, 1}));
    const std::string row =
        "ONION                1.000 OZ    0.100 |      1      ONION                1.000 OZ    0.100";
    const std::string butterRow =
        "BUTTER               1.000 TB    1.200 |      2      BUTTER               1.000 TB    1.200";
    // Builds the block of a recipe whose lines are all alike: a rule, the rows of two ingredients
    // each, and the cost, so rows is half the number of lines. The name may have at most 16
    // characters, or the padding length would wrap around.
    auto recipe = [&](const std::string& number, const std::string& name, int n, const std::string& rowText,
                      int rows, const std::string& cost) {
        std::vector<std::string> lines = {Rule, "  " + number + "    " + name + std::string(16 - name.size(), ' ') +
                                                    "        " + std::to_string(n) + "      " + rowText};
        for (int k = 2; k <= rows; ++k)
            lines.push_back("            ''                   " + std::to_string(n) + "      " + rowText);
        // The cost must come in already padded to six places: 20 x 0.10 gives "  2.00" and 14 x
        // 1.20 gives " 16.80".
        lines.push_back("COST      : " + cost + "  ");
        return lines;
    };
    // The heading counts 8, each recipe of 20 lines 10 rows and 2: 20, 32, 44; then
    // 44 + 14 lines + 5 > 62.
    std::vector<std::string> expected =
        joined({listingHeading(), recipe("001", "ONE", 1, row, 10, "  2.00"), recipe("002", "TWO", 1, row, 10, "  2.00"),
                recipe("003", "THREE", 1, row, 10, "  2.00"), {"\f"}, listingHeading(),
                recipe("004", "FOUR", 2, butterRow, 7, " 16.80"), {"\f"}});
    EXPECT_EQ(s.listing(), expected);
}

// Only the characters set are sent as printer codes (the block fills a shorter "before"
// code with character 0), and a sub-recipe's short name ends where its stored name ends.
TEST(CompleteListing, PrinterCodesAsSetAndShortNamesCutWhereTheNameEnds) {
    // Three letters and 15 characters 0, so the cut to nine places reaches past the end of the
    // name.
    ReportStore s;
    s.store.addSubRecipe("HOT" + std::string(15, '\0'), {{1, 1}});  // sub-recipe 3
    s.store.addRecipe("CHILI", {{-3, 1}});
    // Codes with a character 0 inside need their length given, or the string would stop there. In
    // the second case the first three characters leave \x0F to send before the report, and the
    // fourth, \x12, is sent after it.
    struct Case {
        std::string codes, before, after;
    } cases[] = {
        {"\x0F", "\x0F", ""},
        {std::string("\x0F\0\0\x12", 4), "\x0F", "\x12"},
        {std::string("\0\0\0\x12", 4), "", "\x12"},
        {std::string("\x1BW\0\x1BW\0", 6), "\x1BW", "\x1BW"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        MemoryPrinter out;
        printCompleteRecipeListing(out, s.store.recipes, s.ingredients(), s.heading, c.codes);
        // The date must follow the code directly, so ten more characters are compared.
        EXPECT_EQ(out.output().substr(0, c.before.size() + 10), c.before + "12-22-2026") << c.codes.size();
        // Three more than the code: the form feed and its line end, after which the closing code
        // stands without one.
        EXPECT_EQ(out.output().substr(out.output().size() - c.after.size() - 3), "\f\r\n" + c.after) << c.codes.size();
        EXPECT_EQ(out.output().find('\0'), std::string::npos) << c.codes.size();
        // Row 6 comes after five heading lines and the rule. HOT is padded to nine places before
        // the mark.
        EXPECT_EQ(out.lines().at(6),
                  "  001    CHILI                  -3      HOT      *SUB-RECP   1.000       0.100 |    ");
    }
}

}  // namespace
}  // namespace kv
