#include "tools/lib/financial_year.h"

#include "platform/run_error.h"

namespace kv {

std::string yearMonthDay(DaySerial serial) {
    int year = yearOfSerial(serial);
    int day = dayOfYear(serial);
    int month = monthOfDay(day, year);
    return zeroPadded(year, 4) + zeroPadded(month, 2) + zeroPadded(dayOfMonth(day, month, year), 2);
}

std::vector<FinancialDay> makeFinancialYear(const FinancialYearSpec& spec) {
    const DaySerial last = spec.firstDay + spec.days - 1;
    if (spec.days < 2 || spec.currentDay < spec.firstDay || spec.currentDay >= last) {
        throw RunError(failure::IllegalFunctionCall, "current day outside the financial year");
    }
    const int currentPeriod = static_cast<int>(spec.currentDay - spec.firstDay) / 28 + 1;
    std::vector<FinancialDay> year;
    for (int i = 0; i < spec.days; ++i) {
        const DaySerial serial = spec.firstDay + i;
        FinancialDay day;
        day.setDate(yearMonthDay(serial));
        day.setPeriod(i / 28 + 1);
        day.setWeek(i / 7 + 1);
        day.setDayOfWeek(weekdayName(serial));
        char status = serial < spec.currentDay ? ' ' : serial == spec.currentDay ? FinancialDay::CurrentDayStatus
                                                     : serial == last              ? FinancialDay::YearEndStatus
                                                                                   : 'F';
        day.setStatus(status);
        day.setCurrentDayMarker(serial == spec.currentDay ? "*" : " ");
        day.setGlPostFlag(serial < spec.currentDay ? "Y" : "N");
        int period = i / 28 + 1;
        day.setPeriodFlag(period == currentPeriod ? "C" : period == currentPeriod - 1 ? "P" : " ");
        if (i == 0) day.setPostingOrientation(spec.orientation);
        year.push_back(std::move(day));
    }
    return year;
}

}  // namespace kv
