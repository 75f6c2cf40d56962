/*
 * Draws and fills the posting date grid and ends the program with a fault screen when the periods
 * table cannot be used. drawPostingGrid has to run before fillPostingGrid, because it clears the
 * screen and the fill then writes texts into the empty cells. Both the grid and the weekly date
 * check take their period ends from segmentEndTexts, so the dates on show are the ones accepted.
 * Line art is written here as UTF-8 and turned into code page 437 before it reaches the console.
 */
#include "sales/posting/posting_date_screen.h"

#include <array>

#include "common/screen_text.h"
#include "platform/cp437.h"

namespace kv {
namespace {

// The frame is converted on the first call and kept for the rest of the run. The array size and
// the number of literals must stay equal, since the loop reads one literal for each of the 15
// slots. Each cell is nine characters wide between its borders, which is what the column formula
// 10 * c + 3 relies on: cell 1 begins at column 13 and cell 2 at column 23.
const std::array<std::string, 15>& gridRows() {
    static const std::array<std::string, 15> rows = [] {
        const char* utf8[] = {
            "┌──────────┬─────────┬─────────┬─────────┬─────────┬─────────┬─────────┐",
            "│          │  Today  │ CurDay  │ CurWeek │ PrvWeek │CurPeriod│PrvPeriod│",
            "│Post Date │         │         │         │         │         │         │",
            "│    │     │         │         │         │         │         │         │",
            "│    │     ├─────────┼─────────┼─────────┼─────────┼─────────┼─────────┤",
            "│    └────►│         │         │         │         │         │         │",
            "├──────────┼─────────┼─────────┼─────────┼─────────┼─────────┼─────────┤",
            "│Sold      │         │         │         │         │         │         │",
            "├──────────┼─────────┼─────────┼─────────┼─────────┼─────────┼─────────┤",
            "│Fin waste │         │         │         │         │         │         │",
            "├──────────┼─────────┼─────────┼─────────┼─────────┼─────────┼─────────┤",
            "│Promo     │         │         │         │         │         │         │",
            "├──────────┼─────────┼─────────┼─────────┼─────────┼─────────┼─────────┤",
            "│Theo usage│         │         │         │         │         │         │",
            "└──────────┴─────────┴─────────┴─────────┴─────────┴─────────┴─────────┘",
        };
        std::array<std::string, 15> out;
        for (size_t k = 0; k < out.size(); ++k) out[k] = cp437::fromUtf8(utf8[k]);
        return out;
    }();
    return rows;
}

const std::string& periodMarker() {
    static const std::string text = cp437::fromUtf8("┌─can─be─closed─┐");
    return text;
}
const std::string& yearMarker() {
    static const std::string text = cp437::fromUtf8("▓─year─can-be─closed-▓");
    return text;
}

// These rows belong together: gridRows()[2] and gridRows()[3] hold the date cells, which puts them
// on rows 4 + 2 = 6 and 4 + 3 = 7. Moving the grid means moving both date rows with it, as well as
// the fixed rows used for headings, markers and check marks.
constexpr int FirstGridRow = 4;
constexpr int FirstDateRow = 6;
constexpr int SecondDateRow = 7;

std::string u(std::string_view utf8) { return cp437::fromUtf8(utf8); }

// The box of the two table faults that have one (code page 437 lines), in normal colours
// from row 8, column 15.
void showBox(Context& ctx, const std::array<std::string, 8>& lines) {
    ctx.normalColours();
    for (size_t k = 0; k < lines.size(); ++k) {
        writeAt(ctx, 8 + static_cast<int>(k), 15, lines[k]);
    }
}

// Written on rows 19 to 24, below the grid's last row 18, so the grid stays readable. The closing
// star lines up with the others when the store suffix has three characters.
void showOrientationMessage(Context& ctx, const std::string& store) {
    const std::string lines[] = {
        "*****************************************",
        "* Posting orientation not defined under *",
        "* DEFINE FINANCIAL PERIODS for store " + store + "*",
        "*****************************************",
        "",
        "Press any key to return to Main Menu...",
    };
    ctx.normalColours();
    int row = 19;
    for (const std::string& line : lines) {
        writeAt(ctx, row++, 1, line);
    }
}

}  // namespace

// The 1980 test comes before any formatting, so such a date gives the same text whatever its
// month, day or store option. Callers compare these texts with each other, so a change of format
// must reach both sides of each comparison. 5 March starts "03-05", or "05-03" when the day goes
// first.
std::string postingDateText(DaySerial serial, std::string_view storeOptions) {
    CalendarDate date = calendarDate(serial);
    if (date.year == 1980) return std::string(OffDateText);
    std::string mm = zeroPadded(date.month, 2);
    std::string dd = zeroPadded(date.day, 2);
    std::string yy = zeroPadded(date.year, 2);
    return dayFirst(storeOptions) ? dd + "-" + mm + "-" + yy : mm + "-" + dd + "-" + yy;
}

void drawPostingGrid(Context& ctx) {
    ctx.normalColours();
    ctx.console.cls();
    writeCentredBar(ctx, 1, "Sales Item posting for store - " + ctx.state.StoreSuffix);
    const auto& rows = gridRows();
    for (size_t k = 0; k < rows.size(); ++k) {
        writeAt(ctx, FirstGridRow + static_cast<int>(k), 1, rows[k]);
    }
}

// Each end is worked out from a start: with weekStart 100 the current week ends at 106 and the
// previous one at 99, the day before this week begins. In the same way the previous period ends
// the day before periodStart. When there is no previous period the text is " table  ", which
// cannot equal a formatted date, so a weekly posting cannot match it.
std::array<std::string, 4> segmentEndTexts(const FinancialPeriods& p, std::string_view options) {
    std::string previousPeriodEnd = postingDateText(p.previousPeriodStart, options) == OffDateText
                                        ? std::string(" table  ")
                                        : postingDateText(p.periodStart - 1, options);
    return {postingDateText(p.weekStart + 6, options), postingDateText(p.weekStart - 1, options),
            postingDateText(p.periodEnd, options), previousPeriodEnd};
}

// Writes over the cells without clearing them first, so it expects a freshly drawn grid.
void fillPostingGrid(Context& ctx, const FinancialPeriods& p) {
    const std::string& options = ctx.state.StoreOptions;
    ctx.normalColours();
    auto put = [&](int row, int column, const std::string& text) {
        writeAt(ctx, row, segmentTextColumn(column), text);
    };
    std::array<std::string, 4> ends = segmentEndTexts(p, options);
    // In column order, so column c takes entry c - 1. The previous week needs no field of its own:
    // with weekStart 100 it begins at 93.
    const DaySerial firsts[] = {p.today, p.currentDay, p.weekStart, p.weekStart - 7, p.periodStart,
                                p.previousPeriodStart};
    for (int c = 1; c <= SegmentColumns; ++c) {
        // A weekly store has no use for Today and CurDay, and a daily store none for Today. The
        // texts for such a column also replace its heading on row 5.
        bool unused = (p.weekly() && c <= 2) || (p.daily() && c == 1);
        if (unused) {
            put(5, c, "segment");
            put(FirstDateRow, c, p.daily() ? "  not   " : "  not");
            put(SecondDateRow, c, " used");
            continue;
        }
        put(FirstDateRow, c, postingDateText(firsts[c - 1], options));
        // Today and CurDay are single days and leave the second row blank. The four ends begin at
        // column 3, hence c - 3.
        if (c >= 3) put(SecondDateRow, c, ends[static_cast<size_t>(c - 3)]);
    }
    ctx.brightColours();
    // The closure text is searched for each word separately, so one text can raise several
    // markers. They do not overlap: the year marker covers columns 1 to 22, the week marker 34 to
    // 50 above CurWeek and PrvWeek, and the period marker 54 to 70 above the two period columns.
    if (p.closure.find("PERIOD") != std::string::npos) writeAt(ctx, 3, 54, periodMarker());
    if (p.closure.find("WEEK") != std::string::npos) writeAt(ctx, 3, 34, periodMarker());
    if (p.closure.find("YEAR") != std::string::npos) writeAt(ctx, 3, 1, yearMarker());
    ctx.normalColours();
}

// Control does not come back to the caller, which can therefore treat everything after the call as
// the case without a fault. Only the literals go through the conversion; the store suffix is
// joined as it stands, and three characters of it keep the right border straight.
void showPeriodTableFault(Context& ctx, PeriodTableFault fault) {
    const std::string& store = ctx.state.StoreSuffix;
    switch (fault) {
        case PeriodTableFault::TableNotCorrect:
            showBox(ctx, {
                             u("╔══════════════════════════════════════════════════════╗"),
                             u("║ Financial Periods Table not correct for store ") + store + u(".   ║"),
                             u("║ Please logon to this store, using the F3 key at the  ║"),
                             u("║ Main Menu. Then proceed to SETUP/STORE SETUP/DEFINE  ║"),
                             u("║ FINANCIAL PERIODS.                                   ║"),
                             u("║                                                      ║"),
                             u("║         [Press any key to return to Main Menu]       ║"),
                             u("╚══════════════════════════════════════════════════════╝"),
                         });
            break;
        case PeriodTableFault::IncorrectDate:
            showBox(ctx, {
                             u("╔══════════════════════════════════════════════════════╗"),
                             u("║  * * *  INCORRECT DATE ENCOUNTERED STORE [") + store + u("]* * *  ║"),
                             u("║ Current date must fall on or before todays date.     ║"),
                             u("║ Please check current date in financial periods or    ║"),
                             u("║ todays date.                                         ║"),
                             u("║                                                      ║"),
                             u("║          [Press any key to return to main menu]      ║"),
                             u("╚══════════════════════════════════════════════════════╝"),
                         });
            break;
        // None shares this branch only so that the switch covers each value; callers test for it
        // beforehand.
        case PeriodTableFault::OrientationUndefined:
        case PeriodTableFault::None:
            showOrientationMessage(ctx, store);
            break;
    }
    for (int hz : {500, 3000, 1500}) ctx.console.tone(hz, 2);
    ctx.console.waitKey();
    ctx.startProgram("kv0000");
}

}  // namespace kv
