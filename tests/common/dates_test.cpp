/*
 * Checks the conversions between calendar dates, day serials and date texts. The standard
 * library's calendar serves as the independent reference: forEveryDay walks it day by day and
 * hands each date to a check. The remaining tests pin single values at the edges, such as the
 * two-digit year window, months and days out of range, and damaged texts.
 */
#include "common/dates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

namespace kv {
namespace {

namespace chr = std::chrono;

struct CalendarDay {
    int year, month, day;
    chr::sys_days days;
};

// Runs `check` for every day from `first` to `last` (years, inclusive) of the proleptic
// Gregorian calendar of the standard library.
template <class Check>
void forEveryDay(int first, int last, Check check) {
    chr::sys_days end = chr::year_month_day{chr::year{last}, chr::December, chr::day{31}};
    for (chr::sys_days d = chr::year_month_day{chr::year{first}, chr::January, chr::day{1}}; d <= end;
         d += chr::days{1}) {
        chr::year_month_day ymd{d};
        check(CalendarDay{int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())), d});
    }
}

TEST(Dates, SerialsAgreeWithTheCalendarFrom1901To2099) {
    // Serials and sys_days start from different origins, so both are compared as distances from 1
    // January 1970.
    const DaySerial epoch = daySerial(1970, 1, 1);
    int days = 0;
    forEveryDay(1901, 2099, [&](const CalendarDay& c) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        DaySerial s = daySerial(c.year, c.month, c.day);
        ASSERT_EQ(s - epoch, c.days.time_since_epoch().count());
        // Friday is weekday 0; the standard library counts from Sunday.
        unsigned fromSunday = chr::weekday{c.days}.c_encoding();
        // Friday is 5 counted from Sunday, and (5 + 2) % 7 = 0; Sunday itself becomes 2.
        ASSERT_EQ(weekdayIndex(s), int((fromSunday + 2) % 7));
        ASSERT_EQ(yearOfSerial(s), c.year);
        int n = dayOfYear(s);
        ASSERT_EQ(monthOfDay(n, c.year), c.month);
        ASSERT_EQ(dayOfMonth(n, c.month, c.year), c.day);
        // A failed ASSERT leaves just this lambda, so that day goes uncounted and the walk goes
        // on. The total also proves that the loop ran at all.
        ++days;
    });
    EXPECT_EQ(days, 72684);  // 199 years, 49 of them leap years
}

TEST(Dates, WorkedExamplesAndWeekdayNames) {
    EXPECT_EQ(daySerial(1991, 1, 1), 727213);
    EXPECT_EQ(weekdayIndex(727213), 4);
    EXPECT_EQ(weekdayName(727213), "TUE");
    // 730 days after 1 January 1991: 365 for 1991, then 365 more to day 366 of the leap year 1992.
    EXPECT_EQ(daySerial(1992, 12, 31), 727943);
    const char* names[] = {"FRI", "SAT", "SUN", "MON", "TUE", "WED", "THU"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(weekdayName(727209 + i), names[i]);
    // A plain % in C++ would give -1 here.
    EXPECT_EQ(weekdayIndex(-1), 6);  // weekdays of serials below 0 still run 0..6
}

TEST(Dates, DateTextsRoundTripForEveryDayOfTheWindow) {
    // These hundred years hold each two-digit year once, which is why a text can lead back to a
    // single serial.
    forEveryDay(1986, 2085, [](const CalendarDay& c) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "%02d/%02d/%02d", c.month, c.day, c.year % 100);
        DaySerial s = daySerial(c.year, c.month, c.day);
        std::string text = serialToDateText(s);
        ASSERT_EQ(text, expected);
        ASSERT_EQ(dateTextToSerial(text), s) << text;
    });
}

