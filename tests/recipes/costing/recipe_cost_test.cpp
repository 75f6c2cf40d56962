/*
 * Adds up a recipe of 20 lines, each costing its amount times its unit cost, and gives each line's
 * share of the total in percent. Sub-recipe lines count like the others, and a total of 0 leaves
 * the shares at 0.
 */
#include "recipes/costing/recipe_cost.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(RecipeCost, LineCostsTotalAndShares) {
    std::vector<CostedLine> lines(20);
    lines[0] = {1, 4, "", 0.25f};     // 1.00
    lines[3] = {2, 0.5f, "", 6.0f};   // 3.00
    lines[7] = {-1, 1.5f, "", 0.8f};  // 1.20 (a sub-recipe)
    lines[9] = {9, 2, "", 0};         // an invalid line costs nothing
    RecipeCost c = recipeCost(lines);
    EXPECT_FLOAT_EQ(c.total, 5.2f);
    EXPECT_FLOAT_EQ(c.lineCosts[0], 1.0f);
    EXPECT_FLOAT_EQ(c.lineCosts[3], 3.0f);
    EXPECT_FLOAT_EQ(c.lineCosts[7], 1.2f);
    // 1.00 of 5.20 is about 19.23 percent.
    EXPECT_FLOAT_EQ(c.shares[0], 1.0f / 5.2f * 100);
    EXPECT_FLOAT_EQ(c.shares[3], 3.0f / 5.2f * 100);
    EXPECT_EQ(c.shares[9], 0);
    float sum = 0;
    for (float s : c.shares) sum += s;
    EXPECT_NEAR(sum, 100.0f, 1e-4);
}

TEST(RecipeCost, AnEmptyRecipeCostsNothingAndHasNoShares) {
    std::vector<CostedLine> lines(20);
    RecipeCost c = recipeCost(lines);
    EXPECT_EQ(c.total, 0);
    for (float s : c.shares) EXPECT_EQ(s, 0);
}

TEST(RecipeCost, LinesThatCancelOutLeaveNoShares) {
    std::vector<CostedLine> lines(20);
    // The costs 2.00 and -2.00 add up to 0, which no share can be divided by; the line costs
    // themselves are kept.
    lines[0] = {1, 1, "", 2.0f};
    lines[1] = {2, -1, "", 2.0f};
    RecipeCost c = recipeCost(lines);
    EXPECT_EQ(c.total, 0);
    EXPECT_EQ(c.shares[0], 0);
    EXPECT_EQ(c.lineCosts[1], -2.0f);
}

}  // namespace
}  // namespace kv
