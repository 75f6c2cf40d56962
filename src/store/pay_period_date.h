// A pay period date of kvdpaydt (8 bytes; record n is pay period n, 1 to 52): the date
// text "MM/DD/YY", or "00/00/00" for no date.
#pragma once

#include <string>
#include <string_view>

#include "store/file_layouts.h"
#include "store/record.h"

namespace kv {

class PayPeriodDate : public RecordView {
public:
    static constexpr std::string_view BaseName = "kvdpaydt";
    static constexpr bool PerStore = true;
    static constexpr int Periods = 52;
    static constexpr std::string_view NoDate = "00/00/00";
    static const FieldTable& layout() { return payPeriodLayout(); }

    // A record holding no date.
    PayPeriodDate() : RecordView(layout()) { setDate(NoDate); }
    explicit PayPeriodDate(std::string bytes) : RecordView(layout(), std::move(bytes)) {}

    std::string date() const { return record_.text(1); }
    void setDate(std::string_view v) { record_.setText(1, v); }
};

}  // namespace kv
