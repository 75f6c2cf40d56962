/*
 * Runs three small programs against the test harness and checks what each hands back: the name of
 * the program to start next, or nothing. The harness context carries a shared state block that a
 * test sets before the run and inspects afterwards. A block freshly made from SharedState{} or one
 * with its menu marker at 0 counts as outside the suite, and there the poll and the job program
 * end without naming a successor.
 */
#include <gtest/gtest.h>

#include "outside/follow_up.h"
#include "outside/job_program.h"
#include "outside/suite_programs.h"
#include "outside/version_poll.h"
#include "support/harness.h"

namespace kv {
namespace {

using testing::Harness;

TEST(VersionPoll, AListingPollWritesTheVersionAndDrawsNothing) {
    Harness h;
    // Replaces the harness's suite block, so the reply slot set below is what makes this a listing
    // poll.
    h.ctx.state = SharedState{};
    h.ctx.state.RunRequest = "99";
    h.ctx.state.ProgramVersion = "6.0:004";
    h.ctx.state.setSlot(slots::VersionReply, h.dir.file("reply"));
    VersionPoll poll;
    EXPECT_EQ(h.run(poll), std::nullopt);
    EXPECT_EQ(h.dir.read("reply"), "6.0:004\n");
    EXPECT_EQ(h.console.refreshCount(), 0);
    EXPECT_EQ(h.console.screenText(), std::string(25, '\n'));
}

TEST(VersionPoll, WithinTheSuiteItShowsTheVersionAndGoesBackToTheMenu) {
    Harness h;
    h.ctx.state.RunRequest = "99";
    h.ctx.state.ProgramVersion = "4.1:006";
    h.console.putText(20, 1, "left by the polled program", 7);
    h.type("<Enter>");
    VersionPoll poll;
    EXPECT_EQ(h.run(poll), "KV0000");
    EXPECT_EQ(h.ctx.state.ProgramVersion, "4.1:006");  // not its own
    EXPECT_EQ(h.ctx.state.RunRequest, "");             // the menu starts no further poll
    EXPECT_TRUE(h.console.shows("left by the polled program"));
    EXPECT_FALSE(h.console.shows("Program version"));  // the box is closed again

    // No key is typed here, so the run stops while the box is still open and its text can be read.
    Harness shown;
    shown.ctx.state.ProgramVersion = "4.1:006";
    VersionPoll again;
    EXPECT_EQ(shown.run(again), "<script exhausted>");
    EXPECT_TRUE(shown.console.shows("Program version  4.1:006"));
}

TEST(VersionPoll, OutsideTheSuiteItEndsAtOnce) {
    Harness h;
    h.ctx.state = SharedState{};
    VersionPoll poll;
    EXPECT_EQ(h.run(poll), std::nullopt);
    EXPECT_EQ(h.console.refreshCount(), 0);
}

TEST(JobProgram, TheJobNameChoosesTheRoadAndTheBlockGoesOnUnchanged) {
    struct Case {
        const char* job;
        std::optional<std::string> next;
    };
    // Letter case matters: three spellings of one name lead to three different programs, and the
    // all-lower-case one falls back to the menu just as an empty name does.
    const Case cases[] = {{"SALEPST", "KV0620"}, {"Salepst", "KV0610"}, {"salepst", "KV0000"}, {"", "KV0000"}};
    for (const auto& c : cases) {
        Harness h;
        h.ctx.state.JobName = c.job;
        h.ctx.state.ReturnRoute = "VIA02KV0620";
        h.ctx.state.RequestCode = 1;
        h.ctx.state.ProgramVersion = "4.1:000";
        h.ctx.state.JobParams[7] = "46012";
        h.ctx.state.setSlot("Other", "x");
        SharedState before = h.ctx.state;
        JobProgram job;
        EXPECT_EQ(h.run(job), c.next) << c.job;
        EXPECT_EQ(h.ctx.state, before) << c.job;
    }
    Harness outside;
    // The job name alone would choose KV0620; the marker is tested first.
    outside.ctx.state.MenuMarker = 0;
    outside.ctx.state.JobName = "SALEPST";
    JobProgram job;
    EXPECT_EQ(outside.run(job), std::nullopt);
}

TEST(FollowUp, StartsTheNextProgramOrTheMenu) {
    struct Case {
        const char* next;
        const char* started;
    };
    // A usable name is passed on in the case it was written in, while an empty or path-like one is
    // replaced by the menu.
    const Case cases[] = {{"kv0000", "kv0000"}, {"", "kv0000"}, {"KV0610", "KV0610"},
                          {"../bin/sh", "kv0000"}, {"..", "kv0000"}};
    for (const auto& c : cases) {
        Harness h;
        h.ctx.state.NextProgram = c.next;
        SharedState before = h.ctx.state;
        FollowUp follow;
        EXPECT_EQ(h.run(follow), c.started) << c.next;
        EXPECT_EQ(h.ctx.state, before);
    }
}

}  // namespace
}  // namespace kv
