// The field table: the report data dictionary's six tables (data number, type, width, byte
// offset) held once, and serving both as the record layouts of the store files and as the
// dictionary the report programs check formulas against. The files that the dictionary does
// not list (recipe files, control and staging files, ...) get layouts of the same shape
// (file_layouts.h), their fields numbered in record order.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// A field's type letter as the dictionary writes it.
enum class FieldType : char {
    Text = 'A',    // text n: n bytes
    Int16 = 'I',   // 2 bytes
    Single = 'S',  // 4-byte Microsoft Binary Format
    Double = 'D',  // 8-byte Microsoft Binary Format
};

char typeLetter(FieldType type);

struct FieldDef {
    int dataNumber = 0;
    FieldType type = FieldType::Text;
    int width = 0;   // byte width of a text; print width of a number
    int offset = 0;  // first byte in the record, from 0
    // The short description the field description files carry (at most 30 characters).
    std::string description;

    // Bytes the field takes in the record.
    int bytes() const;
    bool isText() const { return type == FieldType::Text; }
};

// One table: its header (name, record length, file base name) and its fields in entry
// order. Field lookups by data number answer nullptr for a number the table lacks.
class FieldTable {
public:
    FieldTable(std::string headerName, int recordLength, std::string baseName, std::vector<FieldDef> fields);

    const std::string& headerName() const { return headerName_; }
    int recordLength() const { return recordLength_; }
    const std::string& baseName() const { return baseName_; }
    // The fields in entry order (the order of the table, which for every table but the
    // summary's is data number order).
    const std::vector<FieldDef>& fields() const { return fields_; }
    const FieldDef* field(int dataNumber) const;
    bool has(int dataNumber) const { return field(dataNumber) != nullptr; }
    // Bytes from offset 0 to the end of the last field.
    int describedBytes() const;

private:
    std::string headerName_;
    int recordLength_;
    std::string baseName_;
    std::vector<FieldDef> fields_;
    std::array<short, 100> index_{};  // data number -> position in fields_ + 1; 0 = none
};

// The data file codes of the report templates and the tables they select.
enum class DataFileCode {
    Inventory = 1,
    Payroll = 2,
    SalesItem = 3,
    Hourly = 4,
    Financial = 5,
    CurSummary = 6,
    WtdSummary = 7,
    PtdSummary = 8,
};

inline constexpr int DictionaryTableCount = 6;

// Dictionary table 1 to 6 ("INVENTORY", "PAYROLL", "SALES ITEM", "HOURLY", "Financial",
// "SUMMARY FILE").
const FieldTable& dictionaryTable(int tableNumber);
// The table of a data file code: codes 1 to 5 select tables 1 to 5, the summary codes 6, 7
// and 8 all select table 6.
const FieldTable& fieldTableFor(DataFileCode code);
// The same for a code read from a template or typed: every code above 5 selects table 6,
// a code below 1 selects none (nullptr).
const FieldTable* fieldTableForCode(int code);

}  // namespace kv
