/*
 * Rejects hours outside 1 to 24 before they are turned into field numbers.
 */
#include "store/day_volume.h"

#include "platform/run_error.h"

namespace kv {

int DayVolume::checkedHour(int hour) {
    if (hour < 1 || hour > Hours) throw RunError(failure::IllegalFunctionCall, "hour slot " + std::to_string(hour));
    return hour;
}

}  // namespace kv
