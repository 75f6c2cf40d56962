// The recipe index table: for each recipe number 0..999 the record number of a sales
// item that names that recipe (0 = none). Built once at start from the sales item file,
// the lowest-numbered item naming a recipe winning; the inquiry may later move an entry
// to another item. Never saved.
#pragma once

#include <array>

#include "store/sales_item.h"
#include "store/view_file.h"

namespace kv {

class RecipeIndexTable {
public:
    static constexpr int Entries = 1000;

    // Reads every record of the sales item file `items` once.
    void build(const ViewFile<SalesItem>& items);

    // The item for `recipe`; 0 for none and for a recipe number outside the table.
    int itemFor(int recipe) const { return inTable(recipe) ? entries_[static_cast<size_t>(recipe)] : 0; }
    // Sets the entry of a recipe number inside the table; others are ignored.
    void setItemFor(int recipe, int item) {
        if (inTable(recipe)) entries_[static_cast<size_t>(recipe)] = item;
    }

private:
    static bool inTable(int recipe) { return recipe >= 0 && recipe < Entries; }
    std::array<int, Entries> entries_{};
};

}  // namespace kv
