/*
 * Runs the sub-recipe program against a temporary store and checks what a whole run leaves behind:
 * the name of the next program, the printer output, the record file and the screen. SubRecipeRun
 * fills the store in its constructor; a test that needs printer codes or a failing printer sets
 * them on h before it calls run. The test of the empty file takes a bare Harness, because the
 * fixture would already have added a record.
 */
#include "recipes/kv0602/sub_recipe_program.h"

#include <gtest/gtest.h>

#include "support/function_run.h"
#include "recipes/recipe_store_fixture.h"
#include "support/harness.h"

namespace kv {
namespace {

using testing::Harness;
using testing::ingredient;
using testing::RecipeStore;

struct SubRecipeRun {
    Harness h;
    // Must stay below h: members are built in the order of their declaration, and this one needs
    // the directory of h.
    RecipeStore store{h.dir.path()};

    SubRecipeRun() {
        store.add(ingredient("ONION", 1.60f, 16));
        store.addSubRecipe("ONION BASE", {{1, 6}});
    }
    std::optional<std::string> run(int function, std::string_view keys = "") {
        return testing::runFunction<SubRecipeProgram>(h, function, keys);
    }
    bool printed(std::string_view text) const { return h.printer.output().find(text) != std::string::npos; }
};

TEST(SubRecipeProgram, FunctionsTwoAndThreePrintTheirReportAndEndInTheMainMenu) {
    SubRecipeRun listing;
    EXPECT_EQ(listing.run(2), "KV0000");
    EXPECT_TRUE(listing.printed("***  SUB-RECIPE REPORT ***"));
    EXPECT_FALSE(listing.printed("QUICK REFERENCE"));
    EXPECT_EQ(listing.h.printer.jobs(), 1);
    EXPECT_EQ(listing.h.ctx.state.RequestCode, 999);
    EXPECT_EQ(listing.h.ctx.state.ProgramVersion, "4.1:006");

    SubRecipeRun quick;
    quick.h.ctx.state.PrinterCodes = "<1><2>";
    EXPECT_EQ(quick.run(3), "KV0000");
    // ONION costs 1.60 for 16, so 0.10 a unit, and the 6 units of this sub-recipe make 0.60.
    EXPECT_TRUE(quick.printed("          1       ONION BASE                 0.60  "));
    EXPECT_EQ(quick.h.printer.output().substr(0, 3), "\f\r\n");  // no printer codes on the quick reference
}

TEST(SubRecipeProgram, AnEmptyFileGetsABlankRecordOne) {
    Harness h;
    h.ctx.state.RequestCode = 1;
    EXPECT_EQ(h.run(std::make_unique<SubRecipeProgram>()), "<script exhausted>");
    std::string file = h.dir.read("KVDSRECP.1");
    ASSERT_EQ(file.size(), 128u);
    EXPECT_EQ(file.substr(0, 80), std::string(80, '\0'));
    EXPECT_EQ(file.substr(80, 18), std::string(18, ' '));
    EXPECT_EQ(h.console.row(6).substr(57, 22), "\xBA Recipe No.\xB3     1  \xBA");
}

TEST(SubRecipeProgram, APrinterNotReadyPrintsThePieceAgainOnEnter) {
    SubRecipeRun plain;
    plain.run(2);
    SubRecipeRun r;
    r.h.printer.failWrites(1, 27, 2);
    EXPECT_EQ(r.run(2, "<Enter>"), "KV0000");
    // The undisturbed run is the measure, so a piece that is lost or printed twice makes the
    // comparison fail.
    EXPECT_EQ(r.h.printer.output(), plain.h.printer.output());
}

}  // namespace
}  // namespace kv
