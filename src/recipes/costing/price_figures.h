// What a recipe's menu item earns: the profit and cost percentage of a price against the
// recipe cost, and the what-if price the inquiry works out from one wanted figure. All in
// single precision, never rounded here (the pictures round what is shown).
#pragma once

namespace kv {

struct PriceFigures {
    float profit = 0;          // price - recipe cost; negative when the recipe costs more
    float costPercentage = 0;  // recipe cost / price x 100, or 0 (see priceFigures)
};

// Profit and cost percentage of `price` for a recipe costing `recipeCost`. The cost
// percentage is 0 unless the recipe cost is above 0 and the price above the recipe cost.
PriceFigures priceFigures(float recipeCost, float price);

// The figure the operator enters in the inquiry.
enum class WantedFigure {
    Price,           // the price itself
    Profit,          // price = recipe cost + profit
    CostPercentage,  // price = recipe cost / percentage x 100
};

// The price that gives `wanted` = `value` for a recipe costing `recipeCost`. A cost
// percentage of 0 has no price: the caller must refuse it first (see hasWantedPrice).
float wantedPrice(WantedFigure wanted, float recipeCost, float value);

// False for the one entry no price answers: a cost percentage of 0.
bool hasWantedPrice(WantedFigure wanted, float value);

}  // namespace kv
