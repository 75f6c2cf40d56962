#include "common/errbeep.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace kv {
namespace {

using testing::Harness;
using testing::Tone;

TEST(Errbeep, ShowsTheBoxBeepsAndWaitsForEsc) {
    Harness h;
    auto before = h.console.grid();
    std::string message;
    // Keys other than Esc do not close the box: the script runs out while it is open.
    h.type("x<Enter><F1>");
    EXPECT_THROW(ERRBEEP(h.ctx, message, "ABC"), testing::ScriptExhausted);
    EXPECT_EQ(h.console.row(13).substr(27, 25), "Data entry error [ ABC ] ");  // column round(55 / 2) = 28
    EXPECT_EQ(h.console.row(14).substr(31, 17), "Invalid selection");  // column round(63 / 2) = 32
    EXPECT_EQ(h.console.row(15).substr(29, 21), "Press [Esc] to return");
    EXPECT_EQ(h.console.attrAt(14, 32), attributeOf(15, 1));
    std::vector<Tone> rising = {{500, 1}, {700, 1}, {900, 1}, {700, 1}, {900, 1}, {700, 1}, {900, 1}};
    EXPECT_EQ(h.console.tones(), rising);

    Harness g;
    g.type("<Esc>");
    std::string msg = "Too long";
    ERRBEEP(g.ctx, msg, "");
    EXPECT_TRUE(msg.empty());
    EXPECT_EQ(g.console.grid(), before);
    EXPECT_EQ(g.ctx.windows.level(), 0);
}

}  // namespace
}  // namespace kv
