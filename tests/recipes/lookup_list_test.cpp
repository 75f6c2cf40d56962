#include "recipes/lookup_list.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(LookupList, LinesAndTheNumberOfAChosenLine) {
    EXPECT_EQ(lookupLine(7, "ONION SOUP        "), "007   ONION SOUP        ");
    EXPECT_EQ(lookupLine(999, "X"), "999   X");
    EXPECT_EQ(lookupLine(1000, "X"), "000   X");  // the last three digits
    static const struct {
        std::string line;
        std::optional<int> number;
    } cases[] = {
        {"007   ONION SOUP", 7},
        {"123", 123},
        {"", std::nullopt},                 // nothing chosen
        {std::string(25, ' '), std::nullopt},  // one of the empty padding lines
        {"000   X", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(chosenNumber(c.line), c.number) << c.line;
}

}  // namespace
}  // namespace kv
