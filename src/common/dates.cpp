/*
 * Turns dates into day serials and back, and reads, writes and reorders date texts. Forward, a
 * serial adds up 365 days a year, one leap day every fourth year, the days before the month, and
 * the day. Backward, the year is found first, then the day of the year, the month and the day of
 * the month, each built on the ones before. The month tables must agree with one another, or a
 * date would not survive the round trip.
 */
#include "common/dates.h"

#include <array>

#include "common/basic_val.h"

namespace kv {
namespace {

// Days before month M of a common year are 28 x (M - 1) + E(M).
constexpr std::array<int, 13> MonthExtra = {0, 0, 3, 3, 6, 8, 11, 13, 16, 19, 21, 24, 26};
// Day number on which January to November end; December needs no limit, as whatever passes the
// last one is month 12.
constexpr std::array<int, 11> CommonLimits = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
constexpr std::array<int, 11> LeapLimits = {31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
constexpr std::string_view WeekdayNames = "FRISATSUNMONTUEWEDTHU";

// C++ division drops the fraction towards zero, so an inexact negative quotient is lowered by one:
// -1 / 12 is 0 in C++ but -1 here. Month 0 in daySerial depends on it.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t floorMod(std::int64_t a, std::int64_t b) { return a - b * floorDiv(a, b); }

// Leap days of the years before `year`: floor(year x 0.25 - 0.25).
std::int64_t leapDaysBefore(std::int64_t year) { return floorDiv(year - 1, 4); }

int daysBeforeMonth(int month, int year) {
    return 28 * (month - 1) + MonthExtra[static_cast<size_t>(month)] + (isLeapYear(year) && month > 2 ? 1 : 0);
}

// BASIC's MID$: `length` characters from position `start` (from 1); empty past the end.
std::string_view mid(std::string_view text, size_t start, size_t length = std::string_view::npos) {
    // Start 0 would wrap round in the subtraction below, and substr throws for a position beyond
    // the end.
    if (start < 1 || start > text.size()) return {};
    return text.substr(start - 1, length);
}

int numberAt(std::string_view text, size_t start) {
    double v = basicVal(mid(text, start, 2));
    return static_cast<int>(v);  // two characters: always within int
}

}  // namespace

int fullYear(int year) {
    if (year >= 0 && year < 86) return 2000 + year;
    if (year >= 86 && year <= 99) return 1900 + year;
    return year;
}

bool isLeapYear(int year) { return floorMod(year, 4) == 0; }

DaySerial daySerial(int year, int month, int day) {
    std::int64_t y = year + floorDiv(std::int64_t{month} - 1, 12);
    int m = static_cast<int>(floorMod(std::int64_t{month} - 1, 12)) + 1;
    // The leap rule must see the carried year: month 15 of 1991 is March 1992, which has a leap
    // day before it.
    int yearNumber = static_cast<int>(y);
    // For 1 January 1991: 365 x 1991 = 726715, plus 497 leap days, plus 0, plus 1, gives 727213.
    return 365 * y + leapDaysBefore(y) + daysBeforeMonth(m, yearNumber) + day;
}

DaySerial daySerial(const DateTime& date) { return daySerial(date.year, date.month, date.day); }

int weekdayIndex(DaySerial serial) { return static_cast<int>(floorMod(serial, 7)); }

std::string weekdayName(DaySerial serial) {
    return std::string(WeekdayNames.substr(static_cast<size_t>(3 * weekdayIndex(serial)), 3));
}

// floor((S - S / 1461) / 365) is exactly floor(4 x S / 1461).
// Computed in two steps so that no serial overflows.
int yearOfSerial(DaySerial serial) {
    // A block of 1461 days is four years, leap year first. 727213 is 497 blocks and 1096 days: 4 x
    // 497 = 1988, and 4384 / 1461 gives 3 more, so 1991.
    return static_cast<int>(4 * floorDiv(serial, 1461) + floorDiv(4 * floorMod(serial, 1461), 1461));
}

int dayOfYear(DaySerial serial) {
    std::int64_t year = yearOfSerial(serial);
    return static_cast<int>(serial - leapDaysBefore(year) - 365 * year);
}

int monthOfDay(int dayNumber, int year) {
    // Day 60 passes two limits in a common year (1 March) but only one in a leap year (29
    // February).
    const auto& limits = isLeapYear(year) ? LeapLimits : CommonLimits;
    int month = 1;
    for (int limit : limits)
        if (dayNumber > limit) ++month;
    return month;
}

int dayOfMonth(int dayNumber, int month, int year) {
    // Keeps the month within the table that daysBeforeMonth indexes.
    if (month < 1 || month > 12) return dayNumber;
    return dayNumber - daysBeforeMonth(month, year);
}

std::string zeroPadded(int n, int width) {
    std::int64_t shifted = std::int64_t{n} + 100000000;
    std::string text = (shifted < 0 ? "" : " ") + std::to_string(shifted);
    if (width <= 0) return {};
    size_t w = static_cast<size_t>(width);
    return w >= text.size() ? text : text.substr(text.size() - w);
}

CalendarDate calendarDate(DaySerial serial) {
    int year = yearOfSerial(serial);
    int day = dayOfYear(serial);
    int month = monthOfDay(day, year);
    return CalendarDate{year, month, dayOfMonth(day, month, year)};
}

std::string serialToDateText(DaySerial serial) {
    CalendarDate date = calendarDate(serial);
    return zeroPadded(date.month, 2) + "/" + zeroPadded(date.day, 2) + "/" + zeroPadded(date.year, 2);
}

DaySerial dateTextToSerial(std::string_view text) {
    // No text is refused: "00/00/00" is read as day 0 of month 0 of 2000, which counts back to 30
    // November 1999.
    return daySerial(fullYear(numberAt(text, 7)), numberAt(text, 1), numberAt(text, 4));
}

bool dayFirst(std::string_view storeOptions) { return storeOptions.size() >= 5 && storeOptions[4] == 'I'; }

std::string displayOrder(std::string_view text, std::string_view storeOptions) {
    if (basicVal(text) < 1) return std::string(text);
    // A separator moves the day one character on and the year two: "12/25/91" has them at 4 and 7,
    // "122591" at 3 and 5.
    bool separated = text.size() >= 3 && static_cast<unsigned char>(text[2]) < '0';
    size_t k = separated ? 1 : 0;
    std::string_view month = mid(text, 1, 2);
    std::string_view day = mid(text, 3 + k, 2);
    std::string_view year = mid(text, 5 + 2 * k);
    std::string result;
    if (dayFirst(storeOptions)) {
        std::string_view s = separated ? "-" : "";
        result.append(day).append(s).append(month).append(s).append(year);
    } else {
        std::string_view s = separated ? "/" : "";
        result.append(month).append(s).append(day).append(s).append(year);
    }
    return result;
}

}  // namespace kv
