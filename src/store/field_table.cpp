/*
 * Holds the record layouts of six data files as compact range rows and answers lookups by data
 * number. Each table function expands its rows into single fields, takes their descriptions from a
 * function of the data number, and passes them to the FieldTable constructor, which checks them
 * and builds the number index. The tables are built together on the first call of dictionaryTable
 * and shared from then on. Row offsets are written by hand, so changing a type, a text width or a
 * count means moving the rows behind it.
 */
#include "store/field_table.h"

#include <algorithm>

#include "platform/run_error.h"

namespace kv {
namespace {

// A range row of a dictionary table: consecutive data numbers of one type and width, the
// first at `offset`, each following the one before.
struct Range {
    int first;
    int last;
    FieldType type;
    // For text this is also the stored size; for numbers it has no effect on the bytes taken.
    int width;
    int offset;
};

using Describe = std::string (*)(int dataNumber);

// Fields come out in the order of the rows, not sorted by data number or offset.
std::vector<FieldDef> expand(std::initializer_list<Range> ranges, Describe describe) {
    std::vector<FieldDef> fields;
    for (const Range& r : ranges) {
        for (int n = r.first; n <= r.last; ++n) {
            FieldDef f{n, r.type, r.width, 0, describe(n)};
            // Steps by stored size, so type and width must be set first. Row {8, 10, S, 6, 45}
            // puts 8, 9 and 10 at 45, 49 and 53, four bytes apart despite the width of 6.
            f.offset = r.offset + (n - r.first) * f.bytes();
            fields.push_back(std::move(f));
        }
    }
    return fields;
}

std::string numbered(const char* label, int n) { return std::string(label) + " " + std::to_string(n); }

// The five reporting segments in record order, as the descriptions name them.
const char* const SegmentLabels[5] = {"Cur day", "Cur week", "Cur period", "Prev week", "Prev period"};
// Starts on Friday because data number 39, the first weekday average, is Friday's.
const char* const WeekdayNames[7] = {"Friday", "Saturday", "Sunday", "Monday",
                                     "Tuesday", "Wednesday", "Thursday"};

std::string inventoryDescription(int n) {
    if (n == 1) return "Inventory item name";
    if (n >= 8 && n <= 10) return numbered("Purchase cost, source", n - 7);
    if (n >= 14 && n <= 16) return numbered("Inv units per purchase, src", n - 13);
    if (n == 17) return "Inventory unit";
    if (n == 18) return "Recipe unit";
    if (n == 19) return "Recipe units per inv unit";
    // Must be tested before the segment range below, which also covers 43 and would call it the
    // current day's cost.
    if (n == 43) return "Current cost per inv unit";
    if (n == 85) return "Fixed cost per inv unit";
    // Five segments of nine figures each. For 61, (61 - 35) / 9 is 2, the current period, and 26 %
    // 9 + 1 is 9, its cost per inventory unit; 70 and 79 are the same position in the two previous
    // segments.
    if (n >= 35 && n <= 79) {
        std::string segment = SegmentLabels[(n - 35) / 9];
        int position = (n - 35) % 9 + 1;
        if (position == 3) return segment + " theoretical usage";
        if (position == 7) return segment + " finished waste";
        if (position == 9) return segment + " cost per inv unit";
        // Positions without a wording of their own are numbered, so 36 becomes "Cur day figure 2".
        return segment + " figure " + std::to_string(position);
    }
    return "Not used";
}

std::string payrollDescription(int n) { return numbered("Payroll field", n); }

std::string salesItemDescription(int n) {
    static const char* const GroupFigures[5] = {"qty sold", "qty wasted", "qty promotion",
                                                "dollars sold", "dollars promotion"};
    switch (n) {
        case 1: return "Sales item name";
        case 2: return "PLU number";
        case 3: return "Department";
        case 4: return "Selling price";
        case 5: return "Recipe number";
        case 31: return "Current cost";
        case 32: return "Cost at prev week costs";
        case 33: return "Cost at prev period costs";
        case 46: return "Menu letter";
        default: break;
    }
    // Five segments of five figures each. For 24, 18 / 5 is 3 and 18 % 5 is 3, giving "Prev week
    // dollars sold".
    if (n >= 6 && n <= 30) return std::string(SegmentLabels[(n - 6) / 5]) + " " + GroupFigures[(n - 6) % 5];
    // The pending figures keep the order of a segment's five figures, so 37 is "Pending dollars
    // sold".
    if (n >= 34 && n <= 38) return std::string("Pending ") + GroupFigures[n - 34];
    if (n >= 39 && n <= 45) return std::string("Average sales ") + WeekdayNames[n - 39];
    return "Not used";
}

std::string hourlyDescription(int n) {
    if (n == 1) return "Sales dollars of the hour";
    if (n == 2) return "Transactions of the hour";
    return "Not used";
}

std::string financialDescription(int n) {
    static const char* const DayFields[13] = {
        "1 Char user definable alpha 1", "1 Char user definable alpha 2",
        "1 Char user definable alpha 3", "10 Char user definable alpha 1",
        "10 Char user definable alpha 2", "Date YYYYMMDD",
        "Financial period number",       "Week number",
        "Day of week",                   "Current day marker",
        "Future day flag",               "GL post flag",
        "Period flag C=curr P=prev"};
    // The 13 names match data numbers 86 to 98 by position: 95 takes entry 9, "Current day
    // marker". A new name in the middle would shift those after it.
    if (n >= 86 && n <= 98) return DayFields[n - 86];
    return numbered("Financial figure", n);
}

std::string summaryDescription(int n) {
    if (n == 86) return "Summary description";
    return numbered("Financial figure", n);
}

constexpr FieldType A = FieldType::Text;
constexpr FieldType I = FieldType::Int16;
constexpr FieldType S = FieldType::Single;
constexpr FieldType D = FieldType::Double;

FieldTable inventoryTable() {
    // The described fields end at byte 344 of 380. The cost fields 43, 52, 61, 70 and 79 have rows
    // of their own because their width is 6 where their neighbours have 8.
    return FieldTable("INVENTORY", 380, "KVDINVT",
                      expand({{1, 1, A, 18, 0},     {2, 4, A, 3, 18},     {5, 7, A, 6, 27},
                              {8, 10, S, 6, 45},    {11, 13, A, 2, 57},   {14, 16, S, 8, 63},
                              {17, 18, A, 2, 75},   {19, 22, S, 8, 79},   {23, 23, A, 2, 95},
                              {24, 24, A, 5, 97},   {25, 25, A, 1, 102},  {26, 26, A, 4, 103},
                              {27, 27, A, 5, 107},  {28, 42, S, 8, 112},  {43, 43, S, 6, 172},
                              {44, 51, S, 8, 176},  {52, 52, S, 6, 208},  {53, 60, S, 8, 212},
                              {61, 61, S, 6, 244},  {62, 69, S, 8, 248},  {70, 70, S, 6, 280},
                              {71, 78, S, 8, 284},  {79, 79, S, 6, 316},  {80, 85, S, 8, 320}},
                             inventoryDescription));
}

FieldTable payrollTable() {
    // The last row holds 15 integers of 2 bytes from 207, so the described part ends at 237 of
    // 256.
    return FieldTable("PAYROLL", 256, "KVDPAY",
                      expand({{1, 1, A, 26, 0},     {2, 2, A, 10, 26},    {3, 3, A, 6, 36},
                              {4, 4, A, 11, 42},    {5, 5, A, 1, 53},     {6, 8, S, 9, 54},
                              {9, 14, S, 6, 66},    {15, 16, S, 7, 90},   {17, 17, A, 11, 98},
                              {18, 18, S, 6, 109},  {19, 19, S, 7, 113},  {20, 20, A, 1, 117},
                              {21, 29, S, 7, 118},  {30, 30, A, 6, 154},  {31, 36, S, 7, 160},
                              {37, 37, A, 1, 184},  {38, 38, A, 2, 185},  {39, 43, S, 7, 187},
                              {44, 58, I, 4, 207}},
                             payrollDescription));
}

FieldTable salesItemTable() {
    // A segment takes 14 bytes, three integers and two singles, so the five start at 30, 44, 58,
    // 72 and 86. Row 29 to 33 runs on from the last segment's dollars into the three costs, which
    // puts field 31 at 100.
    return FieldTable("SALES ITEM", 200, "KVDITEM",
                      expand({{1, 1, A, 18, 0},     {2, 2, S, 8, 18},     {3, 3, I, 2, 22},
                              {4, 4, S, 6, 24},     {5, 5, I, 3, 28},     {6, 8, I, 4, 30},
                              {9, 10, S, 7, 36},    {11, 13, I, 4, 44},   {14, 15, S, 7, 50},
                              {16, 18, I, 4, 58},   {19, 20, S, 7, 64},   {21, 23, I, 4, 72},
                              {24, 25, S, 7, 78},   {26, 28, I, 4, 86},   {29, 33, S, 7, 92},
                              {34, 36, I, 4, 112},  {37, 45, S, 7, 118},  {46, 46, A, 1, 154},
                              {47, 52, I, 4, 155},  {53, 54, I, 3, 167},  {55, 55, A, 18, 171}},
                             salesItemDescription));
}

FieldTable hourlyTable() {
    return FieldTable("HOURLY", 24, "KVDHOUR",
                      expand({{1, 2, S, 7, 0}, {3, 3, A, 4, 8}, {4, 5, S, 7, 12}, {6, 6, A, 4, 20}},
                             hourlyDescription));
}

FieldTable financialTable() {
    // Figures 1 to 10 are doubles and 11 to 85 singles, so 11 starts at 80 and the text fields at
    // 380.
    return FieldTable("Financial", 430, "KVDFIN",
                      expand({{1, 10, D, 9, 0},     {11, 85, S, 8, 80},   {86, 86, A, 1, 380},
                              {87, 87, A, 1, 381},  {88, 88, A, 1, 382},  {89, 89, A, 10, 383},
                              {90, 90, A, 10, 393}, {91, 91, A, 8, 403},  {92, 92, I, 2, 411},
                              {93, 93, I, 2, 413},  {94, 94, A, 3, 415},  {95, 95, A, 1, 418},
                              {96, 96, A, 1, 419},  {97, 97, A, 1, 420},  {98, 98, A, 1, 421}},
                             financialDescription));
}

FieldTable summaryTable() {
    // Field 86 comes first in the record, so list position and data number differ here. All 85
    // figures are doubles, unlike in the financial table, and the last one ends exactly at 720.
    return FieldTable("SUMMARY FILE", 720, "KVDSUMM",
                      expand({{86, 86, A, 40, 0}, {1, 85, D, 9, 40}}, summaryDescription));
}

}  // namespace

char typeLetter(FieldType type) { return static_cast<char>(type); }

int FieldDef::bytes() const {
    switch (type) {
        case FieldType::Text: return width;
        case FieldType::Int16: return 2;
        case FieldType::Single: return 4;
        case FieldType::Double: return 8;
    }
    // Reached only for a type value outside the four enumerators.
    return 0;
}

FieldTable::FieldTable(std::string headerName, int recordLength, std::string baseName,
                       std::vector<FieldDef> fields)
    : headerName_(std::move(headerName)), recordLength_(recordLength), baseName_(std::move(baseName)),
      fields_(std::move(fields)) {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        int n = fields_[i].dataNumber;
        // The number's range is tested first, so the index is not read out of bounds. A number
        // already taken is refused, as is a field running past the record; one ending exactly at
        // its end is accepted.
        if (n < 1 || n >= static_cast<int>(index_.size()) || index_[n] != 0 ||
            fields_[i].offset + fields_[i].bytes() > recordLength_) {
            throw RunError(failure::IllegalFunctionCall, "bad field table " + headerName_);
        }
        // Stored as position plus one, leaving 0 to mean that the number has no field.
        index_[n] = static_cast<short>(i + 1);
    }
}

