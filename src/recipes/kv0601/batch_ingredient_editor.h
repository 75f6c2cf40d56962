// The ingredient editor of the batch recipe screen (key R): the twenty lines of one batch
// with their costs at batch unit cost and the batch cost. Every cost computation also
// works out the batch item's cost per inventory unit and saves it with the batch, so that
// recipes using the batch item cost it at once; leaving saves the batch record.
#pragma once

#include <functional>
#include <string>

#include "common/context.h"
#include "recipes/costing/recipe_cost.h"
#include "recipes/maintained_files.h"
#include "recipes/line_entry.h"
#include "recipes/screen_lines.h"
#include "store/recipe_records.h"

namespace kv {

class BatchIngredientEditor {
public:
    // `batch` is the record held by the screen, changed in place; `lookUpIngredient`
    // shows the ingredient list and returns the chosen line's number characters.
    BatchIngredientEditor(Context& ctx, BatchFiles& files, int batchNumber, BatchRecipe& batch,
                          std::function<std::string()> lookUpIngredient)
        : ctx_(ctx), files_(files), batchNumber_(batchNumber), batch_(batch),
          lookUpIngredient_(std::move(lookUpIngredient)) {}

    // Runs the editor until F1; the batch record is saved on the way out.
    void run();

private:
    void paint();
    void computeCosts();
    int chooseLine();
    FieldMove enterNumber(int i);
    FieldMove enterPortion(int i);
    void save(bool withBatchItem, float batchCost);

    Context& ctx_;
    BatchFiles& files_;
    const int batchNumber_;
    BatchRecipe& batch_;
    std::function<std::string()> lookUpIngredient_;
    ScreenLines lines_;
};

}  // namespace kv