TEST(Dates, TwoDigitYearWindowAndTheSystemYear) {
    struct {
        // The window turns between 85 (2085) and 86 (1986); four-digit years pass through
        // unchanged.
        int in, out;
    } cases[] = {{0, 2000}, {26, 2026}, {85, 2085}, {86, 1986}, {99, 1999}, {1926, 1926}, {2026, 2026}};
    for (auto c : cases) EXPECT_EQ(fullYear(c.in), c.out) << c.in;

    // The system date's four-digit year is used as it stands: 2026 is not 1926.
    DaySerial today = daySerial(DateTime{2026, 12, 22, 10, 30, 0});
    EXPECT_EQ(today, daySerial(2026, 12, 22));
    EXPECT_EQ(serialToDateText(today), "12/22/26");
    EXPECT_EQ(dateTextToSerial("12/22/26"), today);
    EXPECT_GT(today, dateTextToSerial("12/31/99"));
    EXPECT_EQ(dateTextToSerial("01/03/92"), daySerial(1992, 1, 3));
}

TEST(Dates, DaysAndMonthsBeyondTheirRangeCountOn) {
    EXPECT_EQ(daySerial(1992, 3, 1) - daySerial(1992, 2, 29), 1);
    EXPECT_EQ(daySerial(1900, 3, 1) - daySerial(1900, 2, 28), 2);  // 1900 counts as a leap year
    EXPECT_EQ(daySerial(1991, 4, 31), daySerial(1991, 5, 1));
    // Three days past 28 February 1991 is 3 March.
    EXPECT_EQ(dateTextToSerial("02/31/91"), daySerial(1991, 2, 28) + 3);
    EXPECT_EQ(daySerial(1991, 13, 5), daySerial(1992, 1, 5));
    EXPECT_EQ(daySerial(1991, 0, 5), daySerial(1990, 12, 5));
    // Month -11 is twelve months before month 1, hence January of the year before.
    EXPECT_EQ(daySerial(1991, -11, 5), daySerial(1990, 1, 5));
    EXPECT_EQ(daySerial(1991, 1, 0), daySerial(1990, 12, 31));
}

TEST(Dates, DamagedDateTextsGiveASerialWithoutFailing) {
    // Parts that are not numbers, or are absent, count as 0, and year 0 falls in the window as
    // 2000.
    EXPECT_EQ(dateTextToSerial("AB/CD/EF"), daySerial(2000, 0, 0));
    EXPECT_EQ(dateTextToSerial("1"), daySerial(2000, 1, 0));
    EXPECT_EQ(dateTextToSerial(""), daySerial(2000, 0, 0));
    // Month 0 of 2000 is December 1999, and day 0 of that is 30 November.
    EXPECT_EQ(serialToDateText(dateTextToSerial("00/00/00")), "11/30/99");
}

TEST(Dates, ZeroPaddedNumbers) {
    // The results equal the last `width` characters of 100000000 + n written with a leading space,
    // so a small width cuts digits off and a width of 10 shows the space.
    struct {
        int n, width;
        const char* out;
    } cases[] = {{5, 2, "05"}, {12, 2, "12"}, {1992, 2, "92"}, {2026, 2, "26"}, {0, 2, "00"},
                 {7, 4, "0007"}, {123, 9, "100000123"}, {123, 10, " 100000123"}, {5, 0, ""}};
    for (auto c : cases) EXPECT_EQ(zeroPadded(c.n, c.width), c.out) << c.n << " " << c.width;
}

TEST(Dates, DisplayOrderMonthFirstOrDayFirst) {
    struct {
        const char* text;
        const char* options;
        const char* out;
    } cases[] = {
        {"01/03/92", "     ", "01/03/92"}, {"01/03/92", "    I", "03-01-92"},
        {"01-03-92", "    I", "03-01-92"}, {"01-03-92", "", "01/03/92"},
        {"010392", "    I", "030192"},     {"010392", "     ", "010392"},
        {"00/00/00", "    I", "00/00/00"}, {"", "    I", ""},
        {"12/31/1999", "    I", "31-12-1999"}, {"1", "    I", "1"},
        {"01/03/92", "ABCDIX", "03-01-92"},    {"01/03/92", "    i", "01/03/92"},
    };
    for (auto c : cases) EXPECT_EQ(displayOrder(c.text, c.options), c.out) << c.text << " [" << c.options << "]";
    EXPECT_TRUE(dayFirst("    I"));
    EXPECT_FALSE(dayFirst("I"));
}

}  // namespace
}  // namespace kv
