#include "sales/posting/financial_periods.h"

#include <algorithm>
#include <optional>

#include "common/basic_val.h"

namespace kv {
namespace {

// The year-end search looks no further than this record.
constexpr int YearEndSearchLimit = 450;

// The most a four-character year can be; a larger value comes only from a damaged field
// that reads as a number with an exponent ("9E99").
constexpr double LargestYear = 9999;

// A date of the table, "YYYYMMDD"; nothing when year x month x day is 0, or when the year
// is no four-digit number (the table is then not correct either).
std::optional<DaySerial> tableDate(const FinancialDay& day) {
    std::string text = day.date();
    double yearValue = basicVal(text.substr(0, 4));
    if (!(yearValue >= -LargestYear && yearValue <= LargestYear)) return std::nullopt;
    int year = static_cast<int>(yearValue);
    int month = static_cast<int>(basicVal(text.substr(4, 2)));
    int dayOfMonth = static_cast<int>(basicVal(text.substr(6, 2)));
    if (static_cast<long long>(year) * month * dayOfMonth == 0) return std::nullopt;
    return daySerial(year, month, dayOfMonth);
}

// The period number as the period search compares it: two characters, right-justified.
std::string periodKey(int period) {
    std::string text = std::to_string(period);
    if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
    return text;
}

// Reads the table; a record beyond the file reads as a blank day (no date, period and
// week 0), as a read past the end gave.
class TableReader {
public:
    explicit TableReader(const ViewFile<FinancialDay>& table) : table_(table) {}

    FinancialDay day(int n) const { return table_.contains(n) ? table_.read(n) : FinancialDay(); }
    int count() const { return table_.count(); }

    // The record the binary search ends on over records low..high, with keys from `keyOf`.
    template <class KeyOf>
    int search(int low, int high, const std::string& target, KeyOf keyOf) const {
        BinarySearch s;
        s.low = low;
        s.high = high;
        s.target = target;
        while (!s.done) {
            s.step();
            s.key = keyOf(day(s.record));
        }
        return s.record;
    }
    int searchStatus(int high, char status) const {
        return search(1, high, std::string(1, status), [](const FinancialDay& d) { return std::string(1, d.status()); });
    }
    // The last record of period `period` among records 1..high.
    int lastOfPeriod(int high, int period) const {
        return search(1, high, periodKey(period) + ".5", [](const FinancialDay& d) { return periodKey(d.period()); });
    }

private:
    const ViewFile<FinancialDay>& table_;
};

struct Fault {
    PeriodTableFault fault;
};

DaySerial dateOf(const FinancialDay& day) {
    std::optional<DaySerial> serial = tableDate(day);
    if (!serial) throw Fault{PeriodTableFault::TableNotCorrect};
    return *serial;
}

// The first day of the current week: scanning down from eight records past the current
// day, the last record (less seven) that lies outside the week before the first record
// inside it.
int weekStartRecord(const TableReader& table, int currentRecord, int week) {
    int candidate = currentRecord;
    for (int n = currentRecord + 8; n >= 1; --n) {
        if (table.day(n).week() == week) break;
        candidate = n - 7;
    }
    return std::max(candidate, 1);
}

FinancialPeriods evaluate(const TableReader& table, DaySerial today) {
    if (table.count() < 1) throw Fault{PeriodTableFault::TableNotCorrect};
    FinancialPeriods r;
    r.today = today;
    FinancialDay first = table.day(1);
    r.orientation = first.postingOrientation();
    if (r.orientation != 'A' && r.orientation != 'D' && r.orientation != 'W') {
        throw Fault{PeriodTableFault::OrientationUndefined};
    }
    r.firstDay = dateOf(first);

    int yearEndRecord = table.searchStatus(std::min(YearEndSearchLimit, table.count()), FinancialDay::YearEndStatus);
    r.yearEnd = dateOf(table.day(yearEndRecord));
    int currentRecord = table.searchStatus(yearEndRecord, FinancialDay::CurrentDayStatus);
    FinancialDay current = table.day(currentRecord);
    r.currentDay = dateOf(current);
    r.period = current.period();
    r.week = current.week();

    int startRecord = r.period == 1 ? 1 : table.lastOfPeriod(yearEndRecord, r.period - 1) + 1;
    FinancialDay start = table.day(startRecord);
    if (start.period() == r.period) r.periodStart = dateOf(start);

    if (r.period == 1) {
        r.previousPeriodStart = noPreviousPeriodMarker();
    } else {
        int previousRecord = r.period == 2 ? 1 : table.lastOfPeriod(yearEndRecord, r.period - 2) + 1;
        r.previousPeriodStart = dateOf(table.day(previousRecord));
    }

    FinancialDay last = table.day(table.lastOfPeriod(yearEndRecord, r.period));
    if (last.period() == r.period && r.periodStart != 0) r.periodEnd = dateOf(last);

    r.weekStart = r.week == 1 ? r.firstDay : dateOf(table.day(weekStartRecord(table, currentRecord, r.week)));

    DaySerial checkDate = r.weekly() ? r.weekStart : r.currentDay;
    if (today < checkDate) throw Fault{PeriodTableFault::IncorrectDate};

    if (r.currentDay < today) {
        r.closure = "/DAY";
        if (r.weekStart + 6 == r.currentDay) r.closure += "/WEEK";
        if (r.currentDay == r.periodEnd) r.closure += "/PERIOD";
        if (r.currentDay == r.yearEnd) r.closure += "/YEAR";
    }
    return r;
}

}  // namespace

DaySerial noPreviousPeriodMarker() { return daySerial(1980, 1, 1); }

void BinarySearch::step() {
    if (record == 0) {
        done = false;
        record = (low + high) / 2;
        return;
    }
    if (low > high) {
        done = true;
        return;
    }
    if (target > key) low = record + 1;
    if (target == key) {
        done = true;
        return;
    }
    if (target < key) high = record - 1;
    record = (low + high) / 2;
    if (record == 0) record = 1;
}

PeriodEvaluation evaluateFinancialPeriods(const ViewFile<FinancialDay>& table, DaySerial today) {
    PeriodEvaluation result;
    try {
        result.periods = evaluate(TableReader(table), today);
    } catch (const Fault& f) {
        result.fault = f.fault;
    }
    return result;
}

std::string segmentCodes(const FinancialPeriods& p, DaySerial s) {
    if (s > p.yearEnd || s < p.firstDay) return "error";
    if (s > p.today) return "error";
    if (s < p.previousPeriodStart) return "error";
    std::string codes;
    if (s == p.today) codes += "today";
    if (s == p.currentDay) codes += "cd/";
    if (p.weekStart <= s && s <= p.weekStart + 6) codes += "cw/";
    if (p.periodStart <= s && s <= p.periodEnd) codes += "cp/";
    if (p.weekStart - 7 <= s && s <= p.weekStart - 1) codes += "pw/";
    if (p.previousPeriodStart <= s && s <= p.periodStart - 1) codes += "pp/";
    return codes;
}

}  // namespace kv
