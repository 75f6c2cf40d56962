#include "recipes/costing/price_figures.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(PriceFigures, ProfitAndCostPercentage) {
    static const struct {
        float cost, price, profit, percent;
    } cases[] = {
        {1.50f, 5.00f, 3.50f, 30.0f},
        {1.50f, 1.00f, -0.50f, 0.0f},   // costs more than it sells for
        {0.00f, 4.00f, 4.00f, 0.0f},    // nothing to cost
        {2.00f, 0.00f, -2.00f, 0.0f},   // no price
        {2.00f, 2.00f, 0.00f, 0.0f},    // the price must be above the cost
        {-1.00f, 4.00f, 5.00f, 0.0f},   // a negative cost has no percentage
    };
    for (const auto& c : cases) {
        PriceFigures f = priceFigures(c.cost, c.price);
        EXPECT_FLOAT_EQ(f.profit, c.profit) << c.cost << " " << c.price;
        EXPECT_FLOAT_EQ(f.costPercentage, c.percent) << c.cost << " " << c.price;
    }
}

TEST(PriceFigures, WantedPriceFromEachFigure) {
    static const struct {
        WantedFigure wanted;
        float cost, value, price;
    } cases[] = {
        {WantedFigure::Price, 1.50f, 4.25f, 4.25f},
        {WantedFigure::Profit, 1.50f, 2.0f, 3.50f},
        {WantedFigure::Profit, 1.50f, -2.0f, -0.50f},
        {WantedFigure::CostPercentage, 1.50f, 25.0f, 6.00f},
        {WantedFigure::CostPercentage, 2.00f, 40.0f, 5.00f},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(hasWantedPrice(c.wanted, c.value));
        EXPECT_FLOAT_EQ(wantedPrice(c.wanted, c.cost, c.value), c.price) << c.value;
    }
    // The new price is then judged like any other.
    PriceFigures f = priceFigures(2.00f, wantedPrice(WantedFigure::CostPercentage, 2.00f, 40.0f));
    EXPECT_FLOAT_EQ(f.profit, 3.0f);
    EXPECT_FLOAT_EQ(f.costPercentage, 40.0f);
}

TEST(PriceFigures, ACostPercentageOfZeroHasNoPrice) {
    EXPECT_FALSE(hasWantedPrice(WantedFigure::CostPercentage, 0.0f));
    EXPECT_TRUE(hasWantedPrice(WantedFigure::Price, 0.0f));
    EXPECT_TRUE(hasWantedPrice(WantedFigure::Profit, 0.0f));
}

}  // namespace
}  // namespace kv
