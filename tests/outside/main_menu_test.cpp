/*
 * Runs the main menu on scripted keys and checks which program it asks for, what it leaves in the
 * shared block and what the screen shows. MenuFixture provides a program folder, settings and a
 * block; its run() types the keys and runs a fresh menu over them. The block outlives each run, so
 * a second run on the same fixture stands for coming back from a program. Tests that must not see
 * an earlier choice therefore take a new fixture.
 */
#include "outside/main_menu.h"

#include <gtest/gtest.h>

#include "common/suite_block.h"
#include "support/harness.h"

namespace kv {
namespace {

using testing::Harness;

// A program folder with the given programs "installed" (empty files will do: the menu
// only looks for them).
struct MenuFixture {
    Harness h;
    testing::TempDir programs;
    Settings settings;

    // The names are in mixed case on purpose, since the menu finds a program whatever the case of
    // its file name.
    explicit MenuFixture(std::vector<std::string> installed = {"kv0603", "KV0602", "kv0601", "kv0600", "kv0610",
                                                               "kv0520", "kv0800", "kv0805", "kvrun"}) {
        for (const auto& p : installed) programs.write(p, "");
        SettingsEnvironment env;
        env.home = "/home/ann";
        env.programFolder = programs.path();
        settings = defaultSettings(env);
        settings.dataFolder = h.dir.path();
        // Replaces the state that the harness brings, so that the tests see what the menu itself
        // fills in.
        h.ctx.state = SharedState{};
        h.ctx.state.MenuMarker = 2;  // as the launcher leaves it
    }
    // Gives the name of the program to start, nothing when the suite ends, or "<script exhausted>"
    // when the menu still waits after the last key.
    std::optional<std::string> run(std::string_view keys) {
        h.type(keys);
        MainMenu menu(settings);
        return h.run(menu);
    }
    const SharedState& block() const { return h.ctx.state; }
};

TEST(MainMenu, FillsTheBlockAndStartsTheChosenFunction) {
    MenuFixture f;
    f.settings.banner = Banner::Product;
    f.settings.printerBefore = "\x0F";
    f.h.ctx.state.setSlot("Foreign", "carried");
    EXPECT_EQ(f.run("<Enter>"), "KV0603");
    const SharedState& b = f.block();
    EXPECT_EQ(b.MenuMarker, 2);
    EXPECT_EQ(b.RequestCode, 1);
    EXPECT_EQ(b.ExitKey, ExitKeyCode);
    EXPECT_EQ(b.HelpKey, HelpKeyCode);
    EXPECT_EQ(b.DataPath, f.h.dir.path());
    EXPECT_EQ(b.ProgramPath, f.programs.path());
    EXPECT_EQ(b.StoreSuffix, "1");
    EXPECT_EQ(b.StoreName, "DEMO GRILL");
    EXPECT_EQ(b.NormalFg, 7);
    EXPECT_EQ(b.NormalBg, 1);
    EXPECT_EQ(static_cast<unsigned char>(b.BannerOption[0]), 255);
    EXPECT_EQ(b.PrinterCodes, "\x0F");
    EXPECT_EQ(b.slot("Foreign"), "carried");
}

TEST(MainMenu, EveryFunctionIsReachedByItsKeyOrTheBar) {
    struct Case {
        const char* keys;
        const char* program;
        int request;
    };
    // Functions that share a program differ by request: B and C both start KV0603, with 2 and 3.
    // The bar wraps at the top: the first step up from A reaches Exit, the third P and the fourth
    // O, which is KV0805.
    const Case cases[] = {
        {"b", "KV0603", 2},          {"C", "KV0603", 3},        {"d", "KV0602", 1},
        {"E", "KV0602", 2},          {"f", "KV0602", 3},        {"G", "KV0601", 1},
        {"h", "KV0601", 2},          {"I", "KV0601", 3},        {"j", "KV0600", 1},
        {"K", "KV0600", 3},          {"l", "KV0610", 0},        {"M", "KV0520", 0},
        {"n", "KV0800", 0},          {"O", "KV0805", 2},        {"p", "KVRUN", 0},
        {"<Down><Down><Enter>", "KV0603", 3},
        {"22<Enter>", "KV0603", 3},                     // the keypad's arrows
        {"<Up><Up><Up><Up><Enter>", "KV0805", 2},       // round from the top to the bottom
        {"<Right><Enter>", "KV0600", 1},
        {"<Down><Right><Left><Enter>", "KV0603", 2},
        {"<End><Up><Up><Enter>", "KVRUN", 0},
        {"<End><Home><Enter>", "KV0603", 1},
    };
    // A new fixture for each case, because the block remembers the last function and the bar would
    // start there.
    for (const auto& c : cases) {
        MenuFixture f;
        EXPECT_EQ(f.run(c.keys), c.program) << c.keys;
        EXPECT_EQ(f.block().RequestCode, c.request) << c.keys;
    }
}

// With several stores the right column holds one entry more: its groups close up so that
// every entry stays inside the window.
TEST(MainMenu, EveryEntryFitsTheWindow) {
    MenuFixture f;
    // The second store brings the entry for changing the store into the menu.
    f.settings.stores.push_back({"2", "HARBOUR GRILL", ""});
    MainMenu menu(f.settings);
    int lastRight = 0;
    for (const auto& e : menu.entries()) {
        EXPECT_GE(e.row, 5) << e.title;
        EXPECT_LE(e.row, 19) << e.title;
        // Columns count from 0, so 1 is the right one.
        if (e.column == 1) lastRight = std::max(lastRight, e.row);
    }
    // With a single store Exit stands on row 19, as TheScreen shows; with one entry more the
    // column ends higher, on row 17.
    EXPECT_EQ(lastRight, 17);
}

TEST(MainMenu, TheScreen) {
    MenuFixture f;
    // The keys run out while the menu waits, so its screen is left standing for the checks. row()
    // gives text that substr counts from 0, while attrAt counts columns from 1.
    f.run("<Down>");
    const auto& con = f.h.console;
    EXPECT_EQ(con.trimmedRow(1), "                      Back Office Main Menu - DEMO GRILL");
    EXPECT_EQ(con.attrAt(1, 1), attributeOf(1, 7));
    EXPECT_EQ(con.row(2).substr(0, 9), "  Store 1");
    EXPECT_EQ(con.trimmedRow(2).substr(56), "Tue 22 Dec 2026  10:30");
    EXPECT_NE(con.row(3).find(" Main Menu "), std::string::npos);
    EXPECT_EQ(con.row(4).substr(6, 7), "Recipes");
    EXPECT_EQ(con.row(5).substr(5, 33), " A   Recipe maintenance          ");
    EXPECT_EQ(con.row(4).substr(43, 5), "Sales");
    EXPECT_NE(con.row(15).find("P   Run a report"), std::string::npos);
    EXPECT_NE(con.row(19).find("X   Exit"), std::string::npos);
    // The bar is on the second entry after one step down.
    EXPECT_EQ(con.attrAt(5, 6), attributeOf(7, 1));
    EXPECT_EQ(con.attrAt(6, 6), attributeOf(1, 7));
    EXPECT_EQ(con.attrAt(6, 38), attributeOf(1, 7));
    EXPECT_EQ(con.trimmedRow(22), "  Print the complete recipe listing or the quick reference");
    EXPECT_EQ(con.row(23).substr(0, 13), "  [\x18\x19\x1B\x1A] Move");
    EXPECT_EQ(con.attrAt(23, 80), attributeOf(1, 7));
    EXPECT_FALSE(con.cursorVisible());
}

TEST(MainMenu, AProgramNotInstalledGetsAMessageNotAStart) {
    MenuFixture f({"kv0603"});
    // K needs KV0600, which is absent, so the menu stays and F1 then ends the suite.
    EXPECT_EQ(f.run("K<F1>"), std::nullopt);
    EXPECT_EQ(f.h.launcher.starts.size(), 0u);
    EXPECT_FALSE(f.h.console.tones().empty());
    // The message stood on row 24 until the next key, which cleared it.
    MenuFixture g({"kv0603"});
    EXPECT_EQ(g.run("K"), "<script exhausted>");
    EXPECT_NE(g.h.console.row(24).find("Reset sales figures: KV0600 is not installed in " + g.programs.path()),
              std::string::npos);
    EXPECT_EQ(g.run("A"), "KV0603");  // case does not matter: "kv0603" is installed
}

TEST(MainMenu, ExitEndsTheSuiteOnAClearScreen) {
    for (const char* keys : {"<F1>", "x", "<End><Enter>"}) {
        MenuFixture f;
        EXPECT_EQ(f.run(keys), std::nullopt) << keys;
        // An empty screen reads as 25 rows with nothing but their newlines.
        EXPECT_EQ(f.h.console.screenText(), std::string(25, '\n')) << keys;
        EXPECT_EQ(f.h.console.attrAt(1, 1), 7) << keys;
    }
    MenuFixture f;
    EXPECT_EQ(f.run("<Esc>9<F1>"), std::nullopt);  // Esc only beeps
    // One tone for two keys: the 9 adds none.
    EXPECT_EQ(f.h.console.tones().size(), 1u);
}

TEST(MainMenu, AFunctionStartedDirectlyEndsTheSuiteWhenItComesBack) {
    MenuFixture f;
    // The slot holds a program and its request. Finding it, the menu ends without waiting for a
    // key; otherwise the empty script would give "<script exhausted>".
    f.h.ctx.state.setSlot(slots::DirectStart, "KV0603 3");
    EXPECT_EQ(f.run(""), std::nullopt);
    EXPECT_EQ(f.h.console.screenText(), std::string(25, '\n'));
}

TEST(MainMenu, SeveralStoresAreChosenFromAndTheChoiceIsKept) {
    MenuFixture f;
    f.settings.stores = {{"1", "DEMO GRILL", ""}, {"2", "HARBOUR GRILL", "    I"}};
    f.h.type("<Down>");
    MainMenu menu(f.settings);
    // The keys end while the choice is open, so its window can still be checked.
    f.h.run(menu);
    EXPECT_TRUE(f.h.console.shows(" Choose a store "));
    EXPECT_TRUE(f.h.console.shows("Store 2   HARBOUR GRILL"));

    MenuFixture g;
    g.settings = f.settings;
    // The copied settings name the program folder of f; g has to look in its own.
    g.settings.programFolder = g.programs.path();
    EXPECT_EQ(g.run("<Down><Enter>A"), "KV0603");
    EXPECT_EQ(g.block().StoreSuffix, "2");
    EXPECT_EQ(g.block().StoreName, "HARBOUR GRILL");
    EXPECT_EQ(g.block().StoreOptions, "    I");

    // Back in the menu the store stays, and S changes it.
    EXPECT_EQ(g.run("S<Up><Enter>J"), "KV0600");
    EXPECT_EQ(g.block().StoreSuffix, "1");
    EXPECT_EQ(g.h.console.trimmedRow(1), "                      Back Office Main Menu - DEMO GRILL");

    MenuFixture h;
    h.settings = f.settings;
    EXPECT_EQ(h.run("<F1>"), std::nullopt);  // F1 in the first choice leaves the suite
}

TEST(MainMenu, TheBarComesBackToTheLastFunction) {
    MenuFixture f;
    EXPECT_EQ(f.run("K"), "KV0600");
    EXPECT_EQ(f.run("<Enter>"), "KV0600");
    // K and J both start KV0600, so only request 3 shows that the bar stood on K.
    EXPECT_EQ(f.block().RequestCode, 3);
}

TEST(MainMenu, SettingsProblemsAreShownOnce) {
    MenuFixture f;
    f.settings.messages = {"kv.conf, line 3: unknown key \"colur-normal\" (ignored)"};
    // With no keys typed, the menu is left waiting at the window with the messages.
    EXPECT_EQ(f.run(""), "<script exhausted>");
    EXPECT_TRUE(f.h.console.shows(" The settings need a look "));
    EXPECT_TRUE(f.h.console.shows("kv.conf, line 3: unknown key \"colur-normal\" (ignored)"));
    // Had the window come up again, it would have taken the Enter and no program would have
    // started.
    EXPECT_EQ(f.run("<Enter>"), "KV0603");  // not again: the first key goes to the menu
}

TEST(MainMenu, VersionShowsTheMenusOwnThroughTheVersionProgram) {
    MenuFixture missing;
    EXPECT_EQ(missing.run("v"), "<script exhausted>");
    EXPECT_TRUE(missing.h.console.shows("Version: KV0VP is not installed"));
    MenuFixture f({"kv0vp"});
    EXPECT_EQ(f.run("v"), "KV0VP");
    // The menu puts its own version into the block before the start, for KV0VP to show.
    EXPECT_EQ(f.block().ProgramVersion, "1.0:001");
    EXPECT_EQ(f.block().RunRequest, "");
}

}  // namespace
}  // namespace kv
