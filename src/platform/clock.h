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

// The system clock.
class SystemClock : public Clock {
public:
    DateTime now() const override;
};

// A clock pinned to one moment (training, tests of date-dependent work): the pinned date
// and time stand still.
class PinnedClock : public Clock {
public:
    explicit PinnedClock(DateTime moment) : moment_(moment) {}
    DateTime now() const override { return moment_; }

private:
    DateTime moment_;
};

}  // namespace kv
