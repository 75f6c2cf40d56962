// An hourly sales record of KVDHOUR (24 bytes), read and written through the dictionary's
// "HOURLY" table; the posting engine adds up every record of the business day.
#pragma once

#include <string>
#include <string_view>

#include "store/record.h"

namespace kv {

class HourlySales : public RecordView {
public:
    static constexpr std::string_view BaseName = "KVDHOUR";
    static constexpr bool PerStore = true;
    static const FieldTable& layout() { return fieldTableFor(DataFileCode::Hourly); }

    HourlySales() : RecordView(layout()) {}
    explicit HourlySales(std::string bytes) : RecordView(layout(), std::move(bytes)) {}

    float salesDollars() const { return record_.single(1); }
    void setSalesDollars(float v) { record_.setSingle(1, v); }
    float transactions() const { return record_.single(2); }
    void setTransactions(float v) { record_.setSingle(2, v); }
};

}  // namespace kv
