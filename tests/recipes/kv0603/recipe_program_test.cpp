#include "recipes/kv0603/recipe_program.h"

#include <gtest/gtest.h>

#include "support/function_run.h"
#include "recipes/recipe_store_fixture.h"
#include "platform/run_error.h"
#include "support/faulty_file_system.h"
#include "support/harness.h"

namespace kv {
namespace {

using testing::Harness;
using testing::ingredient;
using testing::RecipeStore;

struct RecipeRun {
    Harness h;
    RecipeStore store{h.dir.path()};

    RecipeRun() {
        store.add(ingredient("ONION", 1.60f, 16));
        store.addRecipe("ONION RINGS", {{1, 6}});
        store.addItem("ONION RINGS", 2.50f, 1);
    }
    std::optional<std::string> run(int function, std::string_view keys = "") {
        return testing::runFunction<RecipeProgram>(h, function, keys);
    }
    bool printedQuickReference() const {
        return h.printer.output().find("*** RECIPE QUICK REFERENCE REPORT ***") != std::string::npos;
    }
    bool printedListing() const { return h.printer.output().find("***  RECIPE REPORT ***") != std::string::npos; }
};

TEST(RecipeProgram, StartsWithTheIndexTableMessageAndEndsInTheMainMenu) {
    RecipeRun r;
    EXPECT_EQ(r.run(4), "KV0000");  // no such function
    EXPECT_EQ(r.h.console.trimmedRow(1), "Loading Recipe Index Table...");
    EXPECT_EQ(r.h.ctx.state.RequestCode, 999);
    EXPECT_EQ(r.h.ctx.state.ProgramVersion, "6.0:004");
    EXPECT_EQ(r.h.printer.output(), "");
}

TEST(RecipeProgram, FunctionThreePrintsTheQuickReference) {
    RecipeRun r;
    EXPECT_EQ(r.run(3), "KV0000");
    EXPECT_TRUE(r.printedQuickReference());
    EXPECT_NE(r.h.printer.output().find("          1       ONION RINGS                0.60  "), std::string::npos);
    EXPECT_EQ(r.h.printer.jobs(), 1);
}

TEST(RecipeProgram, TheListingMenuLeadsToEitherReport) {
    static const struct {
        std::string keys;
        bool listing, quick;
    } cases[] = {
        {"<Down><Enter>", true, false},
        {"<Down><Down><Enter>", false, true},
        {"<Up><Enter>", false, false},             // exit to the main menu
        {"<F1>", false, false},
        {"<Enter><Down><Enter>", true, false},     // the blank line shows the menu again
    };
    for (const auto& c : cases) {
        RecipeRun r;
        EXPECT_EQ(r.run(2, c.keys), "KV0000") << c.keys;
        EXPECT_EQ(r.printedListing(), c.listing) << c.keys;
        EXPECT_EQ(r.printedQuickReference(), c.quick) << c.keys;
    }
    RecipeRun r;
    r.run(2);
    EXPECT_EQ(r.h.console.row(1), std::string(21, ' ') + " Recipe Listing   Store - DEMO GRILL" + std::string(23, ' '));
    EXPECT_EQ(r.h.console.attrAt(1, 1), attributeOf(1, 7));
    EXPECT_EQ(r.h.console.row(9).substr(27, 34), "\xBA  Print Complete Recipe Listing  ");
}

TEST(RecipeProgram, TheReportsTakeBannerAndPrinterCodesFromTheSharedState) {
    RecipeRun r;
    r.h.ctx.state.BannerOption = "\xFF";
    r.h.ctx.state.PrinterCodes = "<1><2>";
    r.run(2, "<Down><Enter>");
    const std::string& out = r.h.printer.output();
    EXPECT_EQ(out.substr(0, 13), "<1>12-22-2026");
    EXPECT_NE(out.find("B r e v a n t i x  S y s t e m  R e p o r t"), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - 6), "\f\r\n<2>");
    RecipeRun q;
    q.h.ctx.state.BannerOption = "Y";
    q.run(3);
    EXPECT_NE(q.h.printer.output().find("12-22-2026 V A R N E L L O"), std::string::npos);
}

TEST(RecipeProgram, APrinterNotReadySendsThePieceThatFailedAgain) {
    RecipeRun plain;
    plain.run(3);
    const std::string expected = plain.h.printer.output();

    RecipeRun r;
    r.h.printer.failWrites(2, 27, 3);  // the fourth piece fails twice
    EXPECT_EQ(r.run(3, "<Enter>"), "<script exhausted>");
    EXPECT_TRUE(r.h.console.shows("* * * P R I N T E R   N O T   R E A D Y * * *"));
    RecipeRun again;
    again.h.printer.failWrites(2, 27, 3);
    EXPECT_EQ(again.run(3, "<Enter><Enter>"), "KV0000");
    EXPECT_EQ(again.h.printer.output(), expected);
}

// On a printer that prints whole jobs (a command, a spool folder) both reports are one
// printout each: a hand-over that fails brings up the dialog, Enter sends the whole
// report again and it comes out once, byte for byte; F1 gives it up.
TEST(RecipeProgram, OnAJobPrinterEachReportIsSentAgainWhole) {
    struct Case {
        int function;
        const char* keys;
        const char* answers;
    } cases[] = {
        {3, "", "<Enter><idle 2><Enter>"},
        {2, "<Down><Enter>", "<Enter><Enter>"},
        {3, "", "<Enter><F1>"},
    };
    for (const Case& c : cases) {
        RecipeRun plain;
        plain.run(c.function, c.keys);
        RecipeRun r;
        testing::MemoryJobPrinter printer;
        printer.failDeliveries(2, failure::DeviceFault);
        Context ctx(r.h.console, printer, r.h.clock, r.h.launcher, r.h.files, testing::menuState(r.h.dir.path()));
        ctx.state.RequestCode = static_cast<float>(c.function);
        r.h.type(std::string(c.keys) + c.answers);
        RecipeProgram program;
        EXPECT_EQ(runProgram(ctx, program), "KV0000") << c.answers;
        bool given = std::string_view(c.answers).ends_with("<F1>");
        EXPECT_EQ(printer.printouts(), given ? std::vector<std::string>{}
                                             : std::vector<std::string>{plain.h.printer.output()})
            << c.answers;
        EXPECT_EQ(printer.tries(), given ? 2 : 3) << c.answers;
    }
}

TEST(RecipeProgram, FOneInThePrinterDialogReturnsToTheMainMenu) {
    RecipeRun r;
    r.h.printer.failWrites(1, 24, 3);
    EXPECT_EQ(r.run(2, "<Down><Down><Enter><F1>"), "KV0000");
    EXPECT_EQ(r.h.printer.lines().size(), 2u);  // the form feed and the heading line
}

TEST(RecipeProgram, AnIllegalFunctionCallGivesUpOnlyTheStepItHappensIn) {
    RecipeRun plain;
    plain.run(3);
    RecipeRun r;
    r.h.printer.failWrites(1, 5, 2);  // the heading line is lost, the report goes on
    EXPECT_EQ(r.run(3), "KV0000");
    std::string expected = plain.h.printer.output();
    size_t heading = expected.find("12-22-2026");
    expected.erase(heading, expected.find("\r\n", heading) - heading);
    EXPECT_EQ(r.h.printer.output(), expected);

    // On the screen: the save after the update fails and is given up; the command bar
    // comes back and F1 saves.
    testing::FaultyFileSystem files;
    files.refuseWrite(1, 5);
    Context ctx(r.h.console, r.h.printer, r.h.clock, r.h.launcher, files, testing::menuState(r.h.dir.path()));
    ctx.state.RequestCode = 1;
    r.h.console.clearTones();
    r.h.type("UOnion loaf<Enter><F1><F1>");
    RecipeProgram program;
    EXPECT_EQ(runProgram(ctx, program), "KV0000");
    EXPECT_EQ(files.writes(), 3);  // the refused one, then the save's journal and its record
    EXPECT_EQ(r.store.recipes.read(1).name(), "ONION LOAF        ");
    EXPECT_EQ(r.h.console.tones(), std::vector<testing::Tone>(2, testing::Tone{200, 1}));
}

// A recipe added on a full disk: the error screen with 61, and the recipe file keeps its
// length (no torn record is left at its end).
TEST(RecipeProgram, AnAddOnAFullDiskEndsOnTheErrorScreenWithTheRecipeFileAsItWas) {
    RecipeRun r;
    const std::string before = r.h.dir.read("KVDRECP.1");
    testing::FaultyFileSystem files;
    files.fullDiskFrom(1);
    Context ctx(r.h.console, r.h.printer, r.h.clock, r.h.launcher, files, testing::menuState(r.h.dir.path()));
    ctx.state.RequestCode = 1;
    r.h.type("A");
    RecipeProgram program;
    EXPECT_THROW(runProgram(ctx, program), testing::ScriptExhausted);  // at the error screen
    EXPECT_NE(r.h.console.row(1).find("ERROR # 61"), std::string::npos) << r.h.console.row(1);
    EXPECT_EQ(r.h.dir.read("KVDRECP.1"), before);
}

}  // namespace
}  // namespace kv
