// A named running total of KVDPOS (32 bytes), the financial totals file that posting adds
// to; records are appended in the order names first appear.
#pragma once

#include <string>
#include <string_view>

#include "store/file_layouts.h"
#include "store/record.h"

namespace kv {

class FinancialTotal : public RecordView {
public:
    static constexpr std::string_view BaseName = "KVDPOS";
    static constexpr bool PerStore = true;
    static const FieldTable& layout() { return financialTotalLayout(); }

    FinancialTotal() : RecordView(layout()) {}
    explicit FinancialTotal(std::string bytes) : RecordView(layout(), std::move(bytes)) {}

    // The name as stored, space-padded to 20; names are compared in this form.
    std::string name() const { return record_.text(1); }
    void setName(std::string_view v) { record_.setText(1, v); }
    float secondTotal() const { return record_.single(2); }
    void setSecondTotal(float v) { record_.setSingle(2, v); }
    double amount() const { return record_.doubleValue(3); }
    void setAmount(double v) { record_.setDouble(3, v); }

    // A record whose name contains "file not" is never matched by a name lookup.
    bool matchable() const { return name().find("file not") == std::string::npos; }
};

}  // namespace kv