// Gives null for a number out of range or without a field. The pointer leads into the table's own
// list, so it must not outlive the table.
const FieldDef* FieldTable::field(int dataNumber) const {
    if (dataNumber < 1 || dataNumber >= static_cast<int>(index_.size())) return nullptr;
    int at = index_[dataNumber];
    return at == 0 ? nullptr : &fields_[at - 1];
}

int FieldTable::describedBytes() const {
    int end = 0;
    // Taking the largest end makes the result independent of field order; the sales item table
    // gives 189 of its 200 bytes.
    for (const FieldDef& f : fields_) end = std::max(end, f.offset + f.bytes());
    return end;
}

const FieldTable& dictionaryTable(int tableNumber) {
    // The order here fixes the table numbers 1 to 6. If one table fails its check, the exception
    // leaves the array unbuilt, whichever number was asked for, and the next call tries again.
    static const std::array<FieldTable, DictionaryTableCount> tables{
        inventoryTable(), payrollTable(), salesItemTable(), hourlyTable(), financialTable(), summaryTable()};
    if (tableNumber < 1 || tableNumber > DictionaryTableCount) {
        throw RunError(failure::IllegalFunctionCall, "no dictionary table " + std::to_string(tableNumber));
    }
    return tables[tableNumber - 1];
}

// The dereference relies on the code being at least 1, since lower codes give null.
const FieldTable& fieldTableFor(DataFileCode code) { return *fieldTableForCode(static_cast<int>(code)); }

const FieldTable* fieldTableForCode(int code) {
    if (code < 1) return nullptr;
    // Codes above 5 share the summary table: 6 and 9 both give table 6.
    return &dictionaryTable(code > 5 ? 6 : code);
}

}  // namespace kv
