/*
 * Copies a record's lines into an editable array and back, and paints them from that array. Edits
 * stay on the screen side until storeInto() is called, and costs are worked out afresh from the
 * current lines at each paintCosts() call, so it must run again after an edit.
 */
#include "recipes/screen_lines.h"

#include "common/print_picture.h"
#include "common/screen_text.h"
#include "recipes/line_entry.h"

namespace kv {

void ScreenLines::load(const IngredientRecord& record, const std::function<RecipeLineCost(double n)>& cost) {
    for (int i = 1; i <= RecipeLines; ++i) {
        IngredientLine stored = record.line(i);
        // Called for unused lines as well, so `cost` must accept their number.
        RecipeLineCost costed = cost(stored.ingredient);
        (*this)[i] = CostedLine{static_cast<float>(stored.ingredient), stored.portion(), costed.text, costed.unitCost};
    }
}

void ScreenLines::paint(Context& ctx, std::string_view picture) const {
    for (int i = 1; i <= RecipeLines; ++i) {
        const CostedLine& l = (*this)[i];
        writeAt(ctx, lineRow(i), 1, formatPicture(picture, {i, l.ingredient, l.text, l.portion}));
    }
}

RecipeCost ScreenLines::paintCosts(Context& ctx, int column, std::string_view picture) const {
    RecipeCost cost = recipeCost(lines_);
    for (int i = 1; i <= RecipeLines; ++i)
        writeAt(ctx, lineRow(i), column, formatPicture(picture, {cost.lineCosts[static_cast<size_t>(i - 1)]}));
    return cost;
}

void ScreenLines::storeInto(IngredientRecord& record) const {
    // Every line is written, so one cleared on the screen also replaces its old contents in the
    // record.
    for (int i = 1; i <= RecipeLines; ++i) {
        record.setIngredient(i, storedIngredient((*this)[i].ingredient));
        record.setPortion(i, (*this)[i].portion);
    }
}

}  // namespace kv
