// The recipe program over damaged store files and random keys: every run ends through a
// normal path, and the files are as they were unless the operator saved.
#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <map>

#include "recipes/kv0603/recipe_program.h"
#include "recipes/recipe_store_fixture.h"
#include "support/harness.h"
#include "support/random_keys.h"

namespace kv {
namespace {

using testing::Harness;
using testing::ingredient;
using testing::RecipeStore;

const char* const StoreFiles[] = {"KVDINVT.1", "KVDSRECP.1", "KVDRECP.1", "KVDITEM.1", "KVDBRECP.1"};

// A small sound store the damage is done to.
void soundStore(RecipeStore& store) {
    store.add(ingredient("ONION", 1.60f, 16));
    store.add(ingredient("FLOUR", 0.40f, 16));
    store.addSubRecipe("BATTER", {{2, 4}});
    store.addRecipe("ONION RINGS", {{1, 6}, {-1, 2}});
    store.addItem("ONION RINGS", 2.50f, 1);
    store.batches.append(testing::batchOf({{1, 3}, {-1, 1}}, 1, 4));
}

struct Damage {
    const char* what;
    std::function<void(Harness&, RecipeStore&)> apply;
};

const std::vector<Damage>& damages() {
    static const std::vector<Damage> table = [] {
        std::vector<Damage> t;
        for (const char* file : StoreFiles) {
            std::string f = file;
            t.push_back({"random bytes", [f](Harness& h, RecipeStore&) {
                             h.dir.write(f, testing::randomBytes(static_cast<std::uint32_t>(f.size()), 3 * 317 + 41));
                         }});
            t.push_back({"partial trailing record", [f](Harness& h, RecipeStore&) {
                             h.dir.write(f, h.dir.read(f) + testing::randomBytes(7, 23));
                         }});
            t.push_back({"truncated", [f](Harness& h, RecipeStore&) {
                             std::string b = h.dir.read(f);
                             h.dir.write(f, b.substr(0, b.size() / 2));
                         }});
            t.push_back({"empty", [f](Harness& h, RecipeStore&) { h.dir.write(f, ""); }});
        }
        t.push_back({"huge costs", [](Harness& h, RecipeStore& s) {
                         s.add(ingredient("GOLD", 1e38f, 1e-38f));
                         s.add(ingredient("LEAD", 1e38f, 0));
                         s.addRecipe("GILDED", {{3, 32.767}, {4, 32}, {1, 32}});
                         s.addItem("GILDED", 1e38f, 2);
                         s.addItem("CHEAP", -1e38f, 2);
                         // Every single of the first ingredient the largest the format holds.
                         std::string inventory = h.dir.read("KVDINVT.1");
                         for (size_t at = 0; at + 4 <= 317; at += 4) inventory.replace(at, 4, "\xFF\xFF\x7F\xFF");
                         h.dir.write("KVDINVT.1", inventory);
                     }});
        t.push_back({"references out of range", [](Harness&, RecipeStore& s) {
                         s.addRecipe("LOST", {{32767, 1}, {-32768, 1}, {-2, 1}, {0, 1}, {3, 1}});
                         s.addSubRecipe("LOOP", {{-2, 1}, {32000, 1}});
                         s.addItem("LOST", 1, 32767);
                         s.addItem("NEGATIVE", 1, -32768);
                         s.addItem("ZERO", 1, 0);
                         s.batches.append(testing::batchOf({{-32768, 1}, {32767, 1}, {-9, 1}}, 32767, 0));
                     }});
        return t;
    }();
    return table;
}

std::map<std::string, std::string> snapshot(const Harness& h) {
    std::map<std::string, std::string> files;
    for (const char* f : StoreFiles)
        if (h.dir.exists(f)) files[f] = h.dir.read(f);
    return files;
}

// The names of the files that differ between two snapshots.
std::string changedFiles(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after) {
    std::string names;
    for (const char* f : StoreFiles)
        if (before.count(f) != after.count(f) || (before.count(f) && before.at(f) != after.at(f))) names += std::string(f) + " ";
    return names;
}

bool endedNormally(const std::optional<std::string>& next) {
    return next == "KV0000" || next == "kv0000" || next == "<script exhausted>";
}

// Runs function `function` over the damaged store with the keys; fails the test when the
// run does not end normally or, for `unchanged`, when a file changed.
void runDamaged(const Damage& d, int function, const std::string& keys, bool unchanged) {
    Harness h;
    RecipeStore store(h.dir.path());
    soundStore(store);
    ASSERT_NO_THROW(d.apply(h, store)) << d.what;
    auto before = snapshot(h);
    // Maintenance gives a recipe file without a whole record its blank record 1 at
    // start-up; the listings only read.
    if (function == 1 && before["KVDRECP.1"].size() < Recipe().bytes().size()) before["KVDRECP.1"] = Recipe().bytes();
    h.ctx.state.RequestCode = static_cast<float>(function);
    h.type(keys);
    std::optional<std::string> next;
    EXPECT_NO_THROW(next = h.run(std::make_unique<RecipeProgram>())) << d.what << " / " << function << " / " << keys;
    EXPECT_TRUE(endedNormally(next)) << d.what << " / " << function << " ended with " << next.value_or("nothing");
    if (unchanged) {
        EXPECT_EQ(changedFiles(before, snapshot(h)), "") << d.what << " / " << function << " / " << keys;
    }
}

TEST(RecipeRobustness, TheReportsOverDamagedFilesEndNormallyAndChangeNothing) {
    for (const Damage& d : damages()) {
        runDamaged(d, 3, "<Enter><Enter><F1>", true);
        runDamaged(d, 2, "<Down><Enter><Enter><Enter><F1>", true);
        runDamaged(d, 2, "<Down><Down><Enter><Enter><F1>", true);
    }
}

TEST(RecipeRobustness, RandomKeysOverDamagedFilesEndNormally) {
    for (const Damage& d : damages())
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            runDamaged(d, 1, testing::randomKeys(seed, 120), false);
            runDamaged(d, 2, testing::randomKeys(seed, 40), true);
        }
}

TEST(RecipeRobustness, BrowsingWithoutSavingChangesNothing) {
    // Moves through the records, looks up, and leaves with Esc and F1: no save.
    for (const Damage& d : damages())
        runDamaged(d, 1, "<PgDn><PgDn><PgUp><Down><Down><Up>?<Esc><Esc><F1><F1>", true);
}

}  // namespace
}  // namespace kv
