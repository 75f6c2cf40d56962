// Damaged stores for the robustness tests of the recipe programs: a small sound store,
// the table of damages done to it (random bytes, a partial record, truncation, an empty
// file in each of its files; huge costs; references out of range), and the run of a
// program function over it, which must end through a normal path and, where nothing was
// saved, leave every file as it was.
#pragma once

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "recipes/recipe_store_fixture.h"
#include "support/function_run.h"
#include "support/harness.h"
#include "support/random_keys.h"

namespace kv::testing {

inline const char* const StoreFiles[] = {"KVDINVT.1", "KVDSRECP.1", "KVDRECP.1", "KVDITEM.1", "KVDBRECP.1"};

// A small sound store the damage is done to.
inline void soundStore(RecipeStore& store) {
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

inline const std::vector<Damage>& damages() {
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

inline std::map<std::string, std::string> snapshot(const Harness& h) {
    std::map<std::string, std::string> files;
    for (const char* f : StoreFiles)
        if (h.dir.exists(f)) files[f] = h.dir.read(f);
    return files;
}

// The names of the files that differ between two snapshots.
inline std::string changedFiles(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after) {
    std::string names;
    for (const char* f : StoreFiles)
        if (before.count(f) != after.count(f) || (before.count(f) && before.at(f) != after.at(f))) names += std::string(f) + " ";
    return names;
}

inline bool endedNormally(const std::optional<std::string>& next) {
    return next == "KV0000" || next == "kv0000" || next == "<script exhausted>";
}

// Runs function `function` of program P over the damaged store with the keys; fails the
// test when the run does not end normally or, for `unchanged`, when a file changed. The
// file P maintains (`maintained`, records like `blank`) gets its blank record 1 at
// start-up when it holds no whole record and the function `changes` the store.
template <class P, class Blank>
void runDamaged(const Damage& d, int function, const std::string& keys, bool unchanged, const std::string& maintained,
                const Blank& blank, bool changes) {
    Harness h;
    RecipeStore store(h.dir.path());
    soundStore(store);
    ASSERT_NO_THROW(d.apply(h, store)) << d.what;
    auto before = snapshot(h);
    // A function that changes the store gives a maintained file without a whole record
    // its blank record 1 at start; the reports only read.
    if (changes && before[maintained].size() < blank.bytes().size()) before[maintained] = blank.bytes();
    std::optional<std::string> next;
    EXPECT_NO_THROW(next = runFunction<P>(h, function, keys)) << d.what << " / " << function << " / " << keys;
    EXPECT_TRUE(endedNormally(next)) << d.what << " / " << function << " ended with " << next.value_or("nothing");
    if (unchanged) {
        EXPECT_EQ(changedFiles(before, snapshot(h)), "") << d.what << " / " << function << " / " << keys;
    }
}
}  // namespace kv::testing
