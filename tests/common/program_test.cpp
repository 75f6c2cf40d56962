/*
 * Checks what happens around a program's own run: start-up may end before reaching it, a normal
 * run dispatches one request and returns the name of the next program, and an exception becomes a
 * logged error. Small Program subclasses stand in for real ones.
 */
#include "common/program.h"

#include <gtest/gtest.h>

#include "support/current_folder_file_system.h"
#include "support/harness.h"

namespace kv {
namespace {

using testing::Harness;

// Records instead of acting: ran shows whether start-up got as far as run, and functions keeps the
// numbers dispatchRequest hands to the callback, in order.
class Probe : public Program {
public:
    ProgramIdentity identity() const override { return {"KVTEST", "1.0:001"}; }
    void run(Context& ctx) override {
        ran = true;
        dispatchRequest(ctx, [&](int f) { functions.push_back(f); });
    }
    bool ran = false;
    std::vector<int> functions;
};

TEST(StartUp, VersionPollComesBeforeTheMenuCheck) {
    Harness h;
    h.ctx.state.RunRequest = "99";
    h.ctx.state.MenuMarker = 0;
    Probe p;
    EXPECT_EQ(h.run(p), "KV0VP");
    EXPECT_EQ(h.ctx.state.ProgramVersion, "1.0:001");
    EXPECT_FALSE(p.ran);
}

TEST(StartUp, OutsideTheSuiteTheProgramEndsAtOnce) {
    Harness h;
    h.ctx.state.MenuMarker = 1;
    Probe p;
    EXPECT_EQ(h.run(p), std::nullopt);
    EXPECT_FALSE(p.ran);
}

TEST(RequestDispatch, RunsOneFunctionThenExits) {
    for (float code : {1.0f, 3.0f, 2.4f, 4.0f, 0.0f, 999.0f}) {
        Harness h;
        h.ctx.state.RequestCode = code;
        Probe p;
        EXPECT_EQ(h.run(p), "KV0000");
        std::vector<int> expected;
        // Mirrors the rounding expected of the dispatcher: 2.4 + 0.5 is cut to 2, so function 2
        // runs. Codes 0, 4 and 999 run nothing, yet still return KV0000.
        int f = int(code + 0.5f);
        if (f >= 1 && f <= 3) expected.push_back(f);
        EXPECT_EQ(p.functions, expected) << code;
        EXPECT_EQ(h.console.row(25).substr(0, 10), "\xB3\x11-WAIT-\x10\xB3");
        EXPECT_EQ(h.console.attrAt(25, 1), attributeOf(15, 1));
        EXPECT_EQ(h.console.attrAt(25, 2), attributeOf(31, 1));
    }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

class Faulty : public Program {
public:
    ProgramIdentity identity() const override { return {"KVTEST", "1.0:001"}; }
    // Index 7 is past the end of "abc", so at throws std::out_of_range.
    void run(Context&) override { (void)std::string("abc").at(7); }
};

// A standard library failure inside a program is a run-time failure like any other: the
// error handler logs it as an internal error (51) and returns to the menu.
TEST(StartUp, AProgramFaultReachesTheErrorHandler) {
    Harness h;
    testing::CurrentFolderFileSystem files{h.dir.path()};
    // Built by hand to put the file system on the harness's folder, where the log is read back
    // below.
    Context ctx(h.console, h.printer, h.clock, h.launcher, files, h.ctx.state);
    h.type("<Enter>");
    Faulty p;
    EXPECT_EQ(runProgram(ctx, p), "KV0000");
    EXPECT_NE(h.dir.read("KVDELOG").find("PROG KVTEST    ERROR   51  LINE"), std::string::npos);
}

}  // namespace
}  // namespace kv
