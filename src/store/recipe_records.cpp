/*
 * Maps ingredient line k to two data numbers, k for the ingredient and 20 + k for its portion, and
 * changes several fields together through a copy of the record.
 */
#include "store/recipe_records.h"

#include "platform/run_error.h"
#include "store/codec.h"

namespace kv {

int IngredientRecord::checkedLine(int k) {
    if (k < 1 || k > Lines) throw RunError(failure::IllegalFunctionCall, "ingredient line " + std::to_string(k));
    return k;
}

IngredientLine IngredientRecord::line(int k) const { return {ingredient(k), portionThousandths(k)}; }

void IngredientRecord::setLine(int k, const IngredientLine& line) {
    // If the portion overflows, the copy is dropped and the old ingredient stays too.
    Record changed = record_;
    changed.setInt16(checkedLine(k), line.ingredient);
    changed.setInt16(20 + k, line.portionThousandths);
    record_ = std::move(changed);
}

void IngredientRecord::setPortion(int k, double portion) {
    record_.setInt16(20 + checkedLine(k), roundToInt16(portion * 1000.0));
}

std::string nameForReport(std::string_view storedName) {
    // With no NUL pair the whole name is kept; one longer than 18 is not cut.
    std::string name(storedName.substr(0, storedName.find(std::string_view("\0\0", 2))));
    if (name.size() < 18) name.resize(18, ' ');
    return name;
}

void BatchRecipe::foldPendingIntoTotals() {
    Record changed = record_;
    changed.setSingle(43, runningTotalA() + pendingA());
    changed.setSingle(44, runningTotalB() + pendingB());
    changed.setSingle(45, 0);
    changed.setSingle(46, 0);
    record_ = std::move(changed);
}

}  // namespace kv
