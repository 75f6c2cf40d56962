/*
 * Lays out a financial year as one record per consecutive day, once the current day is known to
 * fit the plan. Period, week, status and flags all follow from a day's offset or its position
 * relative to the current day.
 */
#include "tools/lib/financial_year.h"

#include "platform/run_error.h"

namespace kv {

std::string yearMonthDay(DaySerial serial) {
    int year = yearOfSerial(serial);
    int day = dayOfYear(serial);
    int month = monthOfDay(day, year);
    return zeroPadded(year, 4) + zeroPadded(month, 2) + zeroPadded(dayOfMonth(day, month, year), 2);
}

std::vector<FinancialDay> makeFinancialYear(const FinancialYearPlan& plan) {
    const DaySerial last = plan.firstDay + plan.days - 1;
    // The current day must precede the last, since one record cannot hold both status letters.
    if (plan.days < 2 || plan.currentDay < plan.firstDay || plan.currentDay >= last) {
        throw RunError(failure::IllegalFunctionCall, "current day outside the financial year");
    }
    // Offsets count from 0 and periods from 1: offset 27 is in period 1, offset 28 in period 2.
    const int currentPeriod = static_cast<int>(plan.currentDay - plan.firstDay) / 28 + 1;
    std::vector<FinancialDay> year;
    for (int i = 0; i < plan.days; ++i) {
        const DaySerial serial = plan.firstDay + i;
        FinancialDay day;
        day.setDate(yearMonthDay(serial));
        day.setPeriod(i / 28 + 1);
        day.setWeek(i / 7 + 1);
        day.setDayOfWeek(weekdayName(serial));
        char status = serial < plan.currentDay ? ' ' : serial == plan.currentDay ? FinancialDay::CurrentDayStatus
                                                     : serial == last              ? FinancialDay::YearEndStatus
                                                                                   : 'F';
        day.setStatus(status);
        day.setCurrentDayMarker(serial == plan.currentDay ? "*" : " ");
        day.setGlPostFlag(serial < plan.currentDay ? "Y" : "N");
        int period = i / 28 + 1;
        // When the current period is 1, no day gets "P", as no day has period 0.
        day.setPeriodFlag(period == currentPeriod ? "C" : period == currentPeriod - 1 ? "P" : " ");
        if (i == 0) day.setPostingOrientation(plan.orientation);
        year.push_back(std::move(day));
    }
    return year;
}

}  // namespace kv
