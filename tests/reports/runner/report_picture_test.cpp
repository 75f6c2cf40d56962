#include "reports/runner/report_picture.h"

#include <gtest/gtest.h>

#include <limits>

namespace kv {
namespace {

// The pictures the editor makes for print cells, with the "," and "$" only reports read.
TEST(ReportPicture, NumbersTextsAndOverflow) {
    const double inf = std::numeric_limits<double>::infinity();
    static const struct {
        const char* picture;
        ReportValue value;
        bool separators;
        const char* shown;
    } cases[] = {
        {"$##,###.##", 1000.0, true, "$ 1,000.00"},
        {"$##,###.##", -1234.5, true, "$-1,234.50"},
        {"$##,###.##", 999.995, true, "$ 1,000.00"},  // rounding adds a digit and a comma
        {"$##,###.##", -0.001, true, "$     0.00"},   // no minus sign on a zero
        {"#,###,###", 1234567.0, true, "1,234,567"},
        {"#,###,###", 12345678.0, true, "%12,345,678"},
        {"##,###.##", -12345.0, true, "%-12,345.00"},
        {"##,###", 12345.0, false, "12345"},           // a CSV field: no separators
        {"###.#%", 9.75, true, "  9.8%"},
        {".##", 0.5, true, ".50"},
        {"#,###", inf, true, "%INF"},
        {"#,###", -inf, true, "%-INF"},
        {"\\    \\", ReportValue::text("TOMATOES"), true, "TOMATO"},
        {"\\    \\", 12.0, true, " 12   "},
        {"!", ReportValue::text("ABC"), true, "A"},
        {"####", ReportValue::text("12 EA"), true, "  12"},  // a text's numeric value
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatReportPicture(c.picture, c.value, c.separators), c.shown) << c.picture;
}

TEST(ReportPicture, DivisionByZeroMark) {
    EXPECT_EQ(markDivisionByZero("    0.00"), "   *0.00");
    EXPECT_EQ(markDivisionByZero("$0.00"), "$*0.00");
    EXPECT_EQ(markDivisionByZero("0.0%"), "*0.0%");
}

}  // namespace
}  // namespace kv
