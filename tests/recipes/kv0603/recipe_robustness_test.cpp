// The recipe program over damaged store files and random keys: every run ends through a
// normal path, and the files are as they were unless the operator saved.
#include <gtest/gtest.h>

#include "recipes/damaged_store.h"
#include "recipes/kv0603/recipe_program.h"

namespace kv {
namespace {

using testing::damages;
using testing::Damage;

void runDamaged(const Damage& d, int function, const std::string& keys, bool unchanged) {
    testing::runDamaged<RecipeProgram>(d, function, keys, unchanged, "KVDRECP.1", Recipe(), function == 1);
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
