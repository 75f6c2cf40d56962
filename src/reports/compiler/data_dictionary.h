// The report data dictionary as the compiler sees it: which data numbers each of the six
// tables holds and of which type each is. The tables themselves are the store's one field
// table; this interface is all the compiler asks of them.
#pragma once

#include <optional>
#include <vector>

namespace kv {

class ReportDictionary {
public:
    virtual ~ReportDictionary() = default;
    // The data numbers of table `table` (1 to 6) in entry order; none for another number.
    virtual std::vector<int> dataNumbers(int table) const = 0;
    // The type letter ("A", "I", "S", "D") of data number `n` in table `table`, or nothing
    // when the table has no such entry.
    virtual std::optional<char> typeOf(int table, int n) const = 0;
};

// The table for a data file code: "1" to "5" select tables 1 to 5, every code above 5
// selects table 6; a code that is no number of 1 or more selects no table (0).
int dictionaryTableFor(char dataFileCode);

// The dictionary over the store's field table.
const ReportDictionary& storeDictionary();

}  // namespace kv
