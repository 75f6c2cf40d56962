// The clock seam: today's date and the time of day, as the programs read them.
#pragma once

namespace kv {

struct DateTime {
    int year = 2000;  // four digits
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
};

// The system clock, or a pinned moment when one is given (training, tests of
// date-dependent work): the pinned date and time then stand still.
class SystemClock : public Clock {
public:
    DateTime now() const override;
};

}  // namespace kv
