// `POSTDATE`: what the store's financial periods table (KVDFIN) says about the business
// calendar as of today (the current business day, its week and period, the previous week
// and period, the year end, which of them can now be closed), and which of those segments
// a chosen posting date falls in. Plain rules over the table's records: the screens that
// show the results and the failure boxes live apart (posting_date_screen.h).
#pragma once

#include <string>
#include <string_view>

#include "common/dates.h"
#include "store/financial_day.h"
#include "store/view_file.h"

namespace kv {

// The fixed date that marks "no previous period in the table" (current period 1), and
// that the posting screen shows as "   off ": 1 January 1980.
DaySerial noPreviousPeriodMarker();

// The results of a full evaluation of the table.
struct FinancialPeriods {
    DaySerial today = 0;
    DaySerial firstDay = 0;
    DaySerial yearEnd = 0;
    DaySerial currentDay = 0;
    int period = 0;  // of the current day
    int week = 0;
    DaySerial periodStart = 0;  // 0 when the table does not show it
    DaySerial periodEnd = 0;
    DaySerial previousPeriodStart = 0;
    DaySerial weekStart = 0;
    char orientation = ' ';  // "A", "D" or "W"
    // "/DAY", "/WEEK", "/PERIOD", "/YEAR" for the segments that can now be closed.
    std::string closure;

    bool daily() const { return orientation == 'D'; }
    bool weekly() const { return orientation == 'W'; }
};

// Why a table cannot be used: each has its box (posting_date_screen.h).
enum class PeriodTableFault {
    None,
    TableNotCorrect,        // no whole record, or a date of the table that is zero
    OrientationUndefined,   // character 2 of field 90 of record 1 not "A", "D" or "W"
    IncorrectDate,          // today before the current day (the week start under "W")
};

struct PeriodEvaluation {
    PeriodTableFault fault = PeriodTableFault::None;
    FinancialPeriods periods;  // meaningful only without a fault
};

// The full evaluation of `table` as of `today`. Reads the records it needs; writes none.
PeriodEvaluation evaluateFinancialPeriods(const ViewFile<FinancialDay>& table, DaySerial today);

// The "ONLY" evaluation of a chosen date against the results of a full one: "error" when
// it lies outside the year, after today or before the previous period, else the codes of
// the segments it falls in, in this order: "today", "cd/", "cw/", "cp/", "pw/", "pp/".
std::string segmentCodes(const FinancialPeriods& periods, DaySerial chosen);

// The binary search routine of the table's lookups, one call per record read: the caller
// sets `record` to 0 and the bounds, then repeats until `done`: call step(), read the
// record it names and set `key` from it. It ends on the record holding the target when
// there is one, otherwise on the last record whose key is smaller (record 1 when none).
// Texts compare byte by byte, a prefix being smaller than the longer text.
struct BinarySearch {
    std::string key;
    int record = 0;
    int low = 1;
    int high = 1;
    std::string target;
    bool done = false;

    void step();
};

}  // namespace kv
