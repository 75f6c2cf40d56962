// The files the sub-recipe and batch recipe programs hold open for their whole run: the
// file they maintain (read and written; one without records gets a blank record 1 at
// once) and the inventory (read; the batch program also writes its batch items' cost).
#pragma once

#include <type_traits>

#include "common/context.h"
#include "platform/source_place.h"
#include "recipes/costing/ingredient_files.h"
#include "recipes/record_saves.h"
#include "store/inventory_item.h"
#include "store/recipe_records.h"
#include "store/view_file.h"

namespace kv {

template <class View>
struct MaintainedFiles {
    ViewFile<View> records;
    ViewFile<InventoryItem> inventory;

    // What the lines are costed against, made anew for each use (a file grows with an
    // Add). Sub-recipe lines may name sub-recipes; batch lines only inventory items.
    IngredientFiles ingredients() const {
        if constexpr (std::is_same_v<View, SubRecipe>) {
            return IngredientFiles(inventory, &records);
        } else {
            return IngredientFiles(inventory);
        }
    }
};

// Opens the maintained file, then the inventory file: for changes a missing file is
// created empty, for reading it reads as empty. A failure is reported at `where`.
template <class View>
MaintainedFiles<View> openMaintainedFiles(Context& ctx, StoreUse use, SourcePlace where = SourcePlace::current()) {
    ViewFile<View> records = openMaintainedFile<View>(ctx, use, where);
    ViewFile<InventoryItem> inventory = openStoreFile<InventoryItem>(ctx, recordAccessFor(use), where);
    return MaintainedFiles<View>{std::move(records), std::move(inventory)};
}

using SubRecipeFiles = MaintainedFiles<SubRecipe>;
using BatchFiles = MaintainedFiles<BatchRecipe>;

}  // namespace kv
