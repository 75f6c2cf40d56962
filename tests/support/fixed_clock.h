// A clock that always tells the same moment.
#pragma once

#include "platform/clock.h"

namespace kv::testing {

class FixedClock : public Clock {
public:
    explicit FixedClock(DateTime t = {2026, 12, 22, 10, 30, 0}) : t_(t) {}
    DateTime now() const override { return t_; }
    void set(DateTime t) { t_ = t; }

private:
    DateTime t_;
};

}  // namespace kv::testing
