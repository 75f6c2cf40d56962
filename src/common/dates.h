// The calendar of the posting and payroll programs: day serials, the way back from a
// serial to year, month and day, weekdays, and the date texts "MM/DD/YY". A two-digit
// year YY means 19YY from 86 on and 20YY below 86; a four-digit year is taken whole.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace kv {

// A whole number of days; consecutive days have consecutive serials. 1 January 1991 is
// 727213. Leap years are the years divisible by 4, which is right for 1901-2099.
using DaySerial = std::int64_t;

// The empty date text.
inline constexpr std::string_view NoDate = "00/00/00";

// The year a date's year number stands for: 0..85 give 2000..2085, 86..99 give
// 1986..1999, any other number (a four-digit year) is returned as it stands.
int fullYear(int year);

// True when `year` (four digits) is a leap year of this calendar.
bool isLeapYear(int year);

// The serial of a date; `year` is a four-digit year. The day is not checked against the
// month's length (31 April gives 1 May's serial); a month outside 1..12 counts on from
// the year's January (month 13 is January of the next year, month 0 December of the one
// before), so that no input is refused.
DaySerial daySerial(int year, int month, int day);

// The serial of the clock's date, its four-digit year taken whole.
DaySerial daySerial(const DateTime& date);

// Weekday index 0..6 = Friday, Saturday, Sunday, Monday, Tuesday, Wednesday, Thursday.
int weekdayIndex(DaySerial serial);
// The weekday's three letters: "FRI", "SAT", ..., "THU".
std::string weekdayName(DaySerial serial);

// The four-digit year a serial falls in.
int yearOfSerial(DaySerial serial);
// The day of that year, 1 = 1 January.
int dayOfYear(DaySerial serial);
// The month 1..12 of day `dayNumber` of `year`.
int monthOfDay(int dayNumber, int year);
// The day of the month of day `dayNumber` of `year`, which falls in `month`.
int dayOfMonth(int dayNumber, int month, int year);

// A serial as year (four digits), month 1..12 and day of the month.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};
CalendarDate calendarDate(DaySerial serial);

// `n` with leading zeros, the last `width` characters of the number n + 100000000 as
// BASIC writes it (12 in width 2 gives "12", 5 gives "05", 1992 gives "92").
std::string zeroPadded(int n, int width);

// "MM/DD/YY" of a serial: month and day with two digits, the year's last two digits.
std::string serialToDateText(DaySerial serial);

// The serial of a date text "MM/DD/YY" (characters 1-2 the month, 4-5 the day, 7-8 the
// two-digit year under the window). Characters that are not a number count as 0; the
// caller checks month and day first where it needs a valid date.
DaySerial dateTextToSerial(std::string_view text);

// True when the store options ask for dates day first ("I" as the fifth character).
bool dayFirst(std::string_view storeOptions);

// A month-first date, either "MM/DD/YY" (any separator below "0") or six digits
// "MMDDYY", in the order the store shows dates: day first as "DD-MM-YY" ("DDMMYY")
// under the day-first option, else month first "MM/DD/YY" ("MMDDYY"). A text whose
// leading number is below 1 (empty, "00/00/00") is returned unchanged.
std::string displayOrder(std::string_view text, std::string_view storeOptions);

}  // namespace kv
