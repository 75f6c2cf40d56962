// The sub-recipe program over damaged store files and random keys: every run ends
// through a normal path, and the files are as they were unless the operator saved.
#include <gtest/gtest.h>

#include "recipes/damaged_store.h"
#include "recipes/kv0602/sub_recipe_program.h"
#include "support/random_keys.h"

namespace kv {
namespace {

using testing::Damage;
using testing::damages;

void runDamaged(const Damage& d, int function, const std::string& keys, bool unchanged) {
    testing::runDamaged<SubRecipeProgram>(d, function, keys, unchanged, "KVDSRECP.1", SubRecipe(), function == 1);
}

TEST(SubRecipeRobustness, TheReportsChangeNothingAndRandomKeysEndNormally) {
    for (const Damage& d : damages()) {
        runDamaged(d, 2, "<Enter><F1>", true);
        runDamaged(d, 3, "<Enter><F1>", true);
        runDamaged(d, 1, "NNPS1<Enter><idle 9>U?<Esc><F1>", false);
        for (std::uint32_t seed : {1u, 2u, 3u}) runDamaged(d, 1, testing::randomKeys(seed, 120) + "<idle 999>", false);
    }
}

}  // namespace
}  // namespace kv
