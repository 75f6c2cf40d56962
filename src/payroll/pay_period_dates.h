// The rules of the store's pay period table: 52 date texts "MM/DD/YY", the check that
// tells a usable date with its weekday, and the fill that lays the table out from its
// first date in weekly or bi-weekly steps. Nothing here touches the screen or the file.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kv {

inline constexpr int PayPeriodCount = 52;

// The table in memory: entry n - 1 holds the date text of pay period n, always 8
// characters ("00/00/00" for no date).
using PayPeriodTable = std::array<std::string, PayPeriodCount>;

// A table of 52 empty dates.
PayPeriodTable emptyPayPeriodTable();

// What the check of one date text found.
enum class DateCheckCode {
    Valid = 0,
    BadMonth = 1,  // the month is not 01..12
    BadDay = 2,    // the day is not 01..31
    BadYear = 3,   // the year is not two digits
};

struct DateCheck {
    DateCheckCode code = DateCheckCode::Valid;
    std::string weekday;  // the three letters of a valid date, three blanks otherwise

    bool valid() const { return code == DateCheckCode::Valid; }
};

// Checks a stored date text: characters 1-2 the month, 4-5 the day, 7-8 the year, each
// two digits. Every two-digit year is valid (86..99 are 1986..1999, 00..85 are
// 2000..2085). When several parts fail, the year's code wins over the day's and the
// day's over the month's. The day is not checked against the month's length: 04/31/92
// is valid and has the weekday of 05/01/92.
DateCheck checkPayPeriodDate(std::string_view text);

// `text` with the two characters at `offset` (0 month, 3 day, 6 year) replaced by a
// typed value: one character gets a leading "0", two are taken as they are. The text
// must be 8 characters long.
std::string withDatePart(std::string text, int offset, std::string_view typed);

enum class PayFrequency {
    Weekly,    // 52 pay periods, 7 days apart
    BiWeekly,  // 26 pay periods, 14 days apart; periods 27..52 hold no date
};

// Fills periods 2..52 from period 1's date, which the caller has checked.
void fillPayPeriods(PayPeriodTable& table, PayFrequency frequency);

}  // namespace kv
