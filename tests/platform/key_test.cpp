/*
 * Parses key scripts, in which plain characters stand for themselves and names in angle brackets
 * for special keys or idle waits, and checks that bad names throw and that a key's own name parses
 * back to an equal key.
 */
#include "platform/key.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(KeyScript, TypesTextAndNamedKeys) {
    auto steps = parseKeyScript("Ab<Enter><F1><F10><Up><Lt><#250><idle 3>");
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(*steps[0].key, Key::character('A'));
    EXPECT_EQ(*steps[1].key, Key::character('b'));
    EXPECT_EQ(*steps[2].key, keys::Enter);
    // The length is given because the text starts with a NUL, which would otherwise end it at
    // once.
    EXPECT_EQ(steps[3].key->code(), std::string("\0;", 2));
    EXPECT_EQ(steps[4].key->scanCode(), 68);
    EXPECT_EQ(steps[5].key->scanCode(), 72);
    EXPECT_EQ(*steps[6].key, Key::character('<'));
    EXPECT_EQ(steps[7].key->ch(), 250);
    EXPECT_FALSE(steps[8].key);
    EXPECT_EQ(steps[8].idlePolls, 3);
}

TEST(KeyScript, RejectsUnknownNames) {
    EXPECT_THROW(parseKeyScript("<Nope>"), std::invalid_argument);
    EXPECT_THROW(parseKeyScript("<Enter"), std::invalid_argument);
}

TEST(KeyScript, NamesReadBack) {
    for (const char* text : {"<Enter>", "<F1>", "<PgDn>", "Q", "<Lt>", "<#7>"}) {
        auto steps = parseKeyScript(text);
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(parseKeyScript(steps[0].key->name())[0].key, steps[0].key) << text;
    }
}

}  // namespace
}  // namespace kv
