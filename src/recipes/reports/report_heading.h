// What the heading of a recipe program's printed report is made of: which banner the
// store asked for, and the date and time texts the heading line carries.
#pragma once

#include <string>

#include "common/shared_state.h"
#include "platform/clock.h"

namespace kv {

enum class ReportBanner {
    Product,  // `BannerOption` starting with character code 255
    Company,  // any other `BannerOption`, an empty one included
};

ReportBanner reportBanner(const SharedState& state);

// The date as month-day-year, "MM-DD-YYYY" (10 characters).
std::string reportDate(const DateTime& now);
// The time as "HH:MM:SS" (8 characters).
std::string reportTime(const DateTime& now);

// Everything a report's heading shows, taken once when the report starts.
struct ReportHeading {
    ReportBanner banner = ReportBanner::Company;
    std::string storeSuffix;
    std::string date;  // reportDate
    std::string time;  // reportTime
};

ReportHeading reportHeading(const SharedState& state, const DateTime& now);

}  // namespace kv
