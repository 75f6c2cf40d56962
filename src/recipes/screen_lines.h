// The twenty ingredient lines of the record a recipe screen shows (recipe, sub-recipe or
// batch), as the screen holds them while the record is shown and edited: loaded from
// the record with the screen's costing rule, painted on rows 3 to 22 with the screen's
// picture, costed, and put back into the record for a save.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "common/context.h"
#include "recipes/costing/recipe_cost.h"
#include "store/recipe_records.h"

namespace kv {

// The row of line i.
inline int lineRow(int i) { return i + 2; }

class ScreenLines {
public:
    // Loads the lines of `record`; `cost` says what a line's number names.
    void load(const IngredientRecord& record, const std::function<RecipeLineCost(double n)>& cost);
    // Paints every line from column 1 with `picture`, filled with the line number, the
    // ingredient number, the text and the portion.
    void paint(Context& ctx, std::string_view picture) const;
    // The costs of the lines; each line's cost is written on its row at `column` with
    // `picture`.
    RecipeCost paintCosts(Context& ctx, int column, std::string_view picture) const;
    // Puts the numbers and portions (in thousandths, rounded) into `record`.
    void storeInto(IngredientRecord& record) const;

    // Line i, 1 to 20.
    CostedLine& operator[](int i) { return lines_[static_cast<size_t>(i - 1)]; }
    const CostedLine& operator[](int i) const { return lines_[static_cast<size_t>(i - 1)]; }

private:
    std::array<CostedLine, RecipeLines> lines_{};
};

}  // namespace kv
