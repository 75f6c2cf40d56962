/*
 * Checks the padding centredText puts around a text: the rows here come out 79 columns wide for
 * even lengths (37 + 4 + 38) and 80 for odd ones (38 + 3 + 39), while an 80-character text stays
 * unpadded.
 */
#include "common/centred_text.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(CentredText, HalvesOfOddLengthsRoundAwayFromZero) {
    static const struct {
        std::string text;
        size_t before, after;
    } cases[] = {
        {"ABCD", 37, 38},     // even: 39 - 2, 40 - 2
        {"ABC", 38, 39},      // odd: 37.5 and 38.5 round up
        {std::string(31, 'x'), 24, 25},
        {"", 39, 40},
    };
    for (const auto& c : cases) {
        std::string row = centredText(c.text);
        EXPECT_EQ(row, std::string(c.before, ' ') + c.text + std::string(c.after, ' ')) << c.text;
    }
    EXPECT_EQ(centredText(std::string(80, 'y')), std::string(80, 'y'));
}

}  // namespace
}  // namespace kv
