/*
 * Checks, edits and fills pay period dates held as fixed-position text. Checking reads the parts
 * as numbers, while filling turns the first date into a day serial, so steps cross month and year
 * ends by plain addition.
 */
#include "payroll/pay_period_dates.h"

#include "common/basic_val.h"
#include "common/dates.h"

namespace kv {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of the two characters at `offset`, read as the number routine reads them (a
// stored " 1" is 1), or -1 when they hold anything but blanks and digits, or no digit.
int twoDigits(std::string_view text, size_t offset) {
    // Text too short for the part counts as unreadable, which keeps substr within range.
    if (text.size() < offset + 2) return -1;
    std::string_view part = text.substr(offset, 2);
    bool anyDigit = false;
    for (char c : part) {
        if (!isDigit(c) && c != ' ') return -1;
        anyDigit = anyDigit || isDigit(c);
    }
    return anyDigit ? static_cast<int>(basicVal(part)) : -1;
}

}  // namespace

PayPeriodTable emptyPayPeriodTable() {
    PayPeriodTable table;
    table.fill(std::string(NoDate));
    return table;
}

DateCheck checkPayPeriodDate(std::string_view text) {
    int month = twoDigits(text, 0);
    int day = twoDigits(text, 3);
    int year = twoDigits(text, 6);
    DateCheck check;
    // Each failing test overwrites the code before it, so their order sets the precedence:
    // "13/45/92" ends as BadDay.
    if (month < 1 || month > 12) check.code = DateCheckCode::BadMonth;
    if (day < 1 || day > 31) check.code = DateCheckCode::BadDay;
    if (year < 0) check.code = DateCheckCode::BadYear;
    check.weekday = check.valid() ? weekdayName(daySerial(fullYear(year), month, day)) : "   ";
    return check;
}

std::string withDatePart(std::string text, int offset, std::string_view typed) {
    // An empty value replaces nothing and leaves the text unchanged.
    std::string part = typed.size() == 1 ? "0" + std::string(typed) : std::string(typed.substr(0, 2));
    text.replace(static_cast<size_t>(offset), part.size(), part);
    return text;
}

void fillPayPeriods(PayPeriodTable& table, PayFrequency frequency) {
    const int step = frequency == PayFrequency::Weekly ? 7 : 14;
    const int dated = frequency == PayFrequency::Weekly ? PayPeriodCount : PayPeriodCount / 2;
    DaySerial serial = dateTextToSerial(table[0]);
    for (int n = 2; n <= PayPeriodCount; ++n) {
        // Bi-weekly, period 26 lies 25 steps or 350 days after period 1, and period 27 onwards is
        // overwritten with NoDate, clearing dates from an earlier weekly fill.
        serial += step;
        table[static_cast<size_t>(n - 1)] = n <= dated ? serialToDateText(serial) : std::string(NoDate);
    }
}

}  // namespace kv
