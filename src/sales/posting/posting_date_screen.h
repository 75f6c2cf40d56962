// The pieces of the posting date screen (KV0610): the segment grid with its six columns,
// the date texts its cells show, and the boxes that end the program when the financial
// periods table cannot be used.
#pragma once

#include <string>
#include <string_view>

#include "common/context.h"
#include "common/dates.h"
#include "sales/posting/financial_periods.h"

namespace kv {

// A serial as the grid shows it: "MM-DD-YY", or "DD-MM-YY" under the day-first store
// option; a date in 1980 (the no-previous-period marker) shows as "   off ".
std::string postingDateText(DaySerial serial, std::string_view storeOptions);
inline constexpr std::string_view OffDateText = "   off ";

// The grid's columns: 1 Today, 2 CurDay, 3 CurWeek, 4 PrvWeek, 5 CurPeriod, 6 PrvPeriod.
inline constexpr int SegmentColumns = 6;
// The screen column where cell texts of grid column c start.
constexpr int segmentTextColumn(int c) { return 10 * c + 3; }

// Clears the screen, writes the title and draws the segment grid on rows 4 to 18.
void drawPostingGrid(Context& ctx);

// The two dates of each grid column (rows 6 and 7), the "segment not used" texts of the
// columns the orientation leaves out, and the closure markers on row 3.
void fillPostingGrid(Context& ctx, const FinancialPeriods& periods);

// The date texts row 7 shows for the columns CurWeek, PrvWeek, CurPeriod and PrvPeriod:
// the ends of the weeks and periods, which a weekly posting date must be one of.
std::array<std::string, 4> segmentEndTexts(const FinancialPeriods& periods, std::string_view storeOptions);

// Shows the box or message of a table fault with its three tones, waits for a key and
// starts the main menu. `fault` must not be None.
[[noreturn]] void showPeriodTableFault(Context& ctx, PeriodTableFault fault);

}  // namespace kv
