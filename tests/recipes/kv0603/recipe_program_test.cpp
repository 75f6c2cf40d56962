#include "recipes/kv0603/recipe_program.h"

#include <gtest/gtest.h>

#include "recipes/recipe_store_fixture.h"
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
        h.ctx.state.RequestCode = static_cast<float>(function);
        h.type(keys);
        return h.run(std::make_unique<RecipeProgram>());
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

}  // namespace
}  // namespace kv
