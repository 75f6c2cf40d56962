// The records of the field description files that the data number picker lists: one
// record per data number, in data number order. kvdfinv, kvdfpay, kvdfsls and kvdfhr
// (50 bytes, description in bytes 1-30) come with the suite in the program folder;
// "KVDDFINA." + store (42 bytes, description in bytes 1-20) is the store's own.
#pragma once

#include <string>
#include <string_view>

#include "store/file_layouts.h"
#include "store/record.h"

namespace kv {

class FieldDescription : public RecordView {
public:
    static constexpr int DescriptionWidth = 30;
    static const FieldTable& layout() { return fieldDescriptionLayout(); }

    FieldDescription() : RecordView(layout()) {}
    explicit FieldDescription(std::string bytes) : RecordView(layout(), std::move(bytes)) {}

    std::string description() const { return record_.text(1); }
    void setDescription(std::string_view v) { record_.setText(1, v); }
};

// The base name of the delivered description file of a data file code 1 to 4 ("kvdfinv",
// "kvdfpay", "kvdfsls", "kvdfhr"); empty for any other code.
std::string_view fieldDescriptionFileFor(int dataFileCode);

// The content of the delivered description file of a data file code 1 to 4: one record per
// data number of the code's dictionary table, in data number order, holding the field's
// description; bytes 31 to 50 are spaces.
std::string fieldDescriptionFileContent(int dataFileCode);

class FinancialFieldDescription : public RecordView {
public:
    static constexpr std::string_view BaseName = "KVDDFINA";
    static constexpr bool PerStore = true;
    static constexpr int DescriptionWidth = 20;
    // Records 1 to 85 describe the financial figures D1 to D85.
    static constexpr int Records = 85;
    static const FieldTable& layout() { return financialDescriptionLayout(); }

    FinancialFieldDescription() : RecordView(layout()) {}
    explicit FinancialFieldDescription(std::string bytes) : RecordView(layout(), std::move(bytes)) {}

    std::string description() const { return record_.text(1); }
    void setDescription(std::string_view v) { record_.setText(1, v); }
};

}  // namespace kv
