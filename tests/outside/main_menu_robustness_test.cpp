// The main menu under random keys: it starts a program, ends, or waits for keys, never
// fails otherwise, and writes nothing into the data folder.
#include <gtest/gtest.h>

#include "outside/main_menu.h"
#include "support/harness.h"
#include "support/random_keys.h"

namespace kv {
namespace {

TEST(MainMenuRobustness, RandomKeysNeverFailAndWriteNoData) {
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        testing::Harness h;
        testing::TempDir programs;
        for (const char* p : {"kv0603", "kv0520", "kv0800", "kv0805"}) programs.write(p, "");
        SettingsEnvironment env;
        env.home = "/home/ann";
        env.programFolder = programs.path();
        Settings settings = defaultSettings(env);
        settings.dataFolder = h.dir.path();
        h.ctx.state = SharedState{};
        h.ctx.state.MenuMarker = 2;
        h.dir.write("KVDRECP.1", "kept");
        std::string keys = testing::randomKeys(seed, 60);
        h.type(keys);
        MainMenu menu(settings);
        EXPECT_NO_THROW(h.run(menu)) << keys;
        EXPECT_EQ(h.dir.read("KVDRECP.1"), "kept") << keys;
    }
}

}  // namespace
}  // namespace kv
