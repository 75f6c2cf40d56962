/*
 * Checks the date arithmetic behind the pay period table, without a screen or a file. Dates are
 * eight-character texts, month first, with a two-digit year. One group of tests covers judging and
 * editing a single date; the other starts from a table with a known first date and lets the fill
 * compute the following entries from it.
 */
#include "payroll/pay_period_dates.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(PayPeriodDateCheck, CodesAndWeekdays) {
    // Two-digit years from 86 to 99 mean 1986 to 1999, and 00 to 85 mean 2000 to 2085. A day up to
    // 31 passes in any month. When several parts are wrong, the last one checked decides the code,
    // so 13/32/9A reports the year.
    static const struct {
        const char* text;
        DateCheckCode code;
        const char* weekday;
    } cases[] = {
        {"01/03/92", DateCheckCode::Valid, "FRI"},
        {"01/03/86", DateCheckCode::Valid, "FRI"},   // first year of the window
        {"12/26/25", DateCheckCode::Valid, "FRI"},   // a current year
        {"01/01/85", DateCheckCode::Valid, "MON"},   // 2085, the window's last year
        {"02/29/92", DateCheckCode::Valid, "SAT"},
        {"04/31/92", DateCheckCode::Valid, "FRI"},   // counts as 1 May
        {"13/03/92", DateCheckCode::BadMonth, "   "},
        {"00/03/92", DateCheckCode::BadMonth, "   "},
        {"1A/03/92", DateCheckCode::BadMonth, "   "},
        {"01/32/92", DateCheckCode::BadDay, "   "},
        {"01/ 3/92", DateCheckCode::Valid, "FRI"},   // parts read as numbers: " 3" is 3
        {" 1/ 1/92", DateCheckCode::Valid, "WED"},
        {"01/3 /92", DateCheckCode::Valid, "FRI"},
        {"01/-3/92", DateCheckCode::BadDay, "   "},  // a sign is no digit
        {"01/  /92", DateCheckCode::BadDay, "   "},
        {"00/00/00", DateCheckCode::BadDay, "   "},  // the day's code comes after the month's
        {"13/32/9A", DateCheckCode::BadYear, "   "},  // and the year's last
        {"01/03/  ", DateCheckCode::BadYear, "   "},
        {"01/03/9", DateCheckCode::BadYear, "   "},
        {"", DateCheckCode::BadYear, "   "},
    };
    for (const auto& c : cases) {
        DateCheck check = checkPayPeriodDate(c.text);
        EXPECT_EQ(check.code, c.code) << c.text;
        EXPECT_EQ(check.weekday, c.weekday) << c.text;
    }
}

TEST(PayPeriodDatePart, TypedValuesGetTwoDigits) {
    // The second argument is the character offset of the part within the text: 0 for the month, 3
    // for the day, 6 for the year.
    EXPECT_EQ(withDatePart("00/00/00", 0, "5"), "05/00/00");
    EXPECT_EQ(withDatePart("00/00/00", 3, "12"), "00/12/00");
    EXPECT_EQ(withDatePart("01/03/92", 6, "26"), "01/03/26");
}

// The other entries get a real date, not the empty one, so that an entry the fill neglects to
// overwrite or clear shows up.
PayPeriodTable tableFrom(const char* first) {
    PayPeriodTable table = emptyPayPeriodTable();
    table[0] = first;
    for (size_t n = 1; n < table.size(); ++n) table[n] = "07/04/91";
    return table;
}

TEST(PayPeriodFill, WeeklyStepsRunAcrossYearEndsAndLeapDays) {
    static const struct {
        const char* first;
        const char* second;
        const char* last;
    } cases[] = {
        {"12/27/91", "01/03/92", "12/18/92"},
        {"12/26/25", "01/02/26", "12/18/26"},
        {"02/22/92", "02/29/92", "02/13/93"},
        {"04/31/92", "05/08/92", "04/23/93"},  // an overlong day counts on into the next month
    };
    // Entry 51 lies 51 * 7 = 357 days after the first. From 12/27/91 a full year is 366 days
    // because of 29 February 1992, so the result is nine days short of 12/27/92: 12/18/92.
    for (const auto& c : cases) {
        PayPeriodTable table = tableFrom(c.first);
        fillPayPeriods(table, PayFrequency::Weekly);
        // The first date is left as typed, even 04/31/92, which is only counted as 1 May for the
        // steps.
        EXPECT_EQ(table[0], c.first);
        EXPECT_EQ(table[1], c.second) << c.first;
        EXPECT_EQ(table[51], c.last) << c.first;
    }
}

TEST(PayPeriodFill, BiWeeklyDatesTwentySixPeriodsAndClearsTheRest) {
    PayPeriodTable table = tableFrom("01/03/92");
    fillPayPeriods(table, PayFrequency::BiWeekly);
    EXPECT_EQ(table[1], "01/17/92");
    // The 26th period is 25 * 14 = 350 days after the first.
    EXPECT_EQ(table[25], "12/18/92");
    for (size_t n = 26; n < table.size(); ++n) EXPECT_EQ(table[n], "00/00/00") << n + 1;
}

}  // namespace
}  // namespace kv
