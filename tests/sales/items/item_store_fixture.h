// A small store for the sales item tests: twelve recipes and three sales items in a
// temporary data folder, each item holding every figure, pending figures not yet posted
// and bytes of its own in the fields the sales programs do not use, so that a test can
// tell any byte a rule was not meant to touch.
#pragma once

#include <string>

#include "recipes/recipe_store_fixture.h"
#include "support/harness.h"

namespace kv::testing {

constexpr int ItemRecordLength = 200;

// An item with every figure non-zero and fields 47 to 55 and the unused end filled.
inline SalesItem busyItem(int n, const std::string& name, float price, int recipe, const std::string& menu) {
    SalesItemPlan plan;
    plan.name = name;
    plan.price = price;
    plan.recipe = recipe;
    plan.department = 10 + n;
    plan.plu = 1000.125f * static_cast<float>(n);
    plan.menuLetter = menu;
    plan.pending = {n + 1, n + 2, n + 3, 12.5f * static_cast<float>(n), 1.25f};
    SalesItem item = makeSalesItem(plan);
    for (Segment s : AllSegments) {
        int k = segmentIndex(s) + 1;
        item.setFigures(s, {10 * k + n, k, 2 * k, 100.5f * static_cast<float>(k), 3.75f});
    }
    item.setCurrentCost(1.5f + static_cast<float>(n));
    item.setPreviousWeekCost(1.25f);
    item.setPreviousPeriodCost(1.125f);
    for (int d = 1; d <= 7; ++d) item.setWeekdayAverage(d, 20.5f + static_cast<float>(d));
    std::string unused;
    for (int i = 0; i < 45; ++i) unused += static_cast<char>('a' + (i + n) % 26);
    item.fields().setRaw(155, unused);
    return item;
}

struct ItemStore {
    Harness h;
    RecipeStore store{h.dir.path()};

    ItemStore() {
        for (int r = 1; r <= 12; ++r) store.addRecipe("DISH " + std::to_string(r), {{1, 1}});
        store.items.append(busyItem(1, "CLASSIC BURGER", 6.95f, 1, "B"));
        store.items.append(busyItem(2, "ONION RINGS", 2.50f, 2, "S"));
        store.items.append(busyItem(3, "HOUSE SALAD", 4.25f, 3, "S"));
    }

    std::string file() const { return h.dir.read("KVDITEM.1"); }
    std::string record(int n) const { return file().substr(size_t((n - 1) * ItemRecordLength), ItemRecordLength); }
    SalesItem item(int n) const { return SalesItem(record(n)); }

    // Runs function `function` of the sales item program with `keys`.
    std::optional<std::string> run(std::string_view keys, int function = 1);
};

}  // namespace kv::testing
