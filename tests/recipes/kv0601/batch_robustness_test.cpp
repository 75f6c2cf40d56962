// The batch recipe program over damaged store files and random keys: every run ends
// through a normal path, and the report and the review screen without Update change no
// file.
#include <gtest/gtest.h>

#include "recipes/damaged_store.h"
#include "recipes/kv0601/batch_program.h"
#include "support/random_keys.h"

namespace kv {
namespace {

using testing::Damage;
using testing::damages;

void runDamaged(const Damage& d, int function, const std::string& keys, bool unchanged) {
    testing::runDamaged<BatchProgram>(d, function, keys, unchanged, "KVDBRECP.1", BatchRecipe(), function != 2);
}

TEST(BatchRobustness, TheReportAndTheReviewChangeNothingAndRandomKeysEndNormally) {
    for (const Damage& d : damages()) {
        runDamaged(d, 2, "<Enter><F1>", true);
        runDamaged(d, 3, "NNPS1<Enter><idle 9>SONION<Enter><idle 99><Esc><F1>", true);
        runDamaged(d, 1, "R1<Enter>?<Esc>9<Enter><F1>U?<Esc><F1>", false);
        for (std::uint32_t seed : {1u, 2u, 3u}) runDamaged(d, 1, testing::randomKeys(seed, 120) + "<idle 999>", false);
    }
}

}  // namespace
}  // namespace kv
