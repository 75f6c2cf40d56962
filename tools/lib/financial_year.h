// Builder of a store's financial year table (KVDFIN): one record per day from a first day,
// periods of 28 days and weeks of 7, each day's date, weekday and status letter. The
// letters ascend over the records as the posting date search needs them to: " " for the
// days before the current business day, "A" for the current day, "F" for the days after
// it and "M" for the year's last day. Record 1 carries the posting orientation.
#pragma once

#include <string>
#include <vector>

#include "common/dates.h"
#include "store/financial_day.h"

namespace kv {

struct FinancialYearPlan {
    DaySerial firstDay = 0;
    DaySerial currentDay = 0;  // must lie from the first day to the day before the last
    int days = 364;
    char orientation = 'D';
};

// Raises RunError(5) when the current day does not lie in the year before its last day.
std::vector<FinancialDay> makeFinancialYear(const FinancialYearPlan& plan);

// A date as the table writes it, "YYYYMMDD".
std::string yearMonthDay(DaySerial serial);

}  // namespace kv
