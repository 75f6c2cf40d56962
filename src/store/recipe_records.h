// The records of the three recipe files: recipes (KVDRECP, 100 bytes), sub-recipes
// (KVDSRECP, 128 bytes) and batch recipes (KVDBRECP, 120 bytes). Bytes 0 to 79 are the same
// in all three: twenty ingredient lines, the ingredient numbers (int16) at 2 x (k - 1) and
// the portions in thousandths (int16) at 40 + 2 x (k - 1). A positive ingredient number is
// an inventory record, a negative one -n sub-recipe n, 0 an empty line.
#pragma once

#include <string>
#include <string_view>

#include "store/file_layouts.h"
#include "store/record.h"

namespace kv {

struct IngredientLine {
    int ingredient = 0;          // inventory record n, sub-recipe -n, 0 = empty
    int portionThousandths = 0;  // the portion x 1000 as stored

    bool isEmpty() const { return ingredient == 0; }
    bool namesSubRecipe() const { return ingredient < 0; }
    float portion() const { return static_cast<float>(portionThousandths) / 1000.0f; }
    friend bool operator==(const IngredientLine&, const IngredientLine&) = default;
};

class IngredientRecord : public RecordView {
public:
    static constexpr int Lines = 20;
    // Line k, 1 to 20.
    IngredientLine line(int k) const;
    void setLine(int k, const IngredientLine& line);
    int ingredient(int k) const { return record_.int16(checkedLine(k)); }
    void setIngredient(int k, long long v) { record_.setInt16(checkedLine(k), v); }
    int portionThousandths(int k) const { return record_.int16(20 + checkedLine(k)); }
    // A portion as typed: stored multiplied by 1000 and rounded to the nearest whole number
    // (an exact half away from zero); one beyond -32.768 .. 32.767 is an overflow.
    float portion(int k) const { return line(k).portion(); }
    void setPortion(int k, double portion);

protected:
    using RecordView::RecordView;
    static int checkedLine(int k);
};

// The name of a recipe or sub-recipe as the reports print it: up to the first two
// consecutive NUL bytes, if any, padded with spaces to 18.
std::string nameForReport(std::string_view storedName);

class Recipe : public IngredientRecord {
public:
    static constexpr std::string_view BaseName = "KVDRECP";
    static constexpr bool PerStore = true;
    static constexpr int MaxRecords = 999;
    static const FieldTable& layout() { return recipeLayout(); }

    // A blank recipe: twenty empty lines and a name of 18 spaces.
    Recipe() : IngredientRecord(layout()) {}
    explicit Recipe(std::string bytes) : IngredientRecord(layout(), std::move(bytes)) {}

    std::string name() const { return record_.text(41); }
    void setName(std::string_view v) { record_.setText(41, v); }
};

class SubRecipe : public IngredientRecord {
public:
    static constexpr std::string_view BaseName = "KVDSRECP";
    static constexpr bool PerStore = true;
    static constexpr int MaxRecords = 999;
    static const FieldTable& layout() { return subRecipeLayout(); }

    SubRecipe() : IngredientRecord(layout()) {}
    explicit SubRecipe(std::string bytes) : IngredientRecord(layout(), std::move(bytes)) {}

    std::string name() const { return record_.text(41); }
    void setName(std::string_view v) { record_.setText(41, v); }
    // The first 9 characters of the name, all that the costing programs read.
    std::string shortName() const { return name().substr(0, 9); }
};

class BatchRecipe : public IngredientRecord {
public:
    static constexpr std::string_view BaseName = "KVDBRECP";
    static constexpr bool PerStore = true;
    static constexpr int MaxRecords = 999;
    static const FieldTable& layout() { return batchRecipeLayout(); }

    // A blank batch: empty lines, batch item 0, the five singles 0, a space at offset 102.
    BatchRecipe() : IngredientRecord(layout()) {}
    explicit BatchRecipe(std::string bytes) : IngredientRecord(layout(), std::move(bytes)) {}

    // Record number in KVDINVT of the item the batch produces; 0 = not set.
    int batchItem() const { return record_.int16(41); }
    void setBatchItem(long long v) { record_.setInt16(41, v); }
    // Theoretical yield in the batch item's inventory units.
    float yield() const { return record_.single(42); }
    void setYield(float v) { record_.setSingle(42, v); }
    float runningTotalA() const { return record_.single(43); }
    void setRunningTotalA(float v) { record_.setSingle(43, v); }
    float runningTotalB() const { return record_.single(44); }
    void setRunningTotalB(float v) { record_.setSingle(44, v); }
    float pendingA() const { return record_.single(45); }
    void setPendingA(float v) { record_.setSingle(45, v); }
    float pendingB() const { return record_.single(46); }
    void setPendingB(float v) { record_.setSingle(46, v); }
    // Adds each pending amount to its running total and sets both pending amounts to 0,
    // as happens whenever a batch record is shown.
    void foldPendingIntoTotals();
};

}  // namespace kv
