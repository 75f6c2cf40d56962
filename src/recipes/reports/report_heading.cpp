/*
 * Gathers the banner, store suffix, date and time of a report heading from the shared state and a
 * single DateTime.
 */
#include "recipes/reports/report_heading.h"

#include "common/dates.h"

namespace kv {

ReportBanner reportBanner(const SharedState& state) {
    // The empty test must come before the first character is read, and the cast is needed because
    // a signed char holds 255 as -1.
    bool product = !state.BannerOption.empty() && static_cast<unsigned char>(state.BannerOption[0]) == 255;
    return product ? ReportBanner::Product : ReportBanner::Company;
}

std::string reportDate(const DateTime& now) {
    return zeroPadded(now.month, 2) + "-" + zeroPadded(now.day, 2) + "-" + zeroPadded(now.year, 4);
}

std::string reportTime(const DateTime& now) {
    return zeroPadded(now.hour, 2) + ":" + zeroPadded(now.minute, 2) + ":" + zeroPadded(now.second, 2);
}

ReportHeading reportHeading(const SharedState& state, const DateTime& now) {
    return ReportHeading{reportBanner(state), state.StoreSuffix, reportDate(now), reportTime(now)};
}

}  // namespace kv
