/*
 * Evaluates financial year tables that are written to a temporary file and read back, then checks
 * the segments found, the faults reported and the codes given to a chosen date. A test describes
 * its table by record numbers, and evaluateTable turns that into a file and a result. The tests
 * read the periods of a result after its fault is known to be None, and segmentCodes takes those
 * periods as its input. The binary search is tested apart, with the test supplying the keys in
 * place of a file.
 */
#include "sales/posting/financial_periods.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/temp_dir.h"
#include "tools/lib/financial_year.h"
#include "tools/lib/store_builders.h"

namespace kv {
namespace {

using testing::TempDir;

// 1 January 1991, a Tuesday: the first day of every table here. The builder's periods
// are 28 days and its weeks 7, so record n is day n of the year.
const DaySerial Jan1 = daySerial(1991, 1, 1);
// Day numbers start at 1, so day(365) lies one past a full table of 364 days.
DaySerial day(int n) { return Jan1 + n - 1; }

struct Table {
    int currentRecord = 11;
    char orientation = 'D';
    // 0 writes an empty file; a damage function that indexes a record cannot be combined with it.
    int days = 364;
    // Changes to the records before they are written (a damaged date, a missing letter).
    std::function<void(std::vector<FinancialDay>&)> damage = {};
};

PeriodEvaluation evaluateTable(const Table& t, DaySerial today) {
    TempDir dir;
    PosixFileSystem files;
    std::vector<FinancialDay> records;
    if (t.days > 0) records = makeFinancialYear({Jan1, day(t.currentRecord), t.days, t.orientation});
    if (t.damage) t.damage(records);
    // The damage has to be done before this write, since the evaluation reads the file and not the
    // vector.
    writeRecords(files, dir.file("KVDFIN.1"), records);
    ViewFile<FinancialDay> table(files, dir.file("KVDFIN.1"));
    return evaluateFinancialPeriods(table, today);
}

struct Expected {
    int period, week;
    // previousPeriodStart holds a marker instead of a date when the current day lies in period 1.
    DaySerial currentDay, weekStart, periodStart, periodEnd, previousPeriodStart, yearEnd;
    const char* closure;
};

TEST(FinancialPeriods, FullEvaluationFindsTheSegmentsOfTheCurrentDay) {
    const DaySerial off = noPreviousPeriodMarker();
    struct Case {
        const char* what;
        Table table;
        DaySerial today;
        // In whole numbers, record 70 is in week (70 - 1) / 7 + 1 = 10 and period (70 - 1) / 28 +
        // 1 = 3, so its week runs from day 64 to 70 and its period from 57 to 84.
        Expected expected;
    } cases[] = {
        {"period 1: no previous period in the table", {11}, day(15),
         {1, 2, day(11), day(8), day(1), day(28), off, day(364), "/DAY"}},
        {"period 2: the previous period starts at record 1; current day is today", {40}, day(40),
         {2, 6, day(40), day(36), day(29), day(56), day(1), day(364), ""}},
        {"the last day of a week before today can close the week", {70}, day(80),
         {3, 10, day(70), day(64), day(57), day(84), day(29), day(364), "/DAY/WEEK"}},
        {"the last day of a period closes week and period", {84}, day(90),
         {3, 12, day(84), day(78), day(57), day(84), day(29), day(364), "/DAY/WEEK/PERIOD"}},
        {"a weekly store checks today against the week start", {12, 'W'}, day(9),
         {1, 2, day(12), day(8), day(1), day(28), off, day(364), ""}},
        {"a table shorter than the search span ends the year at its last record", {20, 'D', 100}, day(30),
         {1, 3, day(20), day(15), day(1), day(28), off, day(100), "/DAY"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PeriodEvaluation e = evaluateTable(c.table, c.today);
        // A fault ends the whole test here, so the periods of a failed evaluation are not looked
        // at.
        ASSERT_EQ(e.fault, PeriodTableFault::None);
        const FinancialPeriods& p = e.periods;
        EXPECT_EQ(p.period, c.expected.period);
        EXPECT_EQ(p.week, c.expected.week);
        EXPECT_EQ(p.firstDay, day(1));
        EXPECT_EQ(p.currentDay, c.expected.currentDay);
        EXPECT_EQ(p.weekStart, c.expected.weekStart);
        EXPECT_EQ(p.periodStart, c.expected.periodStart);
        EXPECT_EQ(p.periodEnd, c.expected.periodEnd);
        EXPECT_EQ(p.previousPeriodStart, c.expected.previousPeriodStart);
        EXPECT_EQ(p.yearEnd, c.expected.yearEnd);
        EXPECT_EQ(p.closure, c.expected.closure);
        EXPECT_EQ(p.orientation, c.table.orientation);
    }
}

TEST(FinancialPeriods, TablesThatCannotBeUsedGiveTheirFault) {
    struct Case {
        const char* what;
        Table table;
        DaySerial today;
        // The damage functions count from 0, so r[10] is record 11, the current day. The last two
        // cases miss their limit by one day: day 10 against current day 11, and day 7 against week
        // start 8.
        PeriodTableFault fault;
    } cases[] = {
        {"an empty table", {11, 'D', 0}, day(15), PeriodTableFault::TableNotCorrect},
        {"a zero date in record 1", {11, 'D', 364, [](auto& r) { r[0].setDate("00000000"); }}, day(15),
         PeriodTableFault::TableNotCorrect},
        {"a zero current day", {11, 'D', 364, [](auto& r) { r[10].setDate("1991  11"); }}, day(15),
         PeriodTableFault::TableNotCorrect},
        {"a year no calendar holds (a damaged date read as 9E99)",
         {11, 'D', 364, [](auto& r) { r[0].setDate("9E990101"); }}, day(15), PeriodTableFault::TableNotCorrect},
        {"an undefined orientation", {11, 'X'}, day(15), PeriodTableFault::OrientationUndefined},
        {"the orientation is looked at before the dates",
         {11, 'X', 364, [](auto& r) { r[0].setDate("        "); }}, day(15), PeriodTableFault::OrientationUndefined},
        {"today before the current day", {11, 'D'}, day(10), PeriodTableFault::IncorrectDate},
        {"today before the week start of a weekly store", {11, 'W'}, day(7), PeriodTableFault::IncorrectDate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(evaluateTable(c.table, c.today).fault, c.fault);
    }
}

TEST(FinancialPeriods, ChosenDatesFallInTheirSegments) {
    // Period 2, current day record 40 (week 6 from record 36), today record 45.
    PeriodEvaluation e = evaluateTable({40}, day(45));
    ASSERT_EQ(e.fault, PeriodTableFault::None);
    struct Case {
        // Week 6 ends at day 42, so today, day 45, gets no current week code. Day 46 still lies in
        // period 2 but is after today, which makes it an error.
        DaySerial chosen;
        const char* codes;
    } cases[] = {
        {day(40), "cd/cw/cp/"},      {day(45), "todaycp/"},  {day(42), "cw/cp/"}, {day(35), "cp/pw/"},
        {day(29), "cp/pw/"},         {day(28), "pp/"},       {day(1), "pp/"},     {day(46), "error"},
        {day(1) - 1, "error"},       {day(365), "error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen - Jan1 + 1);
        EXPECT_EQ(segmentCodes(e.periods, c.chosen), c.codes);
    }
    // Period 1: the previous period test lets every day of the table through.
    PeriodEvaluation first = evaluateTable({11}, day(15));
    // Day 2 lies in week 1, the week before the current one, so it gets the previous week code as
    // well.
    EXPECT_EQ(segmentCodes(first.periods, day(2)), "cp/pw/");
    EXPECT_EQ(segmentCodes(first.periods, day(1) - 1), "error");
}

TEST(FinancialPeriods, BinarySearchEndsOnTheTargetOrTheLastSmallerKey) {
    const std::vector<std::string> keys = {" ", " ", "A", "F", "F", "M"};
    auto search = [&](const std::string& target, int high) {
        BinarySearch s;
        s.low = 1;
        s.high = high;
        s.target = target;
        int reads = 0;
        // Each step picks a record, and the key read from it is what the next step compares, so
        // the key must be fetched after the step. The limit on reads ends a search that never
        // reports that it is done.
        while (!s.done && ++reads < 20) {
            s.step();
            s.key = keys[static_cast<size_t>(s.record - 1)];
        }
        return s.record;
    };
    EXPECT_EQ(search("M", 6), 6);
    EXPECT_EQ(search("A", 6), 3);
    EXPECT_EQ(search("B", 6), 3);  // absent: the last smaller key
    EXPECT_EQ(search("!", 6), 2);
    EXPECT_EQ(search("\x01", 6), 1);  // nothing smaller: record 1
    // With high at 5 the M in record 6 is out of reach, and the search ends on the second F.
    EXPECT_EQ(search("M", 5), 5);
}

}  // namespace
}  // namespace kv
