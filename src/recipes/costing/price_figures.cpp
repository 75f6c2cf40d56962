/*
 * Converts between price, profit and cost percentage for a given recipe cost.
 */
#include "recipes/costing/price_figures.h"

namespace kv {

PriceFigures priceFigures(float recipeCost, float price) {
    PriceFigures f;
    f.profit = price - recipeCost;
    // A cost of 2 at price 8 gives 25; the test also keeps a zero price out of the division.
    if (recipeCost > 0 && price > recipeCost) f.costPercentage = recipeCost / price * 100.0f;
    return f;
}

float wantedPrice(WantedFigure wanted, float recipeCost, float value) {
    switch (wanted) {
    case WantedFigure::Price:
        return value;
    case WantedFigure::Profit:
        return recipeCost + value;
    case WantedFigure::CostPercentage:
        // A cost of 2 at 25 percent gives 8.
        return recipeCost / value * 100.0f;
    }
    return value;
}

bool hasWantedPrice(WantedFigure wanted, float value) {
    return !(wanted == WantedFigure::CostPercentage && value == 0);
}

}  // namespace kv
