// A whole record of a store file held in memory with the layout that names its fields.
// Fields are read and stored by data number through the layout and the codecs; every byte
// that no stored field covers stays exactly as it was read, so a record written back
// carries what this program does not know byte for byte.
#pragma once

#include <string>
#include <string_view>

#include "store/field_table.h"

namespace kv {

class Record {
public:
    // A fresh record: every text field spaces, every number 0, other bytes NUL.
    explicit Record(const FieldTable& layout);
    // The record `bytes` as read; they must be exactly one record long.
    Record(const FieldTable& layout, std::string bytes);

    const FieldTable& layout() const { return *layout_; }
    // The whole record, as it is to be written.
    const std::string& bytes() const { return bytes_; }

    // Field access by data number. The field must exist in the layout and be of the type
    // asked for (RunError 5 otherwise: a program fault, not a data condition).
    std::string text(int dataNumber) const;
    // Stores a text left-justified, padded with spaces and cut to the field's width.
    void setText(int dataNumber, std::string_view value);
    int int16(int dataNumber) const;
    // Raises RunError(6) when the value does not fit 16 bits.
    void setInt16(int dataNumber, long long value);
    float single(int dataNumber) const;
    void setSingle(int dataNumber, float value);
    double doubleValue(int dataNumber) const;
    void setDouble(int dataNumber, double value);

    // Any numeric field as a double (an int16, a single or a double field).
    double number(int dataNumber) const;
    // Stores into any numeric field: an int16 gets the value rounded to the nearest whole
    // number, a single the nearest float. Raises RunError(6) when it does not fit.
    void setNumber(int dataNumber, double value);

    // Raw bytes at a byte offset, for the places that copy figures byte for byte and for
    // layouts that name a single byte. The range must lie inside the record.
    std::string raw(int offset, int count) const;
    void setRaw(int offset, std::string_view bytes);

    friend bool operator==(const Record& a, const Record& b) { return a.bytes_ == b.bytes_; }

private:
    const FieldDef& field(int dataNumber, bool numeric) const;

    const FieldTable* layout_;
    std::string bytes_;
};

// The base of every typed view: the record and its layout. A view names the fields its
// programs use; `fields()` reaches every other field by data number.
class RecordView {
public:
    const std::string& bytes() const { return record_.bytes(); }
    const Record& fields() const { return record_; }
    Record& fields() { return record_; }

    friend bool operator==(const RecordView& a, const RecordView& b) { return a.record_ == b.record_; }

protected:
    explicit RecordView(const FieldTable& layout) : record_(layout) {}
    RecordView(const FieldTable& layout, std::string bytes) : record_(layout, std::move(bytes)) {}

    Record record_;
};

}  // namespace kv
