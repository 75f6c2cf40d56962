/*
 * Checks the text form of SharedState in both directions: what encodeSharedState writes,
 * decodeSharedState must read back as an equal block, and damaged text must give no block instead
 * of a half-filled one. The tests share sample(), whose encoded form they compare or spoil.
 */
#include "common/shared_state.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Picks values that strain the encoding: zero bytes, "=" and backslash, bytes above 7F, a
// fraction, and the first and last job parameter.
SharedState sample() {
    SharedState s;
    s.RunRequest = "";
    s.MenuMarker = 2;
    s.ExitKey = std::string("\0;", 2);
    s.RequestCode = 3;
    s.DataPath = "/data/store 1/";
    s.StoreName = "CAF\x90 = \\ GRILL";  // code page 437 byte, "=" and "\" in a value
    s.JobParams[0] = "x";
    s.JobParams[9] = "last";
    s.EditorColumn = 1.5f;
    s.RecordField = std::string("\x01\x02\x00\xFF", 4);
    // The first member names the field that the slot follows; empty puts it ahead of the whole
    // block.
    s.otherSlots.push_back({"", "Head", "before all"});
    s.otherSlots.push_back({"HelpKey", "ShiftState", "\x7F"});
    s.otherSlots.push_back({"RecordField", "Tail", ""});
    return s;
}

TEST(SharedState, EveryFieldAndSlotSurvivesTheTextForm) {
    SharedState s = sample();
    auto back = decodeSharedState(encodeSharedState(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
    // Other slots keep their place in block order.
    std::string text = encodeSharedState(s);
    EXPECT_LT(text.find("+Head="), text.find("RunRequest="));
    EXPECT_LT(text.find("HelpKey="), text.find("+ShiftState="));
    EXPECT_LT(text.find("+ShiftState="), text.find("RequestCode="));
}

TEST(SharedState, DamagedTextCountsAsEmpty) {
    std::string good = encodeSharedState(sample());
    // The cut takes the end off the last line. The appended lines are whole, so they have to be
    // refused for what they say.
    for (std::string bad : {std::string(), std::string("garbage"), good.substr(0, good.size() - 3),
                            good + "Unknown=1\n", good + "MenuMarker=two\n", good + "X=\\x4\n"}) {
        EXPECT_FALSE(decodeSharedState(bad)) << bad;
    }
}

TEST(SharedState, ANumberNoWholeNumberHoldsMakesTheBlockDamaged) {
    // The programs convert every number to an int: such a value would be undefined there.
    std::string good = encodeSharedState(sample());
    // Guards the replace calls below, which would throw if find returned npos.
    ASSERT_NE(good.find("\nNormalFg=7\n"), std::string::npos);
    for (const char* bad : {"nan", "-nan", "inf", "-inf", "infinity", "1e38", "-3.4e38", "32768", "-40000"}) {
        std::string text = good;
        // 12 is the length of the replaced text: two newlines, eight letters, "=" and "7".
        text.replace(text.find("\nNormalFg=7\n"), 12, std::string("\nNormalFg=") + bad + "\n");
        EXPECT_FALSE(decodeSharedState(text)) << bad;
    }
    // Fractions are allowed; the limit lies between 32767 and 32768.
    for (const char* fine : {"32767", "-32767", "15.5", "-1"}) {
        std::string text = good;
        text.replace(text.find("\nNormalFg=7\n"), 12, std::string("\nNormalFg=") + fine + "\n");
        EXPECT_TRUE(decodeSharedState(text)) << fine;
    }
}

}  // namespace
}  // namespace kv
