/*
 * Drives the posting date screen with scripted keys and checks the table of segments, the date
 * entry, the check marks and the job hand-over. The helper prepare writes the item file and the
 * financial year and sets the clock; run does that, types the keys and returns the name of the
 * next program. When the keys run out, a marker text comes back instead and the screen stays as it
 * was while the program waited, so a test can read it. A posting goes from the date entry to the
 * check marks and then into the shared state for the job program.
 */
#include "sales/posting/posting_date_selection.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/cp437.h"
#include "support/harness.h"
#include "tools/lib/financial_year.h"
#include "tools/lib/store_builders.h"

namespace kv {
namespace {

using testing::Harness;

const std::uint8_t Normal = attributeOf(7, 1);  // the harness's normal colours
// Byte FB is the check mark in code page 437, the character set in which the screen rows are held,
// one byte for each cell.
const std::string Check(1, '\xFB');

// A store with one sales item and a financial year from `firstDay` whose current
// business day is record `currentRecord`; the clock shows `today`.
struct Store {
    DateTime firstDay{1991, 1, 1};
    int currentRecord = 40;  // period 2, week 6 (records 36 to 42)
    char orientation = 'D';
    DateTime today{1991, 2, 14};  // record 45
    // When false, the item file is written without records.
    bool items = true;
};

void prepare(Harness& h, const Store& s) {
    std::vector<SalesItem> items;
    if (s.items) items.push_back(makeSalesItem({"BURGER", 4.5f}));
    writeRecords(h.files, h.dir.file("KVDITEM.1"), items);
    DaySerial first = daySerial(s.firstDay);
    // Record 1 is the first day, so the current day is the first day plus currentRecord less 1:
    // record 40 of a year from 1 January is 9 February.
    writeRecords(h.files, h.dir.file("KVDFIN.1"),
                 makeFinancialYear({first, first + s.currentRecord - 1, 364, s.orientation}));
    h.clock.set(s.today);
}

std::string run(Harness& h, const Store& s, std::string_view keys) {
    prepare(h, s);
    h.type(keys);
    PostingDateSelection program;
    // An empty result means that the program ended without naming a next one.
    return h.run(program).value_or("<ended>");
}

// Columns from `col` (1-based) of a row as UTF-8, as many as `expected` has characters.
std::string shown(const Harness& h, int row, int col, std::string_view expected) {
    // The expected text is converted before it is measured, because a box character takes three
    // bytes in UTF-8 but one cell on the screen, and its UTF-8 length would take in too many
    // cells.
    std::string cells = h.console.row(row).substr(static_cast<size_t>(col - 1), cp437::fromUtf8(expected).size());
    return cp437::toUtf8(cells);
}
#define EXPECT_SHOWN(h, row, col, text) EXPECT_EQ(shown(h, row, col, text), text)

TEST(PostingDateScreen, ShowsTheSegmentsOfTheCurrentDay) {
    Harness h;
    h.ctx.state.PostingPeriodCode = "A";  // left from another store
    ASSERT_EQ(run(h, {}, ""), "<script exhausted>");
    EXPECT_EQ(h.console.trimmedRow(1), std::string(23, ' ') + "Sales Item posting for store - 1");
    // Daily orientation: no Today column. Current week from 02-05-91, period 2 from
    // 01-29-91, the previous period from record 1.
    EXPECT_SHOWN(h, 4, 1, "┌──────────┬─────────┬─────────┬─────────┬─────────┬─────────┬─────────┐");
    EXPECT_SHOWN(h, 5, 1, "│          │segment  │ CurDay  │ CurWeek │ PrvWeek │CurPeriod│PrvPeriod│");
    EXPECT_SHOWN(h, 6, 1, "│Post Date │  not    │02-09-91 │02-05-91 │01-29-91 │01-29-91 │01-01-91 │");
    EXPECT_SHOWN(h, 7, 1, "│    │     │ used    │         │02-11-91 │02-04-91 │02-25-91 │01-28-91 │");
    EXPECT_SHOWN(h, 9, 1, "│    └────►│         │         │         │         │         │         │");
    EXPECT_SHOWN(h, 18, 1, "└──────────┴──────");  // the date window's frame lies over the rest
    // The current day is before today: the day can close, the week and period not yet.
    EXPECT_EQ(h.console.trimmedRow(3), "");
    // The date window shows the current day.
    EXPECT_EQ(h.console.row(13).substr(21, 36), "Enter posting date desired  02/09/91");
    EXPECT_EQ(h.ctx.state.PostingPeriodCode, "");
    EXPECT_EQ(h.console.tones().size(), 1u);
}

TEST(PostingDateScreen, ClosureMarkersAndTheUnusedColumnsOfAWeeklyStore) {
    Harness h;
    // Current day record 84: the last day of week 12 and of period 3.
    Store s;
    // February ends at day 59, so day 84 is 25 March; 84 is both 12 x 7 and 3 x 28, which ends a
    // week and a period together.
    s.currentRecord = 84;
    s.orientation = 'W';
    s.today = {1991, 3, 30};
    s.firstDay = {1991, 1, 1};
    ASSERT_EQ(run(h, s, ""), "<script exhausted>");
    // The two markers start at columns 34 and 54, above the CurWeek and CurPeriod cells.
    EXPECT_SHOWN(h, 3, 34, "┌─can─be─closed─┐   ┌─can─be─closed─┐");
    EXPECT_EQ(h.console.attrAt(3, 34), attributeOf(15, 1));
    // A weekly store uses neither the Today nor the CurDay column, so both cells carry the same
    // text.
    EXPECT_SHOWN(h, 5, 13, "segment  │segment  ");
    EXPECT_SHOWN(h, 6, 13, "  not    │  not    ");
    // Weekly: the default date is the end of the current week, 03-25-91.
    EXPECT_EQ(h.console.row(13).substr(49, 8), "03/25/91");
}

TEST(PostingDateScreen, PeriodOneShowsNoPreviousPeriodAndTheClockYearIsWhole) {
    Harness h;
    Store s;
    s.firstDay = {2026, 1, 1};
    s.currentRecord = 11;
    s.today = {2026, 1, 20};
    ASSERT_EQ(run(h, s, ""), "<script exhausted>");
    EXPECT_SHOWN(h, 6, 63, "   off   │");
    EXPECT_SHOWN(h, 7, 63, " table   │");
    // The default is record 11, the current day, with the year cut to two digits although the
    // clock holds 2026.
    EXPECT_EQ(h.console.row(13).substr(49, 8), "01/11/26");
}

TEST(PostingDateScreen, AnEmptyItemFileGoesBackToTheMenu) {
    Harness h;
    Store s;
    s.items = false;
    h.ctx.state.PostingFlag = 3;
    EXPECT_EQ(run(h, s, "<Enter>"), "KV0000");
    // The flag is set to 3 beforehand to show that leaving by this way clears it too.
    EXPECT_EQ(h.ctx.state.PostingFlag, 0);
    // A second run without keys stops at the message, so its text can be read before the program
    // leaves.
    Harness waiting;
    ASSERT_EQ(run(waiting, s, ""), "<script exhausted>");
    EXPECT_EQ(waiting.console.trimmedRow(1), "The sales item file has not been initialized...");
    EXPECT_EQ(waiting.console.row(5).substr(0, 28), "Press [ENTER] to continue...");
}

TEST(PostingDateScreen, TableFaultsShowTheirBoxWithThreeTones) {
    struct Case {
        const char* what;
        std::function<void(Harness&)> damage;
        const char* text;
        int row;
    } cases[] = {
        {"no table", [](Harness& h) { h.dir.write("KVDFIN.1", ""); }, "║ Financial Periods Table not correct for store 1.   ║", 9},
        {"today before the current day", [](Harness& h) { h.clock.set({1991, 2, 8}); },
         "║  * * *  INCORRECT DATE ENCOUNTERED STORE [1]* * *  ║", 9},
        {"no orientation",
         [](Harness& h) {
             std::string bytes = h.dir.read("KVDFIN.1");
             // A blank in this one byte takes the orientation away and leaves the dates as they
             // are, so the orientation's own box must appear.
             bytes[394] = ' ';
             h.dir.write("KVDFIN.1", bytes);
         },
         "* DEFINE FINANCIAL PERIODS for store 1*", 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        prepare(h, {});
        // The damage has to follow prepare, which writes the table and sets the clock and would
        // undo it.
        c.damage(h);
        h.type("x");
        PostingDateSelection program;
        EXPECT_EQ(h.run(program), "kv0000");
        EXPECT_NE(cp437::toUtf8(h.console.row(c.row)).find(c.text), std::string::npos) << cp437::toUtf8(h.console.row(c.row));
        // The first tone is left out of the comparison; the box accounts for the three after it.
        std::vector<testing::Tone> tones(h.console.tones().begin() + 1, h.console.tones().end());
        EXPECT_EQ(tones, (std::vector<testing::Tone>{{500, 2}, {3000, 2}, {1500, 2}}));
    }
}

TEST(PostingDateScreen, PostingTheCurrentDayHandsTheJobToTheJobProgram) {
    Harness h;
    // Three Enters accept the month, the day and the year as shown, and the fourth confirms the
    // check marks.
    EXPECT_EQ(run(h, {}, "<Enter><Enter><Enter><Enter>"), "KV0501");
    const SharedState& s = h.ctx.state;
    // A mark row has six positions, in the order of the table's columns: today, current day,
    // current week, previous week, current period, previous period.
    const std::string marks = " " + Check + Check + " " + Check + " ";  // cd, cw, cp
    for (int r = 0; r <= 4; ++r) EXPECT_EQ(s.JobParams[static_cast<size_t>(r)], marks);
    // Today goes into parameter 6 and the chosen date into parameter 7, both as day serials with a
    // space before the number.
    EXPECT_EQ(s.JobParams[6], " " + std::to_string(daySerial(1991, 2, 14)));
    EXPECT_EQ(s.JobParams[7], " " + std::to_string(daySerial(1991, 2, 9)));
    EXPECT_EQ(s.JobParams[8], "N");
    EXPECT_EQ(s.JobName, "SALEPST");
    EXPECT_EQ(s.ReturnRoute, "VIA02KV0620");
    EXPECT_EQ(s.RequestCode, 1);
    EXPECT_EQ(s.PostingPeriodCode, "");
    // The chosen date blinks in the Post Date cell; the marks stand in their cells.
    EXPECT_EQ(h.console.row(7).substr(1, 8), "02-09-91");
    EXPECT_EQ(h.console.attrAt(7, 2), attributeOf(7 + 24, 1));
    EXPECT_EQ(h.console.row(11).substr(26, 1), Check);
    EXPECT_EQ(h.console.row(17).substr(56, 1), Check);
    // The previous week's cell stays empty, since 9 February lies in the current week, 5 to 11
    // February.
    EXPECT_EQ(h.console.row(17).substr(46, 1), " ");
}

TEST(PostingDateScreen, CheckMarksFollowTheSegmentsAndTheOrientation) {
    const std::string X = Check;
    // Orientation A marks each segment named, D leaves out today, and W leaves out today and the
    // current day.
    EXPECT_EQ(PostingDateSelection::checkMarkRow("todaycd/cw/cp/", 'A'), X + X + X + " " + X + " ");
    EXPECT_EQ(PostingDateSelection::checkMarkRow("todaycd/cw/cp/", 'D'), " " + X + X + " " + X + " ");
    EXPECT_EQ(PostingDateSelection::checkMarkRow("todaycd/cw/cp/", 'W'), "  " + X + " " + X + " ");
    EXPECT_EQ(PostingDateSelection::checkMarkRow("pw/pp/", 'D'), "   " + X + " " + X);
}

TEST(PostingDateScreen, PostingTodayUnderOrientationAHoldsTheCode) {
    Harness h;
    Store s;
    s.orientation = 'A';
    s.today = {1991, 2, 9};  // the current day
    EXPECT_EQ(run(h, s, "<Enter><Enter><Enter><Enter>"), "KV0501");
    // Today, the chosen date and orientation A together set this code; the daily store above posts
    // a date before today and leaves it empty.
    EXPECT_EQ(h.ctx.state.PostingPeriodCode, "A");
    EXPECT_EQ(h.ctx.state.JobParams[0], Check + Check + Check + " " + Check + " ");
}

TEST(PostingDateScreen, DateEntryRefusesWhatCannotBePosted) {
    struct Case {
        const char* what;
        char orientation;
        const char* keys;
        // The dates fail in turn: 15 February is after today, the 14th, and so out of range, while
        // 12 February passes that test and fails the one against the current day, the 9th.
        const char* message;  // empty: the date is accepted and the check marks shown
        // Columns count from 1, so 4 is the previous week and 6 the previous period. The mark of
        // column 4 stands at offset 10 x 4 + 6 = 46 of its row.
        int markColumn;       // for an accepted date, a column that carries its mark
    } cases[] = {
        {"month 13", 'D', "13", "Invalid entry...", 0},
        {"day 32", 'D', "<Enter>32", "Invalid entry...", 0},
        {"month 0", 'D', "00", "Invalid entry...", 0},
        {"after today", 'D', "<Enter>15<Enter>", "Date selected is out of range...", 0},
        {"before the previous period", 'D', "1231<Enter>", "Date selected is out of range...", 0},
        {"after the current day", 'D', "<Enter>12<Enter>", "Date selected must fall on or before current day...", 0},
        {"weekly, not the end of a week", 'W', "<Enter>06<Enter>", "Date selected must fall on end of week or period...", 0},
        {"weekly, the end of the previous week", 'W', "0204<Enter>", "", 4},
        {"weekly, the end of the previous period, not of a week", 'W', "0128<Enter>", "", 6},
        {"02/31/91 is the third day after 28 February", 'D', "0231<Enter>", "Date selected is out of range...", 0},
        {"02/02/91 lies in the current period and the previous week", 'D', "0202<Enter>", "", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        Store s;
        s.orientation = c.orientation;
        // Two digits fill a field and move on, so a month of 13 is refused without Enter; Enter
        // alone keeps the value shown.
        EXPECT_EQ(run(h, s, c.keys), "<script exhausted>");
        if (*c.message) {
            EXPECT_TRUE(h.console.shows(c.message)) << h.console.screenText();
        } else {
            EXPECT_TRUE(h.console.shows(" posting session.")) << h.console.screenText();
            EXPECT_EQ(h.console.row(11).substr(static_cast<size_t>(10 * c.markColumn + 6), 1), Check);
        }
    }
}

TEST(PostingDateScreen, DayFirstStoresShowAndTakeTheDayFirst) {
    Harness h;
    h.ctx.state.StoreOptions = "    I";
    EXPECT_EQ(run(h, {}, ""), "<script exhausted>");
    EXPECT_SHOWN(h, 6, 23, "09-02-91 │05-02-91");
    EXPECT_EQ(h.console.row(13).substr(49, 8), "09/02/91");
    // 13 is a day here, not a month; 2 February lies in the previous week.
    Harness typed;
    typed.ctx.state.StoreOptions = "    I";
    EXPECT_EQ(run(typed, {}, "13"), "<script exhausted>");
    EXPECT_FALSE(typed.console.shows("Invalid entry..."));
    Harness posted;
    posted.ctx.state.StoreOptions = "    I";
    EXPECT_EQ(run(posted, {}, "0202<Enter><Enter>"), "KV0501");
    EXPECT_EQ(posted.ctx.state.JobParams[7], " " + std::to_string(daySerial(1991, 2, 2)));
    EXPECT_EQ(posted.console.row(7).substr(1, 8), "02-02-91");
    // A refused date is shown back in the order it was typed.
    Harness late;
    late.ctx.state.StoreOptions = "    I";
    // Here 15 is the day, which makes the date 15 February, one day after today, and the date is
    // refused.
    EXPECT_EQ(run(late, {}, "15<Enter><Enter>"), "<script exhausted>");
    EXPECT_TRUE(late.console.shows("Data entry error [ 15/02/91 ]")) << late.console.screenText();
}

TEST(PostingDateScreen, ThirtyFirstOfFebruaryPostsAsTheThirdOfMarch) {
    Harness h;
    Store s;
    s.currentRecord = 70;        // 11 March 1991, period 3
    s.today = {1991, 3, 12};
    EXPECT_EQ(run(h, s, "0231<Enter><Enter>"), "KV0501");
    // Period 3 starts at record 57, 26 February, so 3 March, record 62, can be posted here. With
    // today at 14 February the same keys gave a date that was out of range.
    EXPECT_EQ(h.ctx.state.JobParams[7], " " + std::to_string(daySerial(1991, 3, 3)));
    EXPECT_EQ(h.console.row(7).substr(1, 8), "03-03-91");
}

TEST(PostingDateScreen, F1AtTheCheckMarksGoesBackToTheDateAndF1ThereToTheMenu) {
    Harness h;
    EXPECT_EQ(run(h, {}, "<Enter><Enter><Enter><F1>"), "<script exhausted>");
    EXPECT_EQ(h.console.row(13).substr(21, 36), "Enter posting date desired  02/09/91");
    Harness h2;
    EXPECT_EQ(run(h2, {}, "<Enter><Enter><Enter><F1><F1>"), "KV0000");
    // Leaving for the menu must close the windows that the screen opened, which brings the level
    // back to 0.
    EXPECT_EQ(h2.ctx.windows.level(), 0);
}

}  // namespace
}  // namespace kv
