/*
 * Holds a record as one byte string and reads or stores a field at the offset its layout gives.
 * The typed accessors first go through field(), which refuses an unknown data number or a mix-up
 * of text and number, then check the exact numeric type before calling the codec. number() and
 * setNumber() pick the typed accessor from the field's type. Replacements are as wide as the bytes
 * they replace, so the length set at construction holds.
 */
#include "store/record.h"

#include <cfloat>
#include <cmath>

#include "platform/run_error.h"
#include "store/codec.h"
#include "store/mbf.h"

namespace kv {
namespace {

[[noreturn]] void misuse(const std::string& what) { throw RunError(failure::IllegalFunctionCall, what); }

// The view borrows the array's bytes. A temporary array lives to the end of the full expression,
// so pass the view on at once and do not keep it.
std::string_view asBytes(const auto& array) {
    return {reinterpret_cast<const char*>(array.data()), array.size()};
}

}  // namespace

// Only the layout's address is kept, so the table must outlive the record.
Record::Record(const FieldTable& layout)
    : layout_(&layout), bytes_(static_cast<std::size_t>(layout.recordLength()), '\0') {
    // The NUL fill already reads as 0 in numeric fields; text fields need spaces instead.
    for (const FieldDef& f : layout.fields()) {
        if (f.isText()) bytes_.replace(f.offset, f.bytes(), f.bytes(), ' ');
    }
}

Record::Record(const FieldTable& layout, std::string bytes) : layout_(&layout), bytes_(std::move(bytes)) {
    // The accessors cut at layout offsets without checking the length again, so they rely on this
    // test.
    if (bytes_.size() != static_cast<std::size_t>(layout.recordLength())) {
        misuse(layout.headerName() + " record of " + std::to_string(bytes_.size()) + " bytes");
    }
}

const FieldDef& Record::field(int dataNumber, bool numeric) const {
    const FieldDef* f = layout_->field(dataNumber);
    if (!f) misuse(layout_->headerName() + " has no field " + std::to_string(dataNumber));
    // Equal flags mean the wrong kind: a text field asked for as a number, or a number asked for
    // as text.
    if (f->isText() == numeric) {
        misuse(layout_->headerName() + " field " + std::to_string(dataNumber) + " is of type " +
               typeLetter(f->type));
    }
    return *f;
}

std::string Record::text(int dataNumber) const {
    const FieldDef& f = field(dataNumber, false);
    return bytes_.substr(f.offset, f.bytes());
}

void Record::setText(int dataNumber, std::string_view value) {
    const FieldDef& f = field(dataNumber, false);
    bytes_.replace(f.offset, f.bytes(), encodeText(value, f.bytes()));
}

int Record::int16(int dataNumber) const {
    const FieldDef& f = field(dataNumber, true);
    if (f.type != FieldType::Int16) misuse("field " + std::to_string(dataNumber) + " is not an int16");
    return decodeInt16(std::string_view(bytes_).substr(f.offset, 2));
}

void Record::setInt16(int dataNumber, long long value) {
    const FieldDef& f = field(dataNumber, true);
    if (f.type != FieldType::Int16) misuse("field " + std::to_string(dataNumber) + " is not an int16");
    // The value is encoded before replace() runs, so an overflow leaves the record unchanged.
    bytes_.replace(f.offset, 2, asBytes(encodeInt16(value)));
}

float Record::single(int dataNumber) const {
    const FieldDef& f = field(dataNumber, true);
    if (f.type != FieldType::Single) misuse("field " + std::to_string(dataNumber) + " is not a single");
    return decodeMbfSingle(std::string_view(bytes_).substr(f.offset, 4));
}

void Record::setSingle(int dataNumber, float value) {
    const FieldDef& f = field(dataNumber, true);
    if (f.type != FieldType::Single) misuse("field " + std::to_string(dataNumber) + " is not a single");
    bytes_.replace(f.offset, 4, asBytes(encodeMbfSingle(value)));
}

double Record::doubleValue(int dataNumber) const {
    const FieldDef& f = field(dataNumber, true);
    if (f.type != FieldType::Double) misuse("field " + std::to_string(dataNumber) + " is not a double");
    return decodeMbfDouble(std::string_view(bytes_).substr(f.offset, 8));
}

void Record::setDouble(int dataNumber, double value) {
    const FieldDef& f = field(dataNumber, true);
    if (f.type != FieldType::Double) misuse("field " + std::to_string(dataNumber) + " is not a double");
    bytes_.replace(f.offset, 8, asBytes(encodeMbfDouble(value)));
}

double Record::number(int dataNumber) const {
    switch (field(dataNumber, true).type) {
        case FieldType::Int16: return int16(dataNumber);
        case FieldType::Single: return single(dataNumber);
        // Only a double field gets here, since field() has already refused text.
        default: return doubleValue(dataNumber);
    }
}

void Record::setNumber(int dataNumber, double value) {
    switch (field(dataNumber, true).type) {
        case FieldType::Int16: setInt16(dataNumber, roundToInt16(value)); break;
        case FieldType::Single:
            // A double beyond every float cannot be narrowed; it is an overflow as a float
            // beyond the format's range is.
            if (std::isfinite(value) && std::fabs(value) > FLT_MAX) {
                // 1e39 raises the overflow here, while infinity and NaN pass the test and go on to
                // setSingle().
                throw RunError(failure::Overflow, "number does not fit its field");
            }
            setSingle(dataNumber, static_cast<float>(value));
            break;
        default: setDouble(dataNumber, value); break;
    }
}

std::string Record::raw(int offset, int count) const {
    // An empty range just past the last byte is accepted: offset 200, count 0 in a 200-byte
    // record.
    if (offset < 0 || count < 0 || offset + count > static_cast<int>(bytes_.size())) misuse("bytes outside the record");
    return bytes_.substr(offset, count);
}

// Works on bytes alone, without field types, so a range may span several fields.
void Record::setRaw(int offset, std::string_view bytes) {
    int count = static_cast<int>(bytes.size());
    if (offset < 0 || offset + count > static_cast<int>(bytes_.size())) misuse("bytes outside the record");
    bytes_.replace(offset, count, bytes);
}

}  // namespace kv
