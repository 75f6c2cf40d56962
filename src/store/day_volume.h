// A day volume record of KVDAYSTK (256 bytes, records 1 to 7): 24 hour slots of a single
// (dollars) and an int16 (transactions) from offset 0; bytes 144 to 255 pass through.
#pragma once

#include <string>
#include <string_view>

#include "store/file_layouts.h"
#include "store/record.h"

namespace kv {

class DayVolume : public RecordView {
public:
    static constexpr std::string_view BaseName = "KVDAYSTK";
    static constexpr bool PerStore = true;
    static constexpr int Records = 7;
    static constexpr int Hours = 24;
    static const FieldTable& layout() { return dayVolumeLayout(); }

    DayVolume() : RecordView(layout()) {}
    explicit DayVolume(std::string bytes) : RecordView(layout(), std::move(bytes)) {}

    // Hour slot h, 1 to 24.
    float dollars(int hour) const { return record_.single(2 * checkedHour(hour) - 1); }
    void setDollars(int hour, float v) { record_.setSingle(2 * checkedHour(hour) - 1, v); }
    int transactions(int hour) const { return record_.int16(2 * checkedHour(hour)); }
    void setTransactions(int hour, long long v) { record_.setInt16(2 * checkedHour(hour), v); }

private:
    static int checkedHour(int hour);
};

}  // namespace kv
