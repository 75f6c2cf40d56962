/*
 * Turns store records into CSV text and reads the store's own labels for the header. exportCsv
 * writes the header, then reads records 1 to count in turn, each going through csvRow, cellOf and
 * csvCell. Header and rows walk the layout's fields in the same order, which is what keeps the
 * titles above their columns.
 */
#include "tools/lib/csv_export.h"

#include <charconv>

#include "store/field_description.h"
#include "platform/cp437.h"

namespace kv {
namespace {

std::string trimmedRight(std::string text) {
    // For a text of blanks alone the search gives npos, which wraps to 0 when 1 is added, so the
    // whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

template <class Number>
std::string shortest(Number value) {
    // 64 bytes are more than the shortest form of a float or double needs, so the result's error
    // code is not looked at.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string cellOf(const Record& record, const FieldDef& f) {
    switch (f.type) {
        case FieldType::Text: return trimmedRight(cp437::toUtf8(record.text(f.dataNumber)));
        case FieldType::Int16: return std::to_string(record.int16(f.dataNumber));
        case FieldType::Single: return shortest(record.single(f.dataNumber));
        case FieldType::Double: return shortest(record.doubleValue(f.dataNumber));
    }
    return {};
}

}  // namespace

std::string csvCell(const std::string& value) {
    bool quote = value.find_first_of(",\"\r\n") != std::string::npos ||
                 (!value.empty() && (value.front() == ' ' || value.back() == ' '));
    if (!quote) return value;
    std::string cell = "\"";
    // A quote inside the value is doubled: 12" PAN becomes "12"" PAN".
    for (char c : value) {
        if (c == '"') cell += '"';
        cell += c;
    }
    return cell + "\"";
}

std::string csvHeader(const StoreFileInfo& kind, const FieldLabels& labels) {
    std::string header = "Record";
    const char* prefix = kind.dictionary ? "D" : "F";
    for (const FieldDef& f : kind.layout->fields()) {
        auto label = labels.find(f.dataNumber);
        std::string description = label != labels.end() ? label->second : f.description;
        header += "," + csvCell(prefix + std::to_string(f.dataNumber) + " " + description);
    }
    return header + "\r\n";
}

std::string csvRow(int recordNumber, const Record& record) {
    std::string row = std::to_string(recordNumber);
    for (const FieldDef& f : record.layout().fields()) row += "," + csvCell(cellOf(record, f));
    return row + "\r\n";
}

void exportCsv(const RecordFile& file, const StoreFileInfo& kind, std::ostream& out, const FieldLabels& labels) {
    out << csvHeader(kind, labels);
    const int count = file.count();
    for (int n = 1; n <= count; ++n) out << csvRow(n, Record(*kind.layout, file.read(n)));
}

FieldLabels financialLabels(const std::string& content) {
    FieldLabels labels;
    const std::size_t length = FinancialFieldDescription::layout().recordLength();
    // Record n labels figure n. A short file gives fewer labels, and a partial record at its end
    // is not read.
    for (std::size_t n = 1; n <= FinancialFieldDescription::Records && n * length <= content.size(); ++n) {
        FinancialFieldDescription d(content.substr((n - 1) * length, length));
        std::string label = trimmedRight(cp437::toUtf8(d.description()));
        // A blank description gets no entry, so csvHeader falls back to the built-in one.
        if (!label.empty()) labels[static_cast<int>(n)] = label;
    }
    return labels;
}

}  // namespace kv
