#include "platform/attribute_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

// Readable escapes in the table: "^" stands for ESC.
std::string esc(std::string text) {
    for (char& c : text)
        if (c == '^') c = '\x1b';
    return text;
}

TEST(AttributeFilter, SendsOneCombinedChangeOnlyWhereTheCellsNeedIt) {
    static const struct {
        const char* what;
        std::vector<const char*> updates;  // successive updates, from reset attributes
        std::vector<const char*> sent;
    } cases[] = {
        {"foreground and background as one sequence", {"^[37m^[44mAB"}, {"^[37;44mAB"}},
        {"the reset closing an update waits; the next update's same colours go unsent",
         {"^[37m^[44mA^[39;49m^(B^[m", "^[5;1H^[37m^[44mB^[39;49m^(B^[m"},
         {"^[37;44mA", "^[5;1HB"}},
        {"an erase gets the colours it paints with", {"^[37m^[44mA", "^[39;49m^[K"}, {"^[37;44mA", "^[39;49m^[K"}},
        {"an attribute turned off takes a reset", {"^[1m^[34mX", "^(B^[m^[34mY"}, {"^[1;34mX", "^[0;34mY"}},
        {"cursor moves and modes pass before a pending change", {"^[37m^[?25l^[3;4H^[0 q"}, {"^[?25l^[3;4H^[0 q"}},
        {"a colour of the 256", {"^[38;5;200m^[48;5;17mZ"}, {"^[38;5;200;48;5;17mZ"}},
        {"back to the reset attributes before text", {"^[7mA", "^[mB"}, {"^[7mA", "^[mB"}},
        {"the line drawing set follows the text", {"^(0qq^(Bx"}, {"^(0qq^(Bx"}},
        {"a newline may scroll: the colours go first", {"^[44m\r\n"}, {"\r^[44m\n"}},
        {"controls and string sequences pass", {"^[34m\a^]0;title\a"}, {"\a^]0;title\a"}},
        {"other escape sequences pass whole", {"^[34m^)0^=^MA"}, {"^)0^=^[34m^MA"}},
    };
    for (const auto& c : cases) {
        AttributeFilter filter;
        filter.assumeReset();
        for (size_t i = 0; i < c.updates.size(); ++i)
            EXPECT_EQ(filter.filter(esc(c.updates[i])), esc(c.sent[i])) << c.what << ", update " << i + 1;
    }
}

TEST(AttributeFilter, UnknownStatesEndInAFullReset) {
    AttributeFilter filter;
    // Nothing known of the terminal yet: the first text sets everything.
    EXPECT_EQ(filter.filter(esc("^[34mA")), esc("^[0;34m^(BA"));
    // From an attribute the filter does not model up to the next reset, the output goes
    // out as it stands.
    EXPECT_EQ(filter.filter(esc("^[1m^[53mB^[34mC")), esc("^[1m^[53mB^[34mC"));
    EXPECT_EQ(filter.filter(esc("^[m^[34mD")), esc("^[m^[34mD"));
    EXPECT_EQ(filter.filter(esc("^[34mE")), esc("E"));
    // After forget() (the terminal was given back and taken again) the next text resets.
    filter.forget();
    EXPECT_EQ(filter.filter(esc("F")), esc("^[0;34m^(BF"));
}

}  // namespace
}  // namespace kv
