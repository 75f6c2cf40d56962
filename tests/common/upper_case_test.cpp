/*
 * Checks that upperCase changes a to z in place and leaves other bytes alone, zero bytes included.
 */
#include "common/upper_case.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(UpperCase, OnlyTheLettersAToZChange) {
    // "\x81" stands apart from "ber", as b and e would otherwise be read as further hex digits.
    struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"tomato sliced", "TOMATO SLICED"},
        {"Az09 !?{}`@[", "AZ09 !?{}`@["},
        {"caf\x82 \x81" "ber", "CAF\x82 \x81" "BER"},  // code page 437 letters stay
        {std::string("a\0b", 3), std::string("A\0B", 3)},
    };
    for (auto c : cases) {
        std::string text = c.in;
        upperCase(text);
        EXPECT_EQ(text, c.out);
    }
}

}  // namespace
}  // namespace kv
